#pragma once

#include "game/Game.h"

/// Small helpers on transforms, masks and objects.
namespace Game::ExtensionMethods {

/// Detaches every child and destroys it at the end of the frame, so the transform is bare at once.
void DestroyChildrens(Transform& transform);

/// Whether the mask holds the layer, taken modulo 32.
bool LayerInMask(LayerMask mask, int layer);

/// The object's `T`, or none when the object or the component is missing.
template <class T>
Ref<T> MyGetComponent(const Ref<SceneObject>& object) {
    return object ? object->Find<T>() : nullptr;
}

}  // namespace Game::ExtensionMethods
