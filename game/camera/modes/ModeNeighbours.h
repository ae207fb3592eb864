#pragma once

#include <optional>
#include <vector>

#include "game/Game.h"
#include "game/camera/input/InputType.h"

// What the camera modes ask of the input hub, the player and the aiming service, each asked in one place.
namespace Game::Character::Modes::Neighbours {

bool InputHubExists();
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

/// A weighted moving average of 3D samples, newest first with weights 1, coef, coef^2 ... over the newest
/// `numSamples - 1`; the oldest stored sample is kept but not weighed.
class PositionFilter {
public:
    PositionFilter(int numSamples, float weightCoef);

    void AddSample(Vec3 sample);
    Vec3 GetValue() const { return value; }
    /// Every stored sample becomes `sample`, and so does the value.
    void Reset(Vec3 sample);

private:
    std::vector<Vec3> samples;
    float weightCoef;
    Vec3 value{0};
};

}  // namespace Game::Character::Modes::Neighbours
