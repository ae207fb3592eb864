#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game::Weapons {

/// Speed lines in front of the camera. Above a walking pace the tunnel of lines slides towards the viewer as the
/// player goes faster, so that its streaks enter the edges of the view, and it trembles a little: the lines roll and
/// flicker along their length every frame. At a walk it rests far back, out of sight.
class SpeedEffect final : public Component {
public:
    std::vector<Ref<Transform>> lines;  ///< The streaks, children of this object.
    float minZPos = -8;                 ///< Local depth at rest and at the enabling speed.
    float maxZPos = -4;                 ///< Local depth at full speed.
    float lineLocalZPos = 10;           ///< Depth of each line within the tunnel.
    float deltaZ = 0.5f;                ///< Flicker of each line along its depth, either way.
    float deltaRot = 0.5f;              ///< Roll of the whole tunnel, either way, in degrees.
    float velocityForMaxEffect = 20;    ///< Metres a second at which the lines come nearest.
    float velocityForEnableEffect = 5;  ///< Metres a second above which they show at all.

    /// The body of the player in play, none without one.
    static Ref<RigidBody> curRbody();

private:
    void OnFrame() override;
    void Rest();
};

}  // namespace Game::Weapons
