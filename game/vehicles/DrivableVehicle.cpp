#include "game/vehicles/DrivableVehicle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/character/body/Human.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/specific/VehicleSpecific.h"

namespace Game::Vehicle {

namespace {

constexpr float WaterCheckPeriod = 0.5f;  ///< Seconds.
constexpr float SectorCheckPeriod = 10;   ///< Seconds.
constexpr float KmhPerMetrePerSecond = 3.6f;

}  // namespace

Ref<BoxCollider> VehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider = Find<BoxCollider>();
    return sourceCollider;
}

Ref<DrivableVehicle> VehicleSource::Vehicle() {
    if (!RootVehicle) RootVehicle = FindInParents<DrivableVehicle>();
    return RootVehicle;
}

void DrivableVehicle::OnCreate() {
    MainRigidbody();
    vehicleSource = FindInChildren<VehicleSource>(Inactive::Include);
    if (vehicleSource) {
        vehicleSource->RootVehicle = this;
        boxSource = vehicleSource->SourceCollider();
    }
    verySlowUpdateProc = SlowUpdateProc([this] { VerySlowUpdate(); }, SectorCheckPeriod);
    if (DoWatchAdToPlay && mainRigidbody) mainRigidbody->SetKinematic(true);
    if (!WaterSensor) WaterSensor = FindInChildren<Game::WaterSensor>(Inactive::Include);
}

void DrivableVehicle::OnEnable() {
    active.push_back(this);
    StopVehicle();
    StartRoutine(CheckingIsOnWater());
}

void DrivableVehicle::OnDisable() {
    std::erase(active, Ref<DrivableVehicle>(this));
}

Ref<RigidBody> DrivableVehicle::MainRigidbody() const {
    if (!mainRigidbody) mainRigidbody = Find<RigidBody>();
    return mainRigidbody;
}

void DrivableVehicle::Init() {
    MainRigidbody();
    if (!VehicleControllerPrefab) Log::Error("{} DrivableVehicle is missing VehicleControllerPrefab", Name());
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    if (WaterSensor) WaterSensor->Init();
}

void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    if (controller) ReturnController();
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
}

void DrivableVehicle::ReturnController() {
    const Ref<VehicleController> leaving = controller;
    controller = nullptr;
    leaving->DeInit(nullptr);
    PoolManager::Instance().ReturnToPool(leaving->GetObject());
}

bool DrivableVehicle::IsAbleToEnter() const {
    const Ref<RigidBody> body = MainRigidbody();
    return body && Length(body->Velocity()) < MaxSpeedToEnter;
}

bool DrivableVehicle::PointOnTheLeft(Vec3 pointPosition) const {
    const Transform& body = MainRigidbody() ? MainRigidbody()->GetTransform() : GetTransform();
    const Vec3 right = body.Right();
    return Distance(pointPosition, body.Position() + right) < Distance(pointPosition, body.Position() - right);
}

void DrivableVehicle::Drive(Player& driver) {
    if (!VehicleControllerPrefab || controller) return;
    ChangeSubstrate(false);
    if (const Ref<RigidBody> body = MainRigidbody()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    PoolManager& pools = PoolManager::Instance();
    SceneObject& brain = pools.GetFromPool(*VehicleControllerPrefab);
    controller = brain.Find<VehicleController>();
    if (!controller) throw std::logic_error(VehicleControllerPrefab->Name() + " has no VehicleController");
    // The model comes back only if nobody has taken the wheel again since this controller let go of it.
    pools.AddBeforeReturnEvent(brain, [this](SceneObject&) {
        if (SimpleModel && !controller) SimpleModel->SetActive(true);
    });
    brain.GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
    brain.GetTransform().SetLocalPose(Vec3(0), NoRotation);
    controller->Init(*this);
    if (SimpleModel) SimpleModel->SetActive(false);
    (void)driver;
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (!controller) return;
    const Ref<VehicleController> leaving = controller;
    oldController = leaving;
    controller = nullptr;
    // The controller may finish late, after a door animation; by then somebody may drive the vehicle again, and
    // then it stays on its wheels.
    leaving->DeInit([this, leaving] {
        if (!controller) ChangeSubstrate(true);
        if (leaving) PoolManager::Instance().ReturnToPool(leaving->GetObject());
        if (oldController == leaving) oldController = nullptr;
    });
}

bool DrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    obstacle = &GetObject().Add<NavObstacle>();
    if (boxSource) {
        obstacle->Center = boxSource->Center();
        obstacle->Size = boxSource->Size();
    }
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (!obstacle) return;
    Destroy(obstacle);
    obstacle = nullptr;
}

std::vector<Ref<WheelCollider>> DrivableVehicle::WheelColliders() const {
    return FindAllInChildren<WheelCollider>(Inactive::Include);
}

void DrivableVehicle::StopVehicle() {
    for (const Ref<WheelCollider>& wheel : WheelColliders()) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = BrakeTorqueOnStart;
    }
}

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) const {
    const std::vector<Ref<Transform>>& entries = VehiclePoints.EnterFromPositions;
    // The left door's point comes first among the entry points.
    const std::size_t index = toLeft ? 0 : 1;
    if (entries.size() <= index || !entries[index]) return GetTransform().Position();
    return entries[index]->Position();
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Transform& driver, Vec3& offset,
                                          bool horizontalCheckOnly) const {
    const Transform& self = GetTransform();
    // The ray runs at half the model's height, so a barrier lower than a tall default still blocks a low car.
    const float height = VehicleSpecificPrefab ? VehicleSpecificPrefab->MaxHeight : 2;  // metres
    const Vec3 origin = self.Position() + self.Up() * (height * 0.5f);
    const Vec3 right = self.Right();
    const bool leftBlocked = Physics::Raycast(origin, -right, ExitLeftMinDistance, blockedLayerMask).has_value();
    bool roomBlocked = false;
    if (!horizontalCheckOnly) {
        const Ref<CapsuleCollider> capsule = driver.Find<CapsuleCollider>();
        if (capsule) {
            const Vec3 top = driver.Position() + capsule->Center() + driver.Up() * capsule->Height() * 0.5f;
            roomBlocked = Physics::Raycast(top, -driver.Up(), capsule->Height() * 0.8f, blockedLayerMask).has_value();
        }
    }
    if (!leftBlocked && !roomBlocked) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    const bool rightBlocked = Physics::Raycast(origin, right, ExitRightMinDistance, blockedLayerMask).has_value();
    offset = rightBlocked ? Axis::Up * ExitUpMinDistance : right * ExitRightMinDistance;
    return true;
}

float DrivableVehicle::Speed() const {
    const Ref<RigidBody> body = MainRigidbody();
    if (!body) return 0;
    return Dot(body->Velocity(), body->GetTransform().Forward()) * KmhPerMetrePerSecond;
}

void DrivableVehicle::ApplyCenterOfMass(const Ref<Transform>& point) {
    const Ref<RigidBody> body = MainRigidbody();
    if (!body || !point) return;
    body->SetCenterOfMass(point->LocalPosition() * GetTransform().LocalScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    const Ref<RigidBody> body = MainRigidbody();
    if (!body || !boxSource) return;
    const Vec3 size = boxSource->Size() * GetTransform().LocalScale();
    const Vec3 squared = size * size;
    body->SetInertiaTensor(Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * body->Mass() *
                           MagicConstant);
    body->SetAngularVelocity(Vec3(0));
}

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    VehicleSubstrateColider->SetActive(isSubstrate);
}

void DrivableVehicle::OnPhysicsStep() {
    verySlowUpdateProc.ProceedOnPhysicsStep();
    if (hitTimer > -1) hitTimer -= 2 * Time::Delta();
    if (WaterSensor) waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    CheckLocationOnGround();
}

void DrivableVehicle::OnContactEnter(const Contact& collision) {
    Effects(collision);
    if (collision.Points.empty()) return;
    const float impact = Dot(collision.RelativeVelocity, collision.Points.front().Normal);
    if (std::abs(impact) < SpeedForImpact) return;
    OnCollisionSpecific(collision);
}

void DrivableVehicle::Effects(const Contact& collision) {
    if (collision.Points.empty() || !collision.Other) return;
    const SceneObject& other = collision.Other->GetObject();
    const int layer = other.Layer();
    if (layer == Layer::Terrain) return;
    const Vec3 at = collision.Points.front().Point;
    const float speed = std::abs(Dot(collision.RelativeVelocity, collision.Points.front().Normal));
    const Ref<PointSoundManager> sounds = FindInScene<PointSoundManager>();
    const auto play = [&](TypeOfSound kind) {
        if (sounds) sounds->PlaySoundAtPoint(at, kind);
    };
    const auto scratch = [&] {
        if (controller) controller->Particles(collision);
    };
    const TypeOfSound knock = speed < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit;
    const TypeOfSound crash = speed < relativeSpeedForStrongHit ? TypeOfSound::CarHitCar : TypeOfSound::StrongCarHit;
    if (layer == Layer::Character) {
        if (speed <= 7) return;
        const Ref<Human> human = other.FindInParents<Human>();
        const bool transformer = other.HasTag(Tags::Player) && human && human->IsTransformer;
        play(transformer ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
    } else if (layer == Layer::SimpleStaticObject || layer == Layer::ComplexStaticObject) {
        play(knock);
        scratch();
    } else if ((layer == Layer::BigDynamic && speed > 7) || layer == Layer::Default) {
        play(crash);
        scratch();
    } else if (layer == Layer::SmallDynamic) {
        const Ref<RigidBody> prop = collision.Other->AttachedBody();
        if (prop) {
            if (speed > 2 && prop->Mass() < 5 && hitTimer < 0) {
                play(TypeOfSound::CarHitHuman);
                hitTimer = 1;
            }
        } else if (speed > 2) {
            play(knock);
            scratch();
        }
    }
}

Routine DrivableVehicle::CheckingIsOnWater() {
    while (true) {
        co_await Seconds(WaterCheckPeriod);
        const Transform& self = GetTransform();
        DeepInWater = waterDepth > self.Position().y + self.Up().y * MaxAcceptableWaterHigh;
    }
}

void DrivableVehicle::VerySlowUpdate() {
    if (CanNotDestroyOutOfActiveSector || controller) return;
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (!sectors || sectors->IsInActiveSector(GetTransform().Position())) return;
    PoolManager& pools = PoolManager::Instance();
    if (pools.PrefabOf(&GetObject())) {
        pools.ReturnToPool(GetObject());
    } else {
        Destroy(&GetObject());
    }
}

}  // namespace Game::Vehicle
