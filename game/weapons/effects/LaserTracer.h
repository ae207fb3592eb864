#pragma once

#include "game/Game.h"

namespace Engine {
class LineRenderer;
}

namespace Game::Weapons {

class RangedWeapon;
class Weapon;

/// Beside a gun: after each bullet, a jittered line from the muzzle to where the bullet went, that vanishes a moment
/// after the last shot.
class LaserTracer : public Component {
public:
    Ref<const SceneObject> LaserPrefab;  ///< A pooled line.
    float SegmentLength = 5;             ///< Metres between jittered points.
    float LaserScatter = 0.2f;           ///< Metres a point strays sideways and up.
    float LifeTime = 0.5f;               ///< Seconds the line stays after a shot.
    Ref<RangedWeapon> currentRangedWeapon;
    Ref<LineRenderer> currentLaser;
    float lastLaserTime = -1e9f;

    virtual void ShootLaser();
    /// Draws the line of the latest bullet from `muzzle`, taking one from the pool into `line` when it has none.
    void LineFromMuzzle(const Transform& muzzle, Ref<LineRenderer>& line) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void ClearLine(Ref<LineRenderer>& line, bool giveBack) const;

private:
    void AfterShot(Weapon& weapon);
};

/// The laser line of the fire eyes: a second line from the gun's second muzzle beside the first.
class FireEyesTracer final : public LaserTracer {
public:
    Ref<LineRenderer> secondLaser;

    void ShootLaser() override;

private:
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace Game::Weapons
