#pragma once

#include "game/npc/shell/BaseControllerNPC.h"

namespace Game {
class HitEntity;
}

namespace Game::Enemy {

class DummyNPCSensor;

/// The quiet walker: walks its NPC to a point, turning smoothly, and hands it to combat when it is hit.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;  ///< Metres from the move point that count as there.
    float RotateSpeed = 1;
    float speed = 1;  ///< Metres a second, only while riding; walking goes by the clip.
    Ref<DummyNPCSensor> ObstacleSensor;
    Vec3 MovePoint;

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    void SetMovePoint(Vec3 newPoint) { MovePoint = newPoint; }
    bool IsMoving() const { return isMoving; }
    void BecomeSmartOnHit(const Ref<HitEntity>& disturber);

protected:
    /// Rides are carried over the ground under them: up a ramp or a kerb of at most this many metres, at most this
    /// many metres a second up or down, and down a drop of at most this many metres; off a deeper one they fall.
    static constexpr float RideStepUp = 0.3f, RideRise = 2, RideStepDown = 0.5f;

    void OnFrame() override;
    bool WayIsClear() const;
    /// Carries a rider on along the ground to `to`, which is level with where he is.
    void RideTo(Transform& npc, Vec3 to);

    bool isMoving = false;
    /// Metres between a rider's soles and the ground, as high as his ride raises him; none while he walks.
    float rideClearance = 0;
};

}  // namespace Game::Enemy
