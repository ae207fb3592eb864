/*
 * Puts a driver at the wheel of a car and later turns him into a person on the street. While
 * seated he is a pooled model plus a pooled status object that takes the hits. Leaving goes either
 * through a timed climb out or straight into a ragdoll, and both take a separate person from the
 * pool, hand him the seated status's health and end by giving this object back to its pool. The
 * flag driverOnVehicle lets only one such exit start per seating. The link to the car has to
 * outlive the return of the status, whose return callback still uses it.
 */
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/body/HumanRig.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/status/DriverStatus.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game::Vehicle {

namespace {

using Enemy::NPCControllerType;

// Indexes into the car's list of entry points. ExitPoint falls back to the first entry when a list
// is too short for one of them.
constexpr int DraggedOutPoint = 2;  ///< Entry points of a car, in `EnterFromPositions`.
constexpr int CorpsePoint = 4;
constexpr int DriverDoorPoint = 0;

// Callers check the result for null before using it, so a person without this kind of controller
// is simply left alone.
Ref<Enemy::SmartHumanoidController> Brain(const Enemy::BaseNPC& npc) {
    return npc.CurrentController().As<Enemy::SmartHumanoidController>();
}

void ShowWeapon(const Enemy::BaseNPC& npc, bool shown) {
    const Ref<Enemy::SmartHumanoidController> brain = Brain(npc);
    if (!brain || !brain->WeaponController) return;
    if (shown) {
        brain->WeaponController->ShowWeapon();
    } else {
        brain->WeaponController->HideWeapon();
    }
}

void SetNpcController(Enemy::BaseNPC& npc, bool fighting) {
    if (npc.CurrentControllerType() != NPCControllerType::Smart || !fighting) return;
    if (const Ref<Enemy::SmartHumanoidController> brain = Brain(npc)) brain->InitBackToDummyLogic();
}

bool IsPlayer(const Ref<HitEntity>& entity) {
    return entity && entity->Faction == Factions::Faction::Player;
}

/// A person who stands in for a driver who left the car counts as one of the street's pedestrians until he goes.
void TakePedestrianSlot(Enemy::BaseNPC& npc) {
    // The slot is given back by the person's own return to the pool, so taking and freeing stay
    // paired. The manager is looked up again at that time because it may be gone by then.
    const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance();
    if (!traffic) return;
    traffic->TakePedestrianSlot(&npc);
    PoolManager::Instance().AddBeforeReturnEvent(npc.GetObject(), [](SceneObject&) {
        if (const Ref<Traffic::TrafficManager> manager = Traffic::TrafficManager::Instance()) {
            manager->FreePedestrianSlot();
        }
    });
}

}  // namespace

// Children are matched by name, level by level. A bone the model lacks is skipped with everything
// below it, and bones that only the model has keep their pose. Only local values are copied, so
// the pose follows wherever the model's parent stands.
void DummyDriver::CopyTransformRecurse(const Transform& ideal, SceneObject& model) {
    Transform& pose = model.GetTransform();
    pose.SetLocalPose(ideal.LocalPosition(), ideal.LocalRotation());
    pose.SetLocalScale(ideal.LocalScale());
    for (int i = 0; i < ideal.ChildCount(); ++i) {
        const Transform& child = ideal.Child(i);
        if (const Ref<Transform> same = pose.FindChild(child.GetObject().Name())) {
            CopyTransformRecurse(child, same->GetObject());
        }
    }
}

// A record with a driver rig poses the model bone by bone; without one the model's own clips hold it at the wheel,
// and a dead driver slumps over it.
void DummyDriver::Pose(const Ref<Transform>& ideal, bool dead) {
    if (!initedDriverModel) return;
    if (ideal) {
        CopyTransformRecurse(*ideal, *initedDriverModel);
        return;
    }
    if (const Ref<Animator> animator = initedDriverModel->FindInChildren<Animator>())
        animator->SetBool("DeadInCar", dead);
}

void DummyDriver::InitDriver(DrivableVehicle& vehicle) {
    if (!DriverModel) return;
    PoolManager& pools = PoolManager::Instance();
    driverOnVehicle = true;
    const Transform& car = vehicle.GetTransform();
    SceneObject& model = pools.GetFromPool(*DriverModel, car.Position(), car.Rotation());
    model.GetTransform().SetParent(&GetTransform(), Keep::WorldPose);
    // Without a seat point the model stays at the car's own position and rotation, where the pool
    // placed it.
    if (const Ref<Transform> seat = vehicle.VehiclePoints.DriverPosition) {
        model.GetTransform().SetPose(seat->Position(), seat->Rotation());
    }
    initedDriverModel = model;
    localDrivableVehicle = &vehicle;
    const Ref<const VehicleSpecific> record = vehicle.VehicleSpecificPrefab;
    // A status still held from before is kept, so a second one is not taken from the pool.
    if (!driverStatusGO && DriverVehStatusPrefab) {
        SceneObject& status = pools.GetFromPool(*DriverVehStatusPrefab);
        // Hung on the hips the status follows the pose of the body; a model without that bone
        // carries it at its root.
        const Ref<Transform> hips = model.GetTransform().FindDescendant(HumanRig::HipsBone);
        status.GetTransform().SetParent(hips ? hips.Get() : &model.GetTransform(), Keep::LocalPose);
        status.GetTransform().SetLocalPose(record ? record->DriverStatusPosition : Vec3(0),
                                           FromEuler(record ? record->DriverStatusRotation : Vec3(0)));
        driverStatusGO = status;
        // A status that went back to its pool may serve another car next: nothing here may reach it then.
        const Ref<DummyDriver> self = this;
        pools.AddBeforeReturnEvent(status, [self](SceneObject& returned) {
            if (!self) return;
            if (self->driverStatusGO == Ref<SceneObject>(&returned)) self->driverStatusGO = nullptr;
            // The match with the returned object matters, because by then this driver may hold
            // another status that must stay. The car's CurrentDriver is compared first, while
            // DriverStatus still has the value to compare with.
            if (self->DriverStatus && &self->DriverStatus->GetObject() == &returned) {
                if (self->localDrivableVehicle && self->localDrivableVehicle->CurrentDriver == self->DriverStatus) {
                    self->localDrivableVehicle->CurrentDriver = nullptr;
                }
                self->DriverStatus = nullptr;
            }
        });
    }
    DriverStatus = driverStatusGO ? driverStatusGO->Find<Enemy::DriverStatus>() : nullptr;
    const Ref<VehicleStatus> health = vehicle.GetVehicleStatus();
    // The second argument is false only for a car whose status says it is armored; a car with no
    // status counts as not armored.
    if (DriverStatus) DriverStatus->Init(GetObject(), !(health && health->IsArmored));
    vehicle.SetDummyDriver(this);
    DriverDead = false;
    driverIdeal = record ? record->Skeleton : nullptr;
    Pose(driverIdeal, false);
}

// The order matters. Releasing the person checks whether he is still within the car and switches
// the status object back on, and returning the status clears the car's CurrentDriver, so the link
// to the car is dropped last.
void DummyDriver::DeInit() {
    ReleaseExitingNpc();
    DeInitDriver();
    driverOnVehicle = false;
    DriverDead = false;
    DummyExitEvent = nullptr;
    localDrivableVehicle = nullptr;
}

// Can be called repeatedly: each handle is emptied once its object is returned, and empty handles
// are skipped.
void DummyDriver::DeInitDriver() {
    PoolManager& pools = PoolManager::Instance();
    if (initedDriverModel) pools.ReturnToPool(initedDriverModel);
    initedDriverModel = nullptr;
    if (driverStatusGO) pools.ReturnToPool(driverStatusGO);
    driverStatusGO = nullptr;
    initedStatusNpc = nullptr;
}

void DummyDriver::DeInitTrafficDriver() {
    // The lane driver of the car, when it has one, lets go of it with its own release.
    if (localDrivableVehicle) localDrivableVehicle->ReleaseLaneDriver();
}

// The body stays in the car: only the pose and the flag change here. DriverDead later makes GetOut
// choose the corpse's exit point and wait, and keeps the dead from taking a pedestrian slot.
void DummyDriver::DriverDie() {
    const Ref<const VehicleSpecific> record =
        localDrivableVehicle ? localDrivableVehicle->VehicleSpecificPrefab : Ref<const VehicleSpecific>();
    Pose(record ? record->SkeletonDead : nullptr, true);
    DriverDead = true;
    DeInitTrafficDriver();
    if (!localDrivableVehicle) return;
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    if (const Ref<Autopilot> autopilot = vehicle->FindInChildren<Autopilot>()) autopilot->DropPassangers();
    vehicle->StopVehicle();
}

// Returns null when nobody is seated, when an exit has already begun or when no person is set to
// take his place. Otherwise the person is returned while he is still climbing out, not yet
// released from the car.
Ref<Enemy::BaseNPC> DummyDriver::InitOutOfVehicle(bool force, const Ref<HitEntity>& disturber,
                                                  bool isReplaceOnRagdoll) {
    if (!initedDriverModel || !driverOnVehicle || !DriverNPC) return nullptr;
    // The routine takes the person from the pool before its first wait.
    StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll));
    return exitingNpc;
}

Ref<Transform> DummyDriver::ExitPoint(int index) const {
    if (!localDrivableVehicle) return nullptr;
    const std::vector<Ref<Transform>>& points = localDrivableVehicle->VehiclePoints.EnterFromPositions;
    // With three entry points, the corpse's index 4 is out of range and entry 0 is used; an empty
    // list gives null and the person stays where he is.
    if (index < static_cast<int>(points.size()) && points[static_cast<std::size_t>(index)]) {
        return points[static_cast<std::size_t>(index)];
    }
    return points.empty() ? nullptr : points.front();
}

// The person appears where the seated model is, or at this object if there is no model. The
// DriverNPC template must carry a BaseNPC, since the result of the search is used unchecked.
Enemy::BaseNPC& DummyDriver::TakeNpc() {
    const Transform& seat = initedDriverModel ? initedDriverModel->GetTransform() : GetTransform();
    SceneObject& npc = PoolManager::Instance().GetFromPool(*DriverNPC, seat.Position(), seat.Rotation());
    Enemy::BaseNPC& shell = *npc.Find<Enemy::BaseNPC>();
    if (shell.WaterSensor) shell.WaterSensor->Reset();
    if (!DriverDead) TakePedestrianSlot(shell);
    const Ref<Enemy::BaseNPC> held = &shell;
    PoolManager::Instance().AddBeforeReturnEvent(npc, [held](SceneObject&) {
        if (held && held->WaterSensor) held->WaterSensor->Reset();
    });
    return shell;
}

// Climbing out, the person rides with the car and touches nothing.
void DummyDriver::HoldInSeat(Enemy::BaseNPC& npc, bool held) {
    // Inactive children are included so that no collider is left in the wrong state when it is
    // switched on later. Those on the sensor layer are left as they are.
    for (const Ref<Collider>& collider : npc.GetObject().FindAllInChildren<Collider>(Inactive::Include)) {
        if (collider->GetObject().Layer() != Layer::CollisionSensor) collider->SetTrigger(held);
    }
    if (npc.NPCRigidbody) npc.NPCRigidbody->SetKinematic(held);
    ShowWeapon(npc, !held);
    // The seated status is hidden while the person is held and shown again on release, the
    // opposite of the hold.
    if (driverStatusGO) driverStatusGO->SetActive(!held);
    if (!held) npc.GetTransform().SetParent(nullptr, Keep::WorldPose);
}

// The disturber is taken by value because the routine outlives its caller's arguments: it still
// uses him after two waits.
Routine DummyDriver::GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    driverOnVehicle = false;
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    // A car with nobody recorded as its current driver stops belonging to any faction once this
    // driver gets out.
    if (vehicle && !vehicle->CurrentDriver) {
        if (const Ref<VehicleStatus> health = vehicle->GetVehicleStatus())
            health->Faction = Factions::Faction::NoneFaction;
    }
    Enemy::BaseNPC& npc = TakeNpc();
    exitingNpc = &npc;
    npc.ChangeController(NPCControllerType::Smart);
    SetNpcController(npc, true);
    const Ref<Enemy::HumanoidStatusNPC> status = npc.StatusNpc.As<Enemy::HumanoidStatusNPC>();
    initedStatusNpc = status;
    npc.GetTransform().SetParent(GetTransform().Parent(), Keep::WorldPose);
    HoldInSeat(npc, true);
    // The current health comes from the seated status and the maximum from the person himself, so
    // damage taken at the wheel is kept. With 40 left and a maximum of 100 he steps out with 40 of
    // 100.
    if (status && DriverStatus) status->Health.Setup(DriverStatus->Health.Current, status->Health.Max);
    if (npc.NPCAnimator) {
        npc.NPCAnimator->SetInt("VehicleType",
                                static_cast<int>(vehicle ? vehicle->GetVehicleType() : VehicleType::Car));
        npc.NPCAnimator->SetBool("ForceGet", force);
        npc.NPCAnimator->SetBool("DeadInCar", DriverDead);
        npc.NPCAnimator->SetTrigger("StartInCar");
    }
    co_await EndOfFrame();
    // Death outranks force: a dead driver who is pulled out still uses the corpse's point, and the
    // wait below picks its length in the same order.
    const Ref<Transform> exit = ExitPoint(DriverDead ? CorpsePoint : force ? DraggedOutPoint : DriverDoorPoint);
    if (exit) {
        npc.GetTransform().SetPose(exit->Position(), exit->Rotation());
        if (npc.NPCRigidbody) {
            npc.NPCRigidbody->MovePosition(exit->Position());
            npc.NPCRigidbody->MoveRotation(exit->Rotation());
        }
    }
    // The seated model goes once the person stands at the exit. Emptying the handle keeps
    // DeInitDriver, reached through Leave, from returning the model a second time.
    if (initedDriverModel) PoolManager::Instance().ReturnToPool(initedDriverModel);
    initedDriverModel = nullptr;
    co_await Seconds(DriverDead ? CorpseFallAnimationLength
                     : force    ? forceGetOutAnimationLength
                                : getOutAnimationLength);
    // Colliders, body and parent are restored before any ragdoll replaces the person. This also
    // empties exitingNpc, so a later OnDisable or DeInit does not release him again.
    ReleaseExitingNpc();
    if (DriverDead) {
        if (status) status->ReplaceOnRagdoll(false, DamageType::Bullet);
    } else {
        // Set before the controller goes back to its quiet logic, so that the pedestrian type is
        // already in place then.
        npc.QuietControllerType = NPCControllerType::Pedestrian;
        SetNpcController(npc, true);
        if (isReplaceOnRagdoll && status) {
            status->ReplaceOnRagdoll(true, DamageType::Bullet);
            if (const Ref<Transform> hips = status->GetRagdollHips()) {
                if (const Ref<RigidBody> body = hips->Find<RigidBody>()) body->AddForce(hips->Forward() * -DropForce);
            }
        } else {
            // Keeps the heading and drops any tilt taken over from the car: angles of 10, 90, 5
            // become 0, 90, 0.
            const Vec3 facing = npc.GetTransform().EulerAngles();
            npc.GetTransform().SetEulerAngles({0, facing.y, 0});
        }
    }
    if (disturber && status) {
        status->OnStatusAlarm(disturber);
        if (const Ref<Enemy::SmartHumanoidController> brain = Brain(npc)) brain->AddPersonalTarget(disturber);
        // Only a player who forces the driver out commits a crime here; a driver leaving unforced
        // because of him does not count.
        if (IsPlayer(disturber) && force && Factions::FactionsManager::Exists())
            Factions::FactionsManager::Instance().CommitedACrime();
    }
    if (DummyExitEvent) {
        // The event is moved out and its field cleared before the call, so it runs once, and a
        // handler that sets or clears the field does not disturb the one running.
        DummyEvent exited = std::move(DummyExitEvent);
        DummyExitEvent = nullptr;
        exited();
    }
    Leave();
}

// A driver cut short in the middle of climbing out, when the car went away, still ends up free on his feet.
void DummyDriver::ReleaseExitingNpc() {
    if (!exitingNpc) return;
    const Ref<Enemy::BaseNPC> npc = exitingNpc;
    // Cleared before any of the early returns, so each person is handled at most once whichever
    // path gets here first.
    exitingNpc = nullptr;
    // One destroyed along with the car is gone with it.
    if (!npc || npc->GetObject().IsBeingDestroyed()) return;
    // One that went back to its pool with the car, as a police crew does, stays there.
    if (localDrivableVehicle && !npc->GetTransform().IsWithin(localDrivableVehicle->GetTransform())) return;
    HoldInSeat(*npc, false);
}

void DummyDriver::OnDisable() {
    ReleaseExitingNpc();
}

// The exit without waits: the person is taken, posed as the seated driver and turned into a
// ragdoll within this one call. He never becomes exitingNpc, so nothing has to be released if the
// car goes away.
void DummyDriver::DropRagdoll(const Ref<HitEntity>& disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!initedDriverModel || !driverOnVehicle || !DriverNPC) return;
    driverOnVehicle = false;
    Enemy::BaseNPC& npc = *PoolManager::Instance().GetFromPool(*DriverNPC).Find<Enemy::BaseNPC>();
    const Ref<Enemy::HumanoidStatusNPC> status = npc.StatusNpc.As<Enemy::HumanoidStatusNPC>();
    if (status && DriverStatus) status->Health.Setup(DriverStatus->Health.Current, status->Health.Max);
    const Transform& seated = initedDriverModel->GetTransform();
    npc.GetTransform().SetPose(seated.Position(), seated.Rotation());
    if (npc.RootModel) npc.RootModel->GetTransform().SetLocalPose(Vec3(0), NoRotation);
    const Ref<const VehicleSpecific> record =
        localDrivableVehicle ? localDrivableVehicle->VehicleSpecificPrefab : Ref<const VehicleSpecific>();
    // The person's model takes the seated pose before the ragdoll replaces it; without a driver
    // rig it keeps the plain pose set above.
    if (record && record->Skeleton && npc.RootModel) CopyTransformRecurse(*record->Skeleton, *npc.RootModel);
    npc.QuietControllerType = NPCControllerType::Pedestrian;
    if (!DriverDead) TakePedestrianSlot(npc);
    if (disturber && status) {
        npc.ChangeController(NPCControllerType::Smart);
        status->OnStatusAlarm(disturber);
        if (const Ref<Enemy::SmartHumanoidController> brain = Brain(npc)) {
            brain->AddPersonalTarget(disturber);
            brain->InitBackToDummyLogic();
        }
        if (IsPlayer(disturber) && Factions::FactionsManager::Exists()) {
            // A body that can get up again counts as an attack on the seated status and needs that
            // status to exist; one that cannot counts as a crime.
            if (canWakeUp && DriverStatus) {
                Factions::FactionsManager::Instance().PlayerAttackHuman(*DriverStatus);
            } else if (!canWakeUp) {
                Factions::FactionsManager::Instance().CommitedACrime();
            }
        }
    }
    if (status) {
        status->IsInWater = isOnWater;
        status->LastWaterHeight = waterHight - 1.6f;
        status->ReplaceOnRagdoll(canWakeUp, DamageType::Bullet);
        if (const Ref<Transform> hips = status->GetRagdollHips()) {
            if (const Ref<RigidBody> body = hips->Find<RigidBody>()) body->AddForce(direction * DropForce);
        }
    }
    // A police car whose driver was thrown out drives on no further.
    if (localDrivableVehicle) {
        if (const Ref<Autopilot> autopilot = localDrivableVehicle->FindInChildren<Autopilot>()) {
            autopilot->DropPassangers();
        }
    }
    Leave();
}

// Stopping the car and releasing its lane driver come first, while the link to it is still needed.
// This object goes back to the pool last, when nothing here uses it any more.
void DummyDriver::Leave() {
    if (localDrivableVehicle) localDrivableVehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    PoolManager::Instance().ReturnToPool(GetObject());
}

}  // namespace Game::Vehicle
