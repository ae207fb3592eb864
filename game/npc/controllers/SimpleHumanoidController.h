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
    void OnFrame() override;
    bool WayIsClear() const;

    bool isMoving = false;
};

}  // namespace Game::Enemy
