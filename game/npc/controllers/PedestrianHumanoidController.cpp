#include "game/npc/controllers/PedestrianHumanoidController.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/npc/controllers/DroppedRide.h"
#include "game/npc/controllers/DummyNPCSensor.h"
#include "game/npc/controllers/HumanoidBehaiviour.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/vehicles/traffic/RoadPoint.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game::Enemy {

using Traffic::RoadPoint;
using Traffic::TrafficManager;

void PedestrianHumanoidController::OnCreate() {
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, 0.5f);
}

void PedestrianHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    // One taken back after a fight has no route: he starts from the nearest point and picks his way on from there,
    // rather than stand with a lane that leads nowhere.
    if (!currentFromPoint && traffic) {
        currentFromPoint = traffic->FindClosestPedestrianPoint(controlledNPC.GetTransform().Position());
    }
    if (currentFromPoint) {
        currentLine = Random().Range(1, currentFromPoint->LineCount + 1);
        currentToPoint = TrafficManager::BestDestinationPoint(*currentFromPoint);
        RecalcMovePoint();
    }
    MountRide();
}

// A ride sits the body higher on its capsule and shows the board; the gyro and the bicycle hold hands and feet.
void PedestrianHumanoidController::MountRide() {
    const Ref<HumanoidNPC> npc = FindInParents<HumanoidNPC>();
    if (!npc) return;
    const auto ride = static_cast<HumanoidBehaiviour>(behaiviour);
    if (ride == HumanoidBehaiviour::Walk || ride == HumanoidBehaiviour::Idel) return;
    const Ref<CapsuleCollider> capsule = npc->RootModel ? npc->RootModel->Find<CapsuleCollider>() : nullptr;
    if (capsule) {
        if (!walkingCapsuleCentre) walkingCapsuleCentre = capsule->Center();
        capsule->SetCenter({0, ride == HumanoidBehaiviour::SkateBoard ? 0.67f : 0.7f, 0});
        // The capsule's foot is the ride's on the ground; his soles stand this far over it.
        rideClearance = std::max(0.0f, capsule->Height() / 2 - capsule->Center().y);
    }
    if (ride == HumanoidBehaiviour::SkateBoard && npc->RootModel) {
        npc->RootModel->GetTransform().SetLocalEulerAngles({0, 90, 0});
    }
    if (behvObject) behvObject->SetActive(true);
    if (ride == HumanoidBehaiviour::SmallBicycle && npc->NPCAnimator) npc->NPCAnimator->SetBool("BiCycle", true);
    isIK = ride == HumanoidBehaiviour::Gyro || ride == HumanoidBehaiviour::SmallBicycle;
}

// The body is pooled and may walk, fight or ride something else next: it stands as it did before he got on.
void PedestrianHumanoidController::Dismount() {
    const auto ride = static_cast<HumanoidBehaiviour>(behaiviour);
    isIK = false;
    rideClearance = 0;
    if (ride == HumanoidBehaiviour::Walk || ride == HumanoidBehaiviour::Idel) return;
    if (behvObject) behvObject->SetActive(false);
    const Ref<HumanoidNPC> npc = FindInParents<HumanoidNPC>();
    if (!npc) return;
    if (npc->RootModel) {
        if (const Ref<CapsuleCollider> capsule = npc->RootModel->Find<CapsuleCollider>();
            capsule && walkingCapsuleCentre) {
            capsule->SetCenter(*walkingCapsuleCentre);
        }
        npc->RootModel->GetTransform().SetLocalRotation(NoRotation);
    }
    walkingCapsuleCentre.reset();
    if (npc->NPCAnimator) npc->NPCAnimator->SetBool("BiCycle", false);
}

void PedestrianHumanoidController::InitPedestrianPath(const Ref<RoadPoint>& fromPoint, const Ref<RoadPoint>& toPoint,
                                                      int line) {
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    if (traffic && currentFromPoint && currentToPoint) {
        Vec3 start, end;
        traffic->CalcTargetSidewalkPoint(*currentFromPoint, *currentToPoint, currentLine, start, end);
        MovePoint = end;
    }
    stayingTime = 0;
    steppingAside = false;
    // Judged at once, so that the next decision, which may come before the next frame, sees a fresh lane ahead.
    if (CurrentControlledNpc) {
        isMoving = Length(Flat(MovePoint - CurrentControlledNpc->GetTransform().Position())) > StoppingDistance &&
                   WayIsClear();
    }
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!isInited || !currentFromPoint || !currentToPoint) return;  // A point without links leads nowhere.
    // Only one who has reached the lane's end takes the next: one who merely stood while his sensor cleared, as on
    // the frame it clears, would otherwise set off from the middle of a lane for the end of the next one, straight
    // over the street.
    const bool arrived = CurrentControlledNpc &&
                         Length(Flat(MovePoint - CurrentControlledNpc->GetTransform().Position())) <= StoppingDistance;
    if (arrived && steppingAside) {
        steppingAside = false;
        RecalcMovePoint();
    } else if (arrived && WayIsClear()) {
        asideSign = 0;
        TrafficManager::GetNextRoute(currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    if (stayingTime > StayTimeout) {
        // Turning back frees a walker on his lane; one out in the street, with both ends of his lane beyond a car
        // that waits for him, faces the car again either way, so the next wait sends him round it.
        if (++timeoutsStanding % 2 == 1) {
            std::swap(currentFromPoint, currentToPoint);
            RecalcMovePoint();
        } else {
            StepAside();
        }
    }
    if (isMoving) {
        stayingTime = 0;
        timeoutsStanding = 0;
    } else {
        stayingTime += slowUpdateProc.DeltaTime();
    }
}

// Across the line to what blocks him, on the side nearer his way on.
void PedestrianHumanoidController::StepAside() {
    if (!CurrentControlledNpc || !ObstacleSensor) return;
    const Vec3 at = CurrentControlledNpc->GetTransform().Position();
    Vec3 toBlocker = Flat(ObstacleSensor->BlockerPosition() - at);
    if (LengthSquared(toBlocker) < 1e-6f) toBlocker = Flat(CurrentControlledNpc->GetTransform().Forward());
    Vec3 aside = Normalized(Cross(Axis::Up, toBlocker));
    // Once round one side, on round the same side, rather than back and forth in front of it.
    if (asideSign == 0) asideSign = Dot(aside, Flat(MovePoint - at)) < 0 ? -1.0f : 1.0f;
    aside *= asideSign;
    MovePoint = at + aside * SideStep;
    steppingAside = true;
    stayingTime = 0;
}

void PedestrianHumanoidController::DeInit() {
    timeoutsStanding = 0;
    steppingAside = false;
    asideSign = 0;
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
    if (dummyPropObject && behvObject && behvObject->IsActive()) {
        const Transform& ride = behvObject->GetTransform();
        SceneObject& dropped =
            Instantiate(*dummyPropObject, {.Position = ride.Position(), .Rotation = ride.Rotation()});
        if (!dropped.Find<DroppedRide>()) dropped.Add<DroppedRide>();
    }
    Dismount();
}

}  // namespace Game::Enemy
