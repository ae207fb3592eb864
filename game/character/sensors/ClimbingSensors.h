#pragma once

#include "game/Game.h"

namespace Game {

/// Two rays along the body's forward direction tell the motor whether a climbable wall is in front, and whether
/// the wall ends between them. A lost wall is still reported for a few checks, so that gaps do not drop the body.
class ClimbingSensors final : public Component {
public:
    float RaycastLength = 1;  ///< Metres, both rays.
    bool DrawDebug = false;
    Ref<Transform> TopPoint;
    Ref<Transform> BottomPoint;
    Ref<Transform> playerTransform;  ///< The body whose forward direction the rays follow.
    LayerMask HookLayerMask;
    int maxNoWallTick = 10;  ///< Checks without a wall that still report one.
    float disableTime = 1;   ///< Seconds the sensors stay off after a jump off the wall.

    void CheckWall(bool& hasWall, bool& shouldClimbToTop);
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    /// Seconds after which a check forgets the previous one.
    static constexpr float MemoryTime = 0.5f;

    bool Probe(const Ref<Transform>& from) const;

    bool prevHasWall = false;
    int timer = 0;  ///< Grace checks used.
    bool disabled = false;
    float lastCheckTime = 0;
};

}  // namespace Game
