/*
 * Draws a rope shot as a line in the object's own space, whose z axis is turned towards the target
 * every active frame. A shot sets the target first, then Launch builds the coil and starts the
 * clock, and OnFrame moves the state on by elapsed time. A hit ends in `decreasing`, which holds a
 * straight two-point line until Decrease or Disable is called; a miss goes on to retract and
 * disable itself.
 */
#include "game/character/powers/Rope.h"

#include "engine/render/LineRenderer.h"

namespace Game::RopeNamespace {

// The coil covers at most `maxL`, and one last point on the axis carries the line to the target:
// at 30 m with `maxL` 20, the final 10 m are straight. Even a zero distance yields two points.
const std::vector<Vec3>& RopePointsMaker::CreateCurve(float newDistance) {
    distance = newDistance;
    const float length = std::min(distance, maxL);
    const float slope = std::tan(maxR / maxL);
    const int steps = static_cast<int>(length / dz);
    coil.clear();
    curR = curPhi = curZ = 0;
    coil.push_back({});
    for (int i = 0; i < steps; ++i) {
        curPhi += phiSpeed;
        curZ += dz;
        curR = slope * (length - curZ);
        coil.push_back({curR, curPhi, curZ});
    }
    coil.push_back({0, 0, distance});
    points.clear();
    for (const CPoint& point : coil) points.push_back(point.ToVector3());
    return points;
}

// Scales the stored coil without changing it, so successive shares don't compound.
std::vector<Vec3> RopePointsMaker::straighteningPoints(float share) const {
    std::vector<Vec3> result;
    result.reserve(coil.size());
    for (const CPoint& point : coil) result.push_back(point.decreaseR(share).ToVector3());
    return result;
}

Vec3 Rope::target() const {
    // The offset is added along world axes and does not turn with the target.
    return movingTarget ? movingTarget->Position() + offset : staticTarget;
}

bool Rope::RopeEnabled() const {
    return lr && lr->IsEnabled();
}

void Rope::OnCreate() {
    if (!lr) lr = Find<LineRenderer>();
    if (lr) lr->UseWorldSpace = false;
    state = State::disabled;
    if (lr) lr->SetEnabled(false);
}

void Rope::FollowHand() {
    Transform& node = GetTransform();
    if (HookPlaceholder) node.SetPosition(HookPlaceholder->Position());
    node.LookAt(target());
}

void Rope::ShootTarget(Vec3 point, float incTime, float strTime, bool) {
    FollowHand();
    // Measured after the move to the hand; a point within a metre leaves the current state as it
    // was.
    if (Length(point - GetTransform().Position()) <= 1) return;
    failShoot = false;
    movingTarget = nullptr;
    staticTarget = point;
    Launch(incTime, strTime);
}

void Rope::ShootMovingTarget(Ref<Transform> node, Vec3 fromNode, float incTime, float strTime, bool) {
    movingTarget = std::move(node);
    offset = fromNode;
    failShoot = false;
    FollowHand();
    Launch(incTime, strTime);
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime, bool) {
    if (HookPlaceholder) GetTransform().SetPosition(HookPlaceholder->Position());
    failShoot = true;
    GetTransform().SetForward(direction);
    // The free end rides along with the hand, out along the shot.
    movingTarget = GetTransform();
    offset = Normalized(direction) * maxDistance;
    Launch(incTime, strTime);
}

void Rope::Launch(float incTime, float strTime) {
    increasingTime = incTime;
    straighteningTime = strTime;
    // Needs the target already set. The coil keeps this length while it flies, even if the target
    // moves; later frames correct just its direction.
    ShowPoints(maker.CreateCurve(Length(target() - GetTransform().Position())));
    startTime = Time::Now();
    state = State::increasing;
    SetProgress(0);
    if (lr) lr->SetEnabled(true);
}

void Rope::Decrease() {
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    if (lr) lr->SetEnabled(false);
}

void Rope::OnFrame() {
    if (state == State::disabled || state == State::fail) return;
    FollowHand();
    const float now = Time::Now();
    switch (state) {
        case State::increasing:
            t = Clamp01((now - startTime) / increasingTime);
            SetProgress(t);
            if (t >= 1) state = State::straightening;
            break;
        case State::straightening:
            // `startTime` is still the launch, so the growing time is taken off first: with both
            // times 0.5, 0.75 s after launch gives 0.5.
            t = Clamp01((now - startTime - increasingTime) / straighteningTime);
            ShowPoints(maker.straighteningPoints(t));
            if (t >= 1) {
                state = failShoot ? State::dragDecreasing : State::decreasing;
                // The retraction counts from here, not from the launch.
                if (failShoot) startTime = now;
                // Two points let ShowPoints shorten the line smoothly.
                ShowPoints({Vec3(0), GetTransform().PointToLocal(target())});
            }
            break;
        case State::decreasing: ShowPoints({Vec3(0), GetTransform().PointToLocal(target())}); break;
        case State::dragDecreasing:
            t = Clamp01((now - startTime) / dragDecreasingTime);
            SetProgress(1 - t);
            if (t >= 1) Disable();
            break;
        default: break;
    }
}

void Rope::SetProgress(float share) {
    progress = share;
    ShowPoints(std::vector<Vec3>(shown));
}

void Rope::ShowPoints(const std::vector<Vec3>& points) {
    shown = points;
    if (!lr) return;
    // The line is drawn from the hand out to `progress` of its length.
    const std::size_t count =
        shown.size() < 2 ? shown.size()
                         : std::max<std::size_t>(
                               2, static_cast<std::size_t>(std::ceil(progress * static_cast<float>(shown.size()))));
    // At least two points are kept: 52 points at progress 0.5 draw 26, at 0 still 2.
    lr->Positions.assign(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(std::min(count, shown.size())));
    if (progress < 1 && lr->Positions.size() >= 2 && shown.size() == 2) {
        // Two points can't be thinned out, so the far end slides instead: an 8 m line at 0.25 ends
        // at 2 m.
        lr->Positions[1] = shown[0] + (shown[1] - shown[0]) * progress;
    }
}

}  // namespace Game::RopeNamespace
