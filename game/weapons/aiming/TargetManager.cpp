/*
 * Finds what the crosshair points at and works out what a shot hits. A periodic search picks
 * AutoAimTarget, UpdateCrosshair projects it onto the screen, and OnFrame glides the crosshair
 * image there. ShootFromCamera aims through the image's current place, so auto-aim bends shots by
 * moving the image. The shooting methods all end in CastWithRay, which fills the one castResult
 * they return by reference. The camera-based ones need Camera, which OnFirstFrame looks up if it
 * was not set.
 */
#include "game/weapons/aiming/TargetManager.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/core/save/BaseProfile.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/npc/zombie/ZombieHealth.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Weapons {

void TargetManager::OnCreate() {
    instance = this;
}

void TargetManager::OnDestroy() {
    // Clears the registration only if it is still its own, so another manager that has taken over
    // stays registered.
    if (instance == this) instance = nullptr;
}

void TargetManager::OnFirstFrame() {
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        player = interactions->Player;
    }
    castResult = {};
    if (!Camera) {
        const Ref<CameraManager> cameras = CameraManager::Instance();
        Camera = cameras ? cameras->RenderCamera : FindInScene<Engine::Camera>();
    }
    if (!CrosshairImage) Log::Warning("Crosshair Image is not set!");
    if (CrosshairImage && CrosshairStart) {
        // Both start at the resting place, so the crosshair does not glide in from the corner of
        // the screen.
        crosshairImagePosition = ropeAimPosition = StartPosition();
        aimSearch = SlowUpdateProc({this, &TargetManager::SlowUpdate}, aimingUpdateRate);
        searching = true;
        LoadAutoAim();
    } else {
        // Without an image or a start marker there is nothing to move, so no search starts. The
        // stored setting is neither read nor changed.
        UseAutoAim = false;
    }
}

void TargetManager::OnPhysicsStep() {
    if (searching) aimSearch.ProceedOnPhysicsStep();
}

// The offset is laid along the target's own axes and so turns with him: (0, 1.5, 0) on an upright
// target aims 1.5 metres above his position.
Vec3 TargetManager::TargetLocalOffset() const {
    if (!AutoAimTarget) return Vec3(0);
    const Transform& target = *AutoAimTarget;
    return target.Right() * autoAimOffset.x + target.Up() * autoAimOffset.y + target.Forward() * autoAimOffset.z;
}

Vec3 TargetManager::StartPosition() const {
    return CrosshairStart ? CrosshairStart->GetTransform().Position() : Vec3(0);
}

Vec3 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage ? CrosshairImage->GetTransform().Position() : StartPosition();
}

float TargetManager::FarClip() const {
    return Camera ? Camera->FarClip : 1000;
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    // Uses the resting place and not the image's current one; otherwise the search would follow
    // the crosshair that it moves itself.
    const Vec3 start = StartPosition();
    return Camera->ScreenPointToRay(Vec2(start));
}

// ---- Auto-aim

void TargetManager::SlowUpdate() {
    // Dropped first, so that each early return below leaves no target.
    AutoAimTarget = nullptr;
    if (!IsRunning() || !Camera) return;
    const auto hit = Physics::Raycast(GetCameraScreenPointToRay(), FarClip(), AimingLayerMask);
    if (!hit) return;
    const Ref<HitEntity> entity = Enemy::BodyPartDamageReciever::Behind(hit->Collider->FindInParents<HitEntity>());
    // Factions are not asked here, so a friend can become the target as well.
    if (!entity || entity->Dead || entity == Ref<HitEntity>(player)) return;
    AutoAimTarget = entity->GetTransform();
    autoAimOffset = entity->NpcShootVectorOffset;
}

void TargetManager::OnFrame() {
    // At a speed of 10 and a frame of 0.02 seconds the image covers 0.2 of the remaining way. The
    // clamp stops a long frame from overshooting, since the lerp itself has no limit.
    const float share = Clamp01(autoAimPositioningSpeed * Time::Delta());
    ropeAimPosition = LerpUnclamped(ropeAimPosition, crosshairImagePosition, share);
    if (UseAutoAim && CrosshairImage) CrosshairImage->GetTransform().SetPosition(ropeAimPosition);
    UpdateCrosshair();
}

void TargetManager::UpdateCrosshair() {
    if (!CrosshairImage) return;
    if (HideCrosshair) {
        if (CrosshairImage->IsEnabled()) CrosshairImage->SetEnabled(false);
        return;
    }
    if (!CrosshairImage->IsEnabled()) CrosshairImage->SetEnabled(true);
    if (AutoAimTarget && Camera) {
        const Vec3 onScreen = Camera->WorldToScreenPoint(AutoAimTarget->Position() + TargetLocalOffset());
        // Only x and y follow the target; z stays that of the start marker, because the projected
        // z is a depth and not a place on the canvas.
        crosshairImagePosition = MoveCrosshair ? Vec3(onScreen.x, onScreen.y, StartPosition().z) : StartPosition();
        CrosshairImage->SetColor(ColorCrosshair && UseAutoAim ? Colors::Red : CrosshairColor);
    } else {
        crosshairImagePosition = StartPosition();
        CrosshairImage->SetColor(CrosshairColor);
    }
}

// ---- Shots

Vec3 TargetManager::ShotOrigin(const Ref<HitEntity>& owner, const Transform* muzzle, bool isHumanoid) const {
    // Without a muzzle the hold position is added along the world's axes and does not turn with
    // the shooter. With no shooter either, the shot starts at the world's origin.
    if (!muzzle) return owner ? owner->GetTransform().Position() + HumanoidWeaponHoldPosition : Vec3(0);
    if (!isHumanoid || !owner) return muzzle->Position();
    // The shot leaves from the hold height above the feet, level with the gun sideways, so that a swinging arm
    // does not swing the bullets.
    const Transform& body = owner->GetTransform();
    const Vec3 local = body.PointToLocal(muzzle->Position());
    // With a hold height of 1.4, a muzzle at local (0.3, 1.2, 0.8) gives an origin of (0.3, 1.4,
    // 0).
    return body.PointToWorld(Vec3(local.x, HumanoidWeaponHoldPosition.y, 0));
}

Vec3 TargetManager::AimPoint(const Ray& screen, const Ref<HitEntity>& owner) const {
    // The view passes over the shooter's shoulder and may graze him; he is never what he aims at.
    for (const RaycastHit& hit : Physics::RaycastAll(screen.Origin, screen.Direction, FarClip(), ShootingLayerMask)) {
        if (owner && Enemy::BodyPartDamageReciever::Behind(hit.Collider->FindInParents<HitEntity>()) == owner) continue;
        return hit.Point;
    }
    return screen.Origin + screen.Direction * FarClip();
}

const CastResult& TargetManager::ShootFromCamera(const Ref<HitEntity>& owner, Vec3 scatterVector, Vec3& direction,
                                                 float maxDistance, RangedWeapon* weapon, bool isHumanoid) {
    // A range of zero or less means as far as the camera sees.
    if (maxDistance <= 0) maxDistance = FarClip();
    // Without a weapon given, the player's current one supplies the muzzle, whoever the owner is.
    if (!weapon && player && player->WeaponHolder()) {
        weapon = player->WeaponHolder()->currentWeapon.As<RangedWeapon>().Get();
    }
    const Ray screen = Camera->ScreenPointToRay(Vec2(CurrCrosshairPosition()));
    // The camera decides which point is meant and the ray then runs from the gun to that point, so
    // the shot meets the crosshair although gun and camera stand apart.
    const Vec3 aimPoint = AimPoint(screen, owner);
    const Transform* muzzle = weapon && weapon->Muzzle ? &*weapon->Muzzle : nullptr;
    const Vec3 origin = ShotOrigin(owner, muzzle, isHumanoid);
    direction = Normalized(aimPoint - origin);
    // A negative dot product means the point lies behind the muzzle, as when something stands
    // between camera and gun. The shot would fly backwards, so it follows the view instead unless
    // the weapon ignores its muzzle's direction.
    const bool behindMuzzle = muzzle && Dot(direction, muzzle->Forward()) < 0;
    if (behindMuzzle && !(weapon && weapon->IgnoreMuzzleDirection))
        direction = Normalized(Camera->GetTransform().Forward());
    // Scatter is added to a unit vector: 0.1 sideways turns the shot by about 5.7 degrees. The
    // caller receives the scattered direction.
    direction = Normalized(direction + scatterVector);
    return CastWithRay(owner, Ray{origin, direction}, maxDistance);
}

const CastResult& TargetManager::ShootFromCamera(const Ref<HitEntity>& owner, Vec3 scatterVector,
                                                 RangedWeapon* weapon) {
    Vec3 direction;
    // Without a weapon the range of 0 becomes the camera's far clip.
    return ShootFromCamera(owner, scatterVector, direction, weapon ? weapon->AttackDistance : 0, weapon, false);
}

const CastResult& TargetManager::ShootAt(const Ref<HitEntity>& owner, Vec3 direction, float maxDistance) {
    const Vec3 origin = (owner ? owner->GetTransform().Position() : Vec3(0)) + HumanoidWeaponHoldPosition;
    return CastWithRay(owner, Ray{origin, Normalized(direction)}, maxDistance);
}

const CastResult& TargetManager::ShootFromAt(const Ref<HitEntity>& owner, Vec3 fromPos, Vec3 direction,
                                             float maxDistance) {
    return CastWithRay(owner, Ray{fromPos, Normalized(direction)}, maxDistance);
}

namespace {

constexpr float BodyDepth = 0.6f;  ///< Metres past a body's skin within which its parts are looked for.

// A body's parts, the head for one, lie inside the capsule that carries it: a shot that enters the capsule goes on
// to the part that lies on its way through the body.
std::optional<RaycastHit> BodyPartBehind(const Ray& ray, const RaycastHit& entry, LayerMask mask) {
    const Ref<HitEntity> body = entry.Collider->FindInParents<HitEntity>();
    // Scenery has no parts to look for, and a part that was hit directly needs no search.
    if (!body || dynamic_cast<const Enemy::BodyPartDamageReciever*>(body.Get())) return std::nullopt;
    // A capsule entered at 10 metres is searched up to 10.6.
    for (const RaycastHit& hit : Physics::RaycastAll(ray.Origin, ray.Direction, entry.Distance + BodyDepth, mask)) {
        const Ref<HitEntity> entity = hit.Collider->FindInParents<HitEntity>();
        // The part must belong to the body that was entered, so somebody standing close behind is
        // not hit in its place.
        if (entity && entity != body && Enemy::BodyPartDamageReciever::Behind(entity) == body) return hit;
    }
    return std::nullopt;
}

}  // namespace

const CastResult& TargetManager::CastWithRay(const Ref<HitEntity>& owner, const Ray& ray, float maxDistance) {
    if (maxDistance <= 0) maxDistance = FarClip();
    // The result is first written as a miss, which also wipes the object and entity of the cast
    // before, so the early return below is already right.
    castResult = {.HitPosition = ray.Origin + ray.Direction * maxDistance,
                  .TargetType = TargetType::None,
                  .HitVector = ray.Direction,
                  .RayLength = maxDistance};
    auto hit = Physics::Raycast(ray, maxDistance, ShootingLayerMask);
    if (!hit) return castResult;
    if (const auto part = BodyPartBehind(ray, *hit, ShootingLayerMask)) hit = part;
    castResult.TargetObject = hit->Collider->GetObject();
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit->Point;
    castResult.RayLength = Distance(ray.Origin, hit->Point);
    // A body part takes the hit, at its own weight, for the body behind it.
    const Ref<HitEntity> entity = hit->Collider->FindInParents<HitEntity>();
    const Ref<HitEntity> body = Enemy::BodyPartDamageReciever::Behind(entity);
    // A shot that meets its own shooter counts as Default and names no entity.
    if (body && body == owner) return castResult;
    castResult.HitEntity = entity;
    // A dead body stays in HitEntity but is no Enemy; the same goes for a friend below.
    if (!body || body->Dead) return castResult;
    const Factions::Faction ownFaction = owner ? owner->Faction : Factions::Faction::NoneFaction;
    if (Factions::FactionsManager::RelationsOrNeutral(ownFaction, body->Faction) == Factions::Relations::Friendly) {
        return castResult;
    }
    castResult.TargetType = TargetType::Enemy;
    // A shot into a vehicle goes on through its skin to whoever sits behind it.
    if (dynamic_cast<const Vehicle::VehicleStatus*>(body.Get())) {
        // Starts at the point of impact and asks only the Character layer. The target already
        // counts as Enemy by the vehicle's faction; the rider's own is not asked.
        const auto seated = Physics::Raycast(hit->Point, ray.Direction, VehiclePierceRange, {Layer::Character});
        const Ref<HitEntity> rider = seated ? seated->Collider->FindInParents<HitEntity>() : nullptr;
        if (rider) {
            // Only the entity and the hit point move on to the rider; TargetObject and RayLength
            // still describe the vehicle.
            castResult.HitEntity = rider;
            castResult.HitPosition = seated->Point;
        }
    }
    return castResult;
}

Ref<Enemy::ZombieHealth> TargetManager::AttackOnZombie() const {
    if (!Camera) return nullptr;
    const Transform& view = Camera->GetTransform();
    // Looks along the middle of the view and not through the crosshair, and leaves castResult
    // untouched.
    return AttackOnZombie(Ray{view.Position(), Normalized(view.Forward())}, Physics::NoLimit);
}

Ref<Enemy::ZombieHealth> TargetManager::AttackOnZombie(const Ray& ray, float maxDistance) const {
    const auto hit = Physics::Raycast(ray, maxDistance, ShootingLayerMask);
    return hit ? hit->Collider->FindInParents<Enemy::ZombieHealth>() : nullptr;
}

// ---- The stored setting

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::LoadValue<bool>(AutoAimKey, true);
    // Set silently, because a listener that calls ChangeAutoAim would flip the value just loaded.
    if (AutoAimToggle) AutoAimToggle->SetIsOnWithoutNotify(UseAutoAim);
}

void TargetManager::SaveAutoAim() const {
    BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

// Flips the setting whatever the toggle shows, then brings the toggle into line.
void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    if (AutoAimToggle) AutoAimToggle->SetIsOnWithoutNotify(UseAutoAim);
    // With auto-aim off OnFrame no longer moves the image, so it would stay wherever the last
    // target had drawn it.
    if (CrosshairImage) CrosshairImage->GetTransform().SetPosition(StartPosition());
    SaveAutoAim();
}

}  // namespace Game::Weapons
