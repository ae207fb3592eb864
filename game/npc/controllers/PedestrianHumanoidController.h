#pragma once

#include <optional>

#include "game/core/timing/SlowUpdateProc.h"
#include "game/npc/controllers/SimpleHumanoidController.h"

namespace Game::Traffic {
class RoadPoint;
}

namespace Game::Enemy {

/// A quiet walker that follows the sidewalk lanes from point to point, waits while blocked and turns back after
/// waiting too long. It may ride a board or a small bicycle.
class PedestrianHumanoidController final : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;  ///< Seconds blocked before turning back.
    static constexpr float SideStep = 3;     ///< Metres aside that a walker steps round what turning back did not free.

    bool isIK = false;  ///< The shell keeps hands and feet on the ride.
    Ref<Transform> leftHand, rightHand, leftFoot, rightFoot, footRotation;

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    /// Sets out along lane `line` from one sidewalk point to the next.
    void InitPedestrianPath(const Ref<Traffic::RoadPoint>& fromPoint, const Ref<Traffic::RoadPoint>& toPoint, int line);

    Ref<Traffic::RoadPoint> FromPoint() const { return currentFromPoint; }
    Ref<Traffic::RoadPoint> ToPoint() const { return currentToPoint; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnPhysicsStep(); }

    void RecalcMovePoint();
    void SlowUpdate();
    void MountRide();
    void Dismount();
    void StepAside();

    SlowUpdateProc slowUpdateProc;
    Ref<Traffic::RoadPoint> currentFromPoint, currentToPoint;
    int currentLine = 1;         ///< Lane number, from 1.
    float stayingTime = 0;       ///< Seconds standing since it last moved.
    int timeoutsStanding = 0;    ///< Waits run out since it last moved.
    bool steppingAside = false;  ///< The move point is a step round the way's blocker, not a lane's end.
    float asideSign = 0;         ///< The side he steps round to, kept until he reaches a lane's end; 0 before any.
    /// The body's capsule centre before the ride raised it; none while he walks.
    std::optional<Vec3> walkingCapsuleCentre;
};

}  // namespace Game::Enemy
