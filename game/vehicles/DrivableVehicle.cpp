/*
 * Takes a vehicle through its use. `Init` readies it, `Drive` hands it to the player through a
 * pooled controller, `GetOut` releases that controller and `DeInit` clears what remains.
 * `controller` tells whether the player drives it, and callbacks that may come late test it before
 * they touch the model or the wheels. Each physics step updates the water state, deals with
 * drowning, checks the ground and strikes people just ahead; contacts bring sounds first and then
 * damage. `CurrentDriver` takes the blame for that damage, so it is cleared when its driver
 * leaves.
 */
#include "game/vehicles/DrivableVehicle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/body/Human.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicles/VehicleEvents.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/vehicles/traffic/TrafficDriver.h"

namespace Game::Vehicle {

namespace {

constexpr float WaterCheckPeriod = 0.5f;  ///< Seconds.
constexpr float SectorCheckPeriod = 10;   ///< Seconds.
constexpr float KmhPerMetrePerSecond = 3.6f;
/// Metres a second above which a step's travel is a large share of a man's width, and a blow is dealt ahead.
constexpr float StrikeAheadSpeed = 8;

void Raise(const IEvent& event) {
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->Event(event);
}

}  // namespace

Ref<BoxCollider> VehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider = Find<BoxCollider>();
    return sourceCollider;
}

Ref<DrivableVehicle> VehicleSource::Vehicle() {
    if (!RootVehicle) RootVehicle = FindInParents<DrivableVehicle>();
    return RootVehicle;
}

void OnCollisionEnterRerouting::OnContactEnter(const Contact& collision) {
    if (Reciever) Reciever->ReceiveContact(collision);
}

void DrivableVehicle::OnCreate() {
    // Called for its side effect: it fills `mainRigidbody`, which is read directly a few lines
    // down.
    MainRigidbody();
    vehicleSource = FindInChildren<VehicleSource>(Inactive::Include);
    if (vehicleSource) {
        vehicleSource->RootVehicle = this;
        boxSource = vehicleSource->SourceCollider();
    }
    verySlowUpdateProc = SlowUpdateProc([this] { VerySlowUpdate(); }, SectorCheckPeriod);
    if (DoWatchAdToPlay && mainRigidbody) mainRigidbody->SetKinematic(true);
    if (!WaterSensor) WaterSensor = FindInChildren<Game::WaterSensor>(Inactive::Include);
    // Solid boxes only, gathered once for `StrikeAhead`. Inactive ones are in the list too, so
    // that method tests each box again before it uses it.
    for (const Ref<BoxCollider>& box : FindAllInChildren<BoxCollider>(Inactive::Include)) {
        if (!box->IsTrigger()) bodywork.push_back(box);
    }
}

void DrivableVehicle::OnEnable() {
    active.push_back(this);
    StopVehicle();
    StartRoutine(CheckingIsOnWater());
}

void DrivableVehicle::OnDisable() {
    std::erase(active, Ref<DrivableVehicle>(this));
}

// Searched for on first use and then kept; while none is found each call searches again and
// returns null, so callers must test the result.
Ref<RigidBody> DrivableVehicle::MainRigidbody() const {
    if (!mainRigidbody) mainRigidbody = Find<RigidBody>();
    return mainRigidbody;
}

Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() const {
    if (!vehStatus) vehStatus = FindInChildren<VehicleStatus>(Inactive::Include);
    return vehStatus;
}

bool DrivableVehicle::DriverIsVulnerable() const {
    const Ref<VehicleStatus> health = GetVehicleStatus();
    return !health || !health->IsArmored;
}

void DrivableVehicle::Init() {
    MainRigidbody();
    if (!VehicleControllerPrefab) Log::Error("{} DrivableVehicle is missing VehicleControllerPrefab", Name());
    // Chosen before `ChangeBodyColor` runs below, which uses it as an index without a range test.
    if (!BodyMaterials.empty()) bodyMaterialIndex = Random().Range(0, static_cast<int>(BodyMaterials.size()));
    if (const Ref<VehicleStatus> health = GetVehicleStatus()) health->Initialization(true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeBodyColor(BodyRenderers);
    if (WaterSensor) WaterSensor->Init();
}

void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    if (controller) ReturnController();
    // A driver still seated goes with the vehicle it sat in, not back into the next one taken from the pool.
    if (DummyDriver && PoolManager::Instance().PrefabOf(&DummyDriver->GetObject())) {
        PoolManager::Instance().ReturnToPool(DummyDriver->GetObject());
    }
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
}

void DrivableVehicle::ReturnController() {
    // `controller` is cleared before the return to the pool, because the event `Drive` registered
    // shows the simple model again only when it finds no controller.
    const Ref<VehicleController> leaving = controller;
    controller = nullptr;
    leaving->DeInit(nullptr);
    PoolManager::Instance().ReturnToPool(leaving->GetObject());
}

bool DrivableVehicle::IsAbleToEnter() const {
    // Metres a second.
    const Ref<RigidBody> body = MainRigidbody();
    return body && Length(body->Velocity()) < MaxSpeedToEnter;
}

bool DrivableVehicle::PointOnTheLeft(Vec3 pointPosition) const {
    const Transform& body = MainRigidbody() ? MainRigidbody()->GetTransform() : GetTransform();
    const Vec3 right = body.Right();
    // Compares the distances to two points 1 m to either side. A point 2 m to the right is 1 m
    // from the first and 3 m from the second, which gives true.
    return Distance(pointPosition, body.Position() + right) < Distance(pointPosition, body.Position() - right);
}

void DrivableVehicle::SetDummyDriver(const Ref<Vehicle::DummyDriver>& driver) {
    if (!driver) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    const Ref<DrivableVehicle> self = this;
    const Ref<Vehicle::DummyDriver> seated = driver;
    // Runs when the driver goes back to the pool, perhaps long after it left this seat; unless it
    // is still the one seated here, nothing is touched.
    PoolManager::Instance().AddBeforeReturnEvent(driver->GetObject(), [self, seated](SceneObject&) {
        if (!self || self->DummyDriver != seated) return;
        self->DummyDriver = nullptr;
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        // The player has taken this vehicle by then, so `CurrentDriver` and the faction are no
        // longer the dummy's to clear.
        if (interactions && interactions->inVehicle && interactions->LastDrivableVehicle == self) return;
        self->CurrentDriver = nullptr;
        if (const Ref<VehicleStatus> health = self->GetVehicleStatus())
            health->Faction = Factions::Faction::NoneFaction;
    });
}

void DrivableVehicle::ReleaseLaneDriver() {
    for (const Ref<Traffic::TrafficDriver>& lane : FindAllInChildren<Traffic::TrafficDriver>(Inactive::Include)) {
        PoolManager::Instance().ReturnToPool(lane->GetObject());
    }
}

void DrivableVehicle::DestroyVehicle() {
    // A car in traffic goes the way its lane driver sends it.
    if (const Ref<Traffic::TrafficDriver> lane = FindInChildren<Traffic::TrafficDriver>()) {
        lane->DestroyVehicle();
        return;
    }
    PoolManager& pools = PoolManager::Instance();
    // An object the pool knows a prefab for goes back to it; any other is destroyed.
    if (pools.PrefabOf(&GetObject())) {
        pools.ReturnToPool(GetObject());
        return;
    }
    if (DebugLog) Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Destroy(&GetObject());
}

void DrivableVehicle::Drive(Player& driver) {
    // A second call while the player drives does nothing: `GetOut` or `DeInit` must have cleared
    // `controller` first.
    if (!VehicleControllerPrefab || controller) return;
    ChangeSubstrate(false);
    if (const Ref<VehicleStatus> health = GetVehicleStatus()) {
        health->SetCameraIgnoreCollision();
        health->Faction = driver.Faction;
    }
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
    ReleaseLaneDriver();
    // A police car taken from its crew is the player's to drive: its chasing brain lets go of it too.
    for (const Ref<Autopilot>& chaser : FindAllInChildren<Autopilot>(Inactive::Include)) {
        if (PoolManager::Instance().PrefabOf(&chaser->GetObject()))
            PoolManager::Instance().ReturnToPool(chaser->GetObject());
    }
    Raise(GetIntoVehicleEvent(this));
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (controller) {
        const Ref<VehicleController> leaving = controller;
        oldController = leaving;
        // Cleared before `DeInit`, whose callback may run at once and takes a set `controller` for
        // a new driver.
        controller = nullptr;
        // The controller may finish late, after a door animation; by then somebody may drive the vehicle again, and
        // then it stays on its wheels.
        leaving->DeInit([this, leaving] {
            if (!controller) ChangeSubstrate(true);
            if (leaving) PoolManager::Instance().ReturnToPool(leaving->GetObject());
            // A later exit may have stored its own controller here by now, and that one must stay.
            if (oldController == leaving) oldController = nullptr;
            Raise(GetOutVehicleEvent(this));
        });
    }
    if (const Ref<VehicleStatus> health = GetVehicleStatus()) {
        health->RemoveCameraIgnoreCollision();
        health->Faction = Factions::Faction::NoneFaction;
    }
}

// Returns true only when it added the obstacle, false when one was there already. With no
// `boxSource` the obstacle keeps its default shape.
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
    // `toLeft` comes from `PointOnTheLeft`, which is true on the body's right: the right door's point is the second
    // entry, the driver's door on the left the first.
    const std::size_t index = toLeft ? 1 : 0;
    // With the door's point missing, the exit is the vehicle's own position.
    if (entries.size() <= index || !entries[index]) return GetTransform().Position();
    return entries[index]->Position();
}

// Tries the left side first, and the right only when the left or the driver's headroom is blocked.
// `offset` is filled in either way: left with false, or, with true, right if that ray is free and
// up if it is not. `horizontalCheckOnly` skips the headroom ray.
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
            // The ray falls from the top of the capsule through 80% of its height: 1.44 m for one
            // 1.8 m tall, which stops 0.36 m above its bottom, so level ground underfoot does not
            // count.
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
    // Only motion along the body counts: 10 m/s forward gives 36, the same in reverse -36, and a
    // pure sideways slide 0.
    return Dot(body->Velocity(), body->GetTransform().Forward()) * KmhPerMetrePerSecond;
}

void DrivableVehicle::ApplyCenterOfMass(const Ref<Transform>& point) {
    const Ref<RigidBody> body = MainRigidbody();
    if (!body || !point) return;
    // The point's position is in unscaled units, so the vehicle's scale is applied by hand; that
    // fits a point that is a direct child of the vehicle.
    body->SetCenterOfMass(point->LocalPosition() * GetTransform().LocalScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    const Ref<RigidBody> body = MainRigidbody();
    if (!body || !boxSource) return;
    const Vec3 size = boxSource->Size() * GetTransform().LocalScale();
    const Vec3 squared = size * size;
    // Each axis takes the squares of the two other sides, as for a solid box. A box 2 by 1 by 4
    // gives squares 4, 1 and 16 and sums 17, 20 and 5, so it resists a roll about its length
    // least.
    body->SetInertiaTensor(Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * body->Mass() *
                           MagicConstant);
    body->SetAngularVelocity(Vec3(0));
}

void DrivableVehicle::ChangeBodyColor(const std::vector<Ref<MeshRenderer>>& renderers) {
    if (!Tuning || BodyMaterials.empty()) return;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer || !renderer->SharedMaterial) continue;
        std::string name = renderer->SharedMaterial->Name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        // Only materials with the mark in their name, in upper or lower case, are repainted. The
        // new material takes the old one's place, so a later call finds this renderer again only
        // if the new name has the mark too.
        if (name.find("#colored") != std::string::npos) {
            renderer->SharedMaterial = BodyMaterials[static_cast<std::size_t>(bodyMaterialIndex)];
        }
    }
}

void DrivableVehicle::doorOpenRotation() {
    if (DebugLog) Log::Info("LeftDoor Open");
}

void DrivableVehicle::doorClosedRotation() {
    if (DebugLog) Log::Info("LeftDoor Closed");
}

// Wheels and substrate stand in for each other, so a call leaves just one of them switched on; a
// vehicle lacking either is left as it is.
void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    VehicleSubstrateColider->SetActive(isSubstrate);
}

void DrivableVehicle::OnPhysicsStep() {
    verySlowUpdateProc.ProceedOnPhysicsStep();
    // Falls by 2 a second and stops just past -1: set to 1 by a knock, it is below 0 after half a
    // second, when `Effects` may sound the next.
    if (hitTimer > -1) hitTimer -= 2 * Time::Delta();
    if (WaterSensor) waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    // Out of the water at once, and not only at the next check: a driver dropped from a car just out of the water, or
    // from one taken again from its pool, is not drowned at a surface the sensor no longer knows.
    if (!WaterSensor || !WaterSensor->InWater()) DeepInWater = false;
    if (WaterSensor && WaterSensor->InWater() && DeepInWater && CurrentDriver) {
        CurrentDriver->Drowning(waterDepth, 1);
        Raise(VehicleDrawingEvent(this));
    }
    // Comes after the block above, since it may clear `CurrentDriver`, who would then miss this
    // step's drowning.
    DrowningDummyDriver();
    CheckLocationOnGround();
    StrikeAhead();
}

// The solver meets a fast car only once it is deep inside a man, and then shoves him aside rather than knocks him
// down. So each box of the body, stretched over the coming step's travel, is searched for people, and each is
// struck now, where the bumper meets him, at the speed the car comes with, as the contact would have struck him.
void DrivableVehicle::StrikeAhead() {
    const Ref<RigidBody> body = MainRigidbody();
    if (!body || body->IsKinematic()) return;
    const Vec3 velocity = body->Velocity();
    if (LengthSquared(velocity) < StrikeAheadSpeed * StrikeAheadSpeed) return;
    for (const Ref<BoxCollider>& box : bodywork) {
        if (!box || !box->IsEnabled() || !box->GetObject().IsActive() || box->AttachedBody() != body) continue;
        const Transform& frame = box->GetTransform();
        const Vec3 scale = frame.Scale();
        // Travel is turned into the box's own units. At 20 m/s with a step of 0.02 s it is 0.4 m:
        // an unscaled box grows by 0.4 and its centre moves 0.2, so the rear face stays and the
        // front reaches where the car will be.
        const Vec3 travel = frame.DirectionToLocal(velocity * Time::PhysicsStep) / scale;
        const Vec3 centre = frame.PointToWorld(box->Center() + travel / 2.0f);
        const Vec3 half = (box->Size() + glm::abs(travel)) * scale / 2.0f;
        const Vec3 middle = frame.PointToWorld(box->Center());
        for (const Ref<Collider>& met : Physics::OverlapBox(centre, half, frame.Rotation(), {Layer::Character})) {
            // Colliders under this vehicle's own transform, such as those of somebody seated in
            // it, are not struck.
            if (!met || met->IsTrigger() || met->GetTransform().IsWithin(GetTransform())) continue;
            const Ref<HitEntity> person = met->FindInParents<HitEntity>();
            if (!person || person->Dead) continue;
            const Ref<RigidBody> theirs = met->AttachedBody();
            const Vec3 relative = velocity - (theirs ? theirs->Velocity() : Vec3(0));
            // Somebody moving along with the car has no direction to be struck in, and normalising
            // a near-zero vector would give none.
            if (LengthSquared(relative) < 1e-6f) continue;
            const Bounds bounds = met->WorldBounds();
            const ContactPoint point{.Point = glm::clamp(middle, bounds.Min, bounds.Max),
                                     .Normal = Normalized(relative),
                                     .Separation = 0,
                                     .This = met,
                                     .Other = box};
            person->StrikeAhead(
                {.This = met, .Other = box, .Points = {&point, 1}, .Impulse = {}, .RelativeVelocity = relative});
        }
    }
}

void DrivableVehicle::DrowningDummyDriver() {
    if (!DeepInWater || !DummyDriver || !DummyDriver->IsOnVehicle()) return;
    DummyDriver->DropRagdoll(nullptr, Vec3(0), false, true, waterDepth);
    CurrentDriver = nullptr;
    if (const Ref<VehicleStatus> health = GetVehicleStatus()) health->Faction = Factions::Faction::NoneFaction;
}

void DrivableVehicle::OnContactEnter(const Contact& collision) {
    // Sounds come first because they have thresholds of their own; `SpeedForImpact` holds back
    // only the damage and the specific reaction.
    Effects(collision);
    if (collision.Points.empty()) return;
    const float impact = Dot(collision.RelativeVelocity, collision.Points.front().Normal);
    if (std::abs(impact) < SpeedForImpact) return;
    DamageFromContact(collision, impact);
    OnCollisionSpecific(collision);
}

// A knock hurts the vehicle that was hit and, against the city itself, this one; the driver is to blame for both.
void DrivableVehicle::DamageFromContact(const Contact& collision, float impact) {
    if (!collision.Other) return;
    const SceneObject& other = collision.Other->GetObject();
    const ContactPoint& first = collision.Points.front();
    const float damage = impact * DamagePerSpeed;
    const int layer = other.Layer();
    if (layer == Layer::BigDynamic) {
        // The status may sit below or above the collider in the hierarchy, so both ways are
        // searched. A part of this same vehicle is not hurt.
        Ref<VehicleStatus> struck = other.FindInChildren<VehicleStatus>(Inactive::Include);
        if (!struck) struck = other.FindInParents<VehicleStatus>();
        if (struck && struck != GetVehicleStatus()) {
            struck->OnHit(DamageType::Collision, CurrentDriver, damage, first.Point,
                          Normalized(first.Point - GetTransform().Position()), 0, true);
        }
    }
    const bool city =
        layer == Layer::ComplexStaticObject || layer == Layer::SimpleStaticObject || layer == Layer::Terrain;
    // `DamagingFromCollision` governs only the harm to this vehicle; the one struck above is hurt
    // regardless.
    if (DamagingFromCollision && city) {
        if (const Ref<VehicleStatus> health = GetVehicleStatus()) {
            health->OnHit(DamageType::Collision, CurrentDriver, damage, first.Point, Normalized(first.Normal), 0, true);
        }
    }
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
        // The speed is taken along the contact normal, in metres a second, so a graze at high
        // speed can stay silent.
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
        // A prop with a body sounds only when its mass is below 5 and the timer has run out, so a
        // heap of them does not sound all at once; one without a body is treated like a wall above
        // 2 m/s.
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
        // Compares world heights. With a `MaxAcceptableWaterHigh` of 1 and the origin at 10, an
        // upright vehicle is deep once the surface passes 11; on its roof, with the up axis
        // pointing down, already past 9.
        DeepInWater = waterDepth > self.Position().y + self.Up().y * MaxAcceptableWaterHigh;
    }
}

void DrivableVehicle::VerySlowUpdate() {
    // A vehicle the player drives stays wherever it goes; others are dropped at the first check
    // that finds them outside the active sectors. Without a sector manager nothing is dropped.
    if (CanNotDestroyOutOfActiveSector || controller) return;
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (!sectors || sectors->IsInActiveSector(GetTransform().Position())) return;
    DestroyVehicle();
}

}  // namespace Game::Vehicle
