/*
 * Writes the night emission into shared materials or clears it by day, so everything drawn with
 * them changes together.
 */
#include "game/core/daynight/MaterialModifier.h"

namespace Game {

void MaterialInfo::Toggle(bool night) {
    if (!mat) return;
    if (night) {
        mat->Emission = col;
        mat->EmissionTexture = tex;
    } else {
        mat->Emission = Colors::Black;
        mat->EmissionTexture = nullptr;
    }
}

void MaterialModifier::Toggle(DayStatus status) {
    for (MaterialInfo& info : Mats) info.Toggle(status);
}

}  // namespace Game
