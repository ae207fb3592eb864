/*
 * Draws a gun's shots as jittered lines. The gun's after-attack event leads to the virtual
 * `ShootLaser`, which rebuilds the line's points from the gun's last hit position and direction,
 * so the gun must have stored both before raising the event. A line is taken from the pool on the
 * first shot and kept: expiry only empties its points, and disabling hands it back. The fire eyes
 * variant does the same with a second muzzle and line, sharing one shot time.
 */
#include "game/weapons/effects/LaserTracer.h"

#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "game/core/pools/PoolManager.h"
#include "game/weapons/effects/PooledEffect.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "game/weapons/ranged/RangedWeaponVariants.h"

namespace Game::Weapons {
namespace {

constexpr float MissLength = 100;  ///< Metres of line before any bullet has landed.

}  // namespace

void LaserTracer::OnCreate() {
    currentRangedWeapon = Find<RangedWeapon>();
    if (currentRangedWeapon) currentRangedWeapon->AfterAttackEvent.Add(this, &LaserTracer::AfterShot);
}

void LaserTracer::AfterShot(Weapon& /*weapon*/) {
    ShootLaser();
    lastLaserTime = Time::Now();
}

void LaserTracer::ShootLaser() {
    if (IsRunning() && currentRangedWeapon && currentRangedWeapon->Muzzle) {
        LineFromMuzzle(*currentRangedWeapon->Muzzle, currentLaser);
    }
}

void LaserTracer::LineFromMuzzle(const Transform& muzzle, Ref<LineRenderer>& line) const {
    const RangedWeapon& gun = *currentRangedWeapon;
    const Vec3 direction = Normalized(gun.LastHitDirectionVector);
    if (!line && LaserPrefab) {
        if (SceneObject* taken = TakeEffect(*LaserPrefab, muzzle.Position())) line = taken->Find<LineRenderer>();
    }
    if (!line) return;
    const Vec3 from = muzzle.Position();
    // A hit position within about 0.00001 m of the world origin counts as unset, and the line then
    // runs `MissLength` along the direction.
    const bool landed = Dot(gun.LastHitPosition, gun.LastHitPosition) >= 1e-10f;
    const float length = landed ? Distance(from, gun.LastHitPosition) : MissLength;
    std::vector<Vec3> points{from};
    // A segment of no length would never end; the line is then straight from the muzzle to the end.
    for (int k = 1; SegmentLength > 0 && static_cast<float>(k) < length / SegmentLength; ++k) {
        // Only inner points stray; both ends stay exact. A length of 12 with segments of 5 gives
        // points at 0, 5, 10 and 12.
        const float r1 = Random().Range(-LaserScatter, LaserScatter), r2 = Random().Range(-LaserScatter, LaserScatter);
        points.push_back(from + direction * (static_cast<float>(k) * SegmentLength) + muzzle.Right() * r1 +
                         muzzle.Up() * r2);
    }
    points.push_back(from + direction * length);
    line->Positions = std::move(points);
}

void LaserTracer::OnFrame() {
    if (currentLaser && Time::Now() > lastLaserTime + LifeTime) currentLaser->Positions.clear();
}

void LaserTracer::ClearLine(Ref<LineRenderer>& line, bool giveBack) const {
    if (!line) return;
    // Emptied before the return, so the pooled line does not come back showing an old shot.
    line->Positions.clear();
    if (!giveBack) return;
    // At the end of the frame, which a scene that is going never reaches.
    const Ref<PoolManager> pools = PoolManager::Find();
    if (pools && pools->IsRunning()) pools->ReturnToPoolWithDelay(line->GetObject(), 0);
    // Dropped even when no pool took it, so the next shot fetches a fresh line.
    line = nullptr;
}

void LaserTracer::OnDisable() {
    ClearLine(currentLaser, true);
}

void FireEyesTracer::ShootLaser() {
    const Ref<FireEyes> eyes = currentRangedWeapon.As<FireEyes>();
    // Beside any other kind of gun nothing is drawn, not even the first line.
    if (!IsRunning() || !eyes) return;
    LaserTracer::ShootLaser();
    if (eyes->SecondMuzzle) LineFromMuzzle(*eyes->SecondMuzzle, secondLaser);
}

void FireEyesTracer::OnFrame() {
    LaserTracer::OnFrame();
    // The base handles only the first line; `lastLaserTime` serves both, so they vanish together.
    if (secondLaser && Time::Now() > lastLaserTime + LifeTime) secondLaser->Positions.clear();
}

void FireEyesTracer::OnDisable() {
    LaserTracer::OnDisable();
    ClearLine(secondLaser, true);
}

}  // namespace Game::Weapons
