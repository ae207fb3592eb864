#pragma once

#include <optional>

#include "game/Game.h"
#include "game/camera/input/InputType.h"

// What the camera modes ask of the input hub, the player and the aiming service, each asked in one place.
namespace Game::Character::Modes::Neighbours {

/// Whether the input hub exists, without making one.
bool InputHubExists();
/// Makes the input hub when there is none yet.
void FindInputHub();
/// Lets the input hub fill its slots for this frame.
void UpdateInputHub();
/// A 2D slot's value when it was written this frame.
std::optional<Vec2> ReadVector(InputType slot);
/// The value a 2D slot was last written, this frame or earlier; zero before the first write.
Vec2 LastVector(InputType slot);
/// A button slot's value when it was written this frame.
std::optional<bool> ReadButton(InputType slot);

/// The current player's transform, the modes' fallback target; none without a player.
Ref<Transform> PlayerTransform();
/// Whether the player's laser power is under way.
bool PlayerUsesLaser();

/// The aiming service's auto-aim.
struct AutoAim {
    bool Use = false;
    Ref<Transform> Target;
    Vec3 TargetLocalOffset;  ///< World offset from the target's origin to the point aimed at.
};
AutoAim ReadAutoAim();

}  // namespace Game::Character::Modes::Neighbours
