#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class LineRenderer;
}

namespace Game::RopeNamespace {

/// Where the drawn rope is in a shot.
enum class State { disabled = 0, increasing = 1, straightening = 2, decreasing = 3, dragDecreasing = 4, fail = 5 };

/// One point of the coil, in cylindrical coordinates about the rope's local z axis.
struct CPoint {
    float r = 0;    ///< Metres from the axis.
    float phi = 0;  ///< Radians about it.
    float z = 0;    ///< Metres along it.

    float X() const { return r * std::cos(phi); }
    float Y() const { return r * std::sin(phi); }
    Vec3 ToVector3() const { return {X(), Y(), z}; }
    /// The same point drawn in towards the axis by `progress` (0 keeps it, 1 puts it on the axis).
    CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, z}; }
    void SetR(float radius) { r = std::max(radius, 0.0f); }
};

/// The coil of a rope in flight: a conical spiral about the rope's axis, ten points a turn, whose radius shrinks to
/// nothing at its length, ending on the target.
class RopePointsMaker {
public:
    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz)
        : phiSpeed(phiSpeed), maxR(maxR), maxL(maxL), dz(dz) {}

    const std::vector<Vec3>& CreateCurve(float distance);
    /// The last curve with its radii scaled down by `progress`.
    std::vector<Vec3> straighteningPoints(float progress) const;

    float distance = 0;
    float phiSpeed, maxR, maxL, dz;
    float curR = 0, curPhi = 0, curZ = 0;
    std::vector<Vec3> points;  ///< Of the last curve.

private:
    std::vector<CPoint> coil;
};

/// The rope's drawn line: it coils out from the hand to a target, straightens, stays attached while the body swings
/// or pulls, and retracts. The motor says when; this draws it.
class Rope final : public Component {
public:
    Ref<Transform> HookPlaceholder;  ///< The hand point the rope leaves from.
    State state = State::disabled;
    float StartDelay = 0;  ///< Carried for the template.
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float dragDecreasingTime = 0.1f;
    bool failShoot = false;  ///< The shot hit nothing and will retract.
    Vec3 staticTarget;
    Ref<Transform> movingTarget;  ///< Followed when set.
    Vec3 offset;                  ///< From the moving target.
    Ref<LineRenderer> lr;

    /// The point the rope reaches for.
    Vec3 target() const;
    bool RopeEnabled() const;
    /// Share of the coil drawn, from the hand outwards.
    float Progress() const { return progress; }

    void ShootTarget(Vec3 point, float incTime, float strTime, bool useDelay = false);
    void ShootMovingTarget(Ref<Transform> node, Vec3 fromNode, float incTime, float strTime, bool useDelay = false);
    void ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime, bool useDelay = false);
    void Decrease();
    void Disable();

private:
    void OnCreate() override;
    void OnFrame() override;

    void FollowHand();
    void Launch(float incTime, float strTime);
    void SetProgress(float share);
    void ShowPoints(const std::vector<Vec3>& points);

    RopePointsMaker maker{0.6283185f, 0.1f, 20, 0.1f};
    float startTime = 0;
    float t = 0;
    float progress = 1;
    std::vector<Vec3> shown;  ///< The whole line; `progress` decides how much of it is drawn.
};

}  // namespace Game::RopeNamespace
