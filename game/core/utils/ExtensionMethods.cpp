/*
 * Empties a transform of its children and tests layers against a mask.
 */
#include "game/core/utils/ExtensionMethods.h"

namespace Game::ExtensionMethods {

void DestroyChildrens(Transform& transform) {
    while (transform.ChildCount() > 0) {
        Transform& child = transform.Child(0);
        // Detaching is what ends the loop: destruction waits for the end of the frame, so Child(0)
        // would otherwise stay the same.
        child.SetParent(nullptr);
        Destroy(child.GetObject());
    }
}

bool LayerInMask(LayerMask mask, int layer) {
    // The second modulo brings negative layers into range: of 32 layers, -1 becomes 31 and 33
    // becomes 1.
    return mask.Contains((layer % LayerCount + LayerCount) % LayerCount);
}

}  // namespace Game::ExtensionMethods
