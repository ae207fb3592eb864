/*
 * Maps an accessory slot to the transform on this model under which its accessory is placed.
 */
#include "game/economy/loadout/StuffHelper.h"

namespace Game::Items {

Ref<Transform> StuffHelper::GetPlaceholder(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Hat: return HatPlaceholder;
        case SkinSlot::Glass: return GlassPlaceholder;
        case SkinSlot::Mask: return MaskPlaceholder;
        case SkinSlot::LeftBracelet: return LeftBraceletPlaceholder;
        case SkinSlot::RightBracelet: return RightBraceletPlaceholder;
        case SkinSlot::LeftHuckle: return LeftHucklePlaceholder;
        case SkinSlot::RightHuckle: return RightHucklePlaceholder;
        case SkinSlot::LeftPalm: return LeftPalmPlaceholder;
        case SkinSlot::RightPalm: return RightPalmPlaceholder;
        case SkinSlot::LeftToe: return LeftToePlaceholder;
        case SkinSlot::RightToe: return RightToePlaceholder;
        // Body slots end here, as they are shown by switching complete costumes. An accessory slot
        // can give null too when its placeholder is not set, so callers check the result.
        default: return nullptr;
    }
}

}  // namespace Game::Items
