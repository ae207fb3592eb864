#include "game/character/powers/Cloak.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace Game {
namespace {

/// Longest step of the cloth; a slow frame takes several.
constexpr float MaxStep = 1.0f / 60;
constexpr int MaxSteps = 4;
/// Each frame keeps this share of the points' own motion; the rest is lost to the weave.
constexpr float Keep = 0.995f;
/// How much longer than at rest a column may hang, however hard it is pulled.
constexpr float Stretch = 1.04f;
/// A jump of the shoulders farther than this in one frame is a teleport, not a motion.
constexpr float Teleport = 4;
/// How hard the links two along push back against a fold.
constexpr float FoldPush = 0.1f;
/// How far before the shoulders' line the middle of the cape may come, as the body's shape pushes it about.
constexpr float BackSlack = 0.03f;
/// The lining sits this far inside the outside, so that the hem shows an edge.
constexpr float Thickness = 0.004f;
/// Per second: how much harder the air holds back cloth that rises through it, which crumples against the air rather
/// than slicing through it edge on. When the shoulders stop short after a fast lift, as at the end of a climb over a
/// ledge, the cape swings on a little instead of whipping up over his head.
constexpr float RiseDrag = 10;
/// How far off the ground and walls the cloth is held, and the share of its sliding along them that each step keeps.
constexpr float SurfaceGap = 0.025f;
constexpr float SurfaceGrip = 0.6f;
/// A wall is what a ray meets at least this steep.
constexpr float WallSteepness = 0.6f;

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const Vec3 ab = b - a;
    const float length = Dot(ab, ab);
    const float t = length > 0 ? std::clamp(Dot(point - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

}  // namespace

const std::shared_ptr<Engine::Mesh>& Cloak::Shape() {
    if (!*mesh) {
        *mesh = std::make_shared<Engine::Mesh>();
        (*mesh)->Name = "Cloak";
    }
    return *mesh;
}

Cloak::Shift Cloak::DrawnShift(const Ref<RigidBody>& body) {
    if (!body) return {};
    const auto [position, rotation] = body->DrawnPose();
    return {body->Position(), position, rotation * Inverse(body->Rotation())};
}

void Cloak::FindCarriers() {
    carrier = FindInParents<RigidBody>();
    rodCarriers.clear();
    for (const CloakCollider& collider : Colliders) {
        rodCarriers.emplace_back(collider.From ? collider.From->FindInParents<RigidBody>() : nullptr,
                                 collider.To ? collider.To->FindInParents<RigidBody>() : nullptr);
    }
}

// The body is drawn between its physics steps, where it is on its way from one to the next, and so are the bones on
// it; the cloth hangs from the shoulders there, so that it moves with the body as smoothly as the body is seen to.
void Cloak::PlaceShoulders() {
    shift = DrawnShift(carrier);
    const Transform& transform = GetTransform();
    shoulders = glm::translate(Mat4(1), shift.To) * glm::mat4_cast(shift.Turn) * glm::translate(Mat4(1), -shift.From) *
                transform.Matrix();
    back = {shift.Point(transform.Position()), shift.Direction(transform.Forward())};
}

Vec3 Cloak::RestPoint(int column, int row) const {
    const float u = Columns > 1 ? float(column) / float(Columns - 1) : 0.5f;
    const float v = Rows > 1 ? float(row) / float(Rows - 1) : 0.0f;
    const float across = 2 * u - 1;
    const float width = TopWidth + (BottomWidth - TopWidth) * v;
    // The top row curves forward round the shoulders; below, the cloth falls in one flat sheet.
    const float wrap = row == 0 ? Wrap * across * across : 0.0f;
    return {across * width / 2, -v * Drop, wrap};
}

void Cloak::Build() {
    const int count = Columns * Rows;
    links.clear();
    tethers.assign(count, 0);
    const auto link = [&](int a, int b, float push = 1) {
        links.push_back(
            {a, b, Length(RestPoint(a % Columns, a / Columns) - RestPoint(b % Columns, b / Columns)), push});
    };
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const int here = At(column, row);
            if (column + 1 < Columns) link(here, At(column + 1, row));
            if (row + 1 < Rows) link(here, At(column, row + 1));
            // Across the cell both ways, for shear, and two along, so that the cloth resists folding sharply; but only
            // a little, as cloth buckles rather than standing up on its own.
            if (column + 1 < Columns && row + 1 < Rows) {
                link(here, At(column + 1, row + 1));
                link(At(column + 1, row), At(column, row + 1));
            }
            if (row + 2 < Rows) link(here, At(column, row + 2), FoldPush);
            if (column + 2 < Columns) link(here, At(column + 2, row), FoldPush);
            tethers[here] = Length(RestPoint(column, row) - RestPoint(column, 0)) * Stretch;
        }
    }
    // Every point but the pinned top row is solved a link at a time, top first, so the pull spreads downwards.
    std::ranges::stable_sort(links,
                             [](const Link& a, const Link& b) { return std::min(a.A, a.B) < std::min(b.A, b.B); });
}

void Cloak::Settle() {
    if (Columns < 2 || Rows < 2) return;
    if (const Ref<MeshRenderer> drawn = Find<MeshRenderer>(); drawn && drawn->Mesh != Shape()) drawn->Mesh = Shape();
    const int count = Columns * Rows;
    if (int(tethers.size()) != count) Build();
    points.resize(count);
    FindCarriers();
    PlaceShoulders();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            points[At(column, row)] = shoulders * Vec4(RestPoint(column, row), 1);
        }
    }
    // Hanging: everything below the shoulders straight down from them, whatever way the body leans.
    for (int row = 1; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vec3 top = points[At(column, 0)];
            const Vec3 rest = RestPoint(column, row) - RestPoint(column, 0);
            const Vec3 across = Mat3(shoulders) * Vec3(rest.x, 0, 0);
            points[At(column, row)] = top + Flat(across) + Vec3(0, -Drop * float(row) / float(Rows - 1), 0);
        }
    }
    previous = points;
    normals.assign(count, -back.second);
    pinsNow.assign(points.begin(), points.begin() + Columns);
    pinsBefore = pinsNow;
    lastStep = 0;
    settled = true;
    UpdateNormals();
    UpdateMesh();
}

void Cloak::OnAfterFrame() {
    const float dt = Time::Delta();
    if (!settled) Settle();
    if (!settled || dt <= 0) return;
    if (rodCarriers.size() != Colliders.size()) FindCarriers();
    PlaceShoulders();
    pinsBefore = pinsNow;
    for (int column = 0; column < Columns; ++column) pinsNow[column] = shoulders * Vec4(RestPoint(column, 0), 1);
    if (Length(pinsNow[Columns / 2] - pinsBefore[Columns / 2]) > Teleport) {
        Settle();
        return;
    }
    FindSurfaces();
    rods.clear();
    for (std::size_t i = 0; i < Colliders.size(); ++i) {
        const CloakCollider& collider = Colliders[i];
        if (!collider.From || !collider.To) continue;
        // In life the whole body is one, the shoulders' own; a limp body's bones each have their own.
        const auto shiftOf = [&](const Ref<RigidBody>& body) { return body == carrier ? shift : DrawnShift(body); };
        const auto& [fromBody, toBody] = rodCarriers[i];
        const Shift from = shiftOf(fromBody);
        const Shift to = toBody == fromBody ? from : shiftOf(toBody);
        rods.push_back({from.Point(collider.From->PointToWorld(collider.FromOffset)),
                        to.Point(collider.To->PointToWorld(collider.ToOffset)), collider.Radius});
    }
    const int steps = std::clamp(int(std::ceil(dt / MaxStep)), 1, MaxSteps);
    const float step = dt / float(steps);
    for (int i = 0; i < steps; ++i) {
        Step(step, lastStep > 0 ? lastStep : step, float(i + 1) / float(steps));
        lastStep = step;
    }
    UpdateNormals();
    UpdateMesh();
}

void Cloak::Step(float seconds, float previousSeconds, float to) {
    const int count = Columns * Rows;
    const float now = Time::Now();
    const float scale = seconds / previousSeconds;
    for (int i = Columns; i < count; ++i) {
        const Vec3 motion = (points[i] - previous[i]) * (Keep * scale);
        const Vec3 velocity = motion / seconds;
        // The air goes past at the difference of its drift and the cloth's own motion: some of its pull is plain drag,
        // the most pushes against the face, and it ripples the cloth as it goes past, more the faster it goes.
        const Vec3 air = velocity - Breeze;
        const Vec3 face = normals[i];
        const float across = Dot(air, face);
        const int row = i / Columns, column = i % Columns;
        const float ripple = std::sin(now * 11 + float(row) * 0.9f + float(column) * 0.7f) +
                             0.5f * std::sin(now * 5.3f + float(row) * 1.7f);
        const float rowShare = float(row) / float(Rows - 1);
        const Vec3 pull = Vec3(0, -Gravity - std::max(air.y, 0.0f) * RiseDrag, 0) - air * (Drag * (1 - FaceDrag)) -
                          face * (across * Drag * FaceDrag) + face * (Length(air) * Flutter * rowShare * ripple);
        previous[i] = points[i];
        points[i] += motion + pull * (seconds * seconds);
    }
    for (int column = 0; column < Columns; ++column) {
        previous[column] = points[column];
        points[column] = pinsBefore[column] + (pinsNow[column] - pinsBefore[column]) * to;
    }
    for (int pass = 0; pass < Iterations; ++pass) {
        for (const Link& link : links) {
            const bool pinnedA = link.A < Columns, pinnedB = link.B < Columns;
            if (pinnedA && pinnedB) continue;
            const Vec3 apart = points[link.B] - points[link.A];
            const float distance = Length(apart);
            if (distance <= 1e-6f) continue;
            const float give = distance < link.Rest ? link.Push : 1.0f;
            const Vec3 fix = apart * ((distance - link.Rest) / distance * give);
            if (pinnedA) {
                points[link.B] -= fix;
            } else if (pinnedB) {
                points[link.A] += fix;
            } else {
                points[link.A] += fix * 0.5f;
                points[link.B] -= fix * 0.5f;
            }
        }
        KeepOutOfTheBody();
    }
    // What lies on the ground or against a wall neither bounces off it nor slides freely along it.
    for (const Plane& plane : surfaces) {
        for (int i = Columns; i < count; ++i) {
            if (Dot(points[i] - plane.Point, plane.Normal) > SurfaceGap + 0.005f) continue;
            const Vec3 moved = points[i] - previous[i];
            previous[i] = points[i] - (moved - plane.Normal * Dot(moved, plane.Normal)) * SurfaceGrip;
        }
    }
    // However hard the air pulls, the cloth does not stretch far from the shoulders.
    for (int i = Columns; i < count; ++i) {
        const Vec3 top = points[i % Columns];
        const Vec3 away = points[i] - top;
        const float distance = Length(away);
        if (distance > tethers[i]) points[i] = top + away * (tethers[i] / distance);
    }
}

void Cloak::FindSurfaces() {
    surfaces.clear();
    if (Surfaces == LayerMask()) return;
    const Vec3 top = pinsNow[Columns / 2];
    const Vec3 hem = points[At(Columns / 2, Rows - 1)];
    // The first thing a ray meets, when it is solid: the surfaces' layers hold few volumes that only sense.
    const auto solid = [&](Vec3 from, Vec3 way, float reach) -> std::optional<RaycastHit> {
        std::optional<RaycastHit> hit = Physics::Raycast(from, way, reach, Surfaces);
        if (hit && hit->Collider->IsTrigger()) hit.reset();
        return hit;
    };
    // The ground straight below the middle of the cape, from the shoulders' height.
    const Vec3 middle = (top + hem) * 0.5f;
    if (const auto ground = solid({middle.x, top.y, middle.z}, Axis::Down, 2 * Drop + 0.5f);
        ground && ground->Normal.y > WallSteepness) {
        surfaces.push_back({ground->Point, ground->Normal});
    }
    // The wall the cape swings towards: the way the hem hangs out from the shoulders, else behind him.
    Vec3 out = Flat(hem - top);
    if (LengthSquared(out) < 0.01f) out = Flat(-back.second);
    if (LengthSquared(out) < 1e-6f) return;
    if (const auto wall = solid(top, Normalized(out), Drop + 0.2f); wall && std::abs(wall->Normal.y) < WallSteepness) {
        surfaces.push_back({wall->Point, wall->Normal});
    }
}

void Cloak::KeepOutOfTheBody() {
    const int count = Columns * Rows;
    // Ground and walls: a point that has gone through is put back on their face.
    for (const Plane& plane : surfaces) {
        for (int i = Columns; i < count; ++i) {
            const float under = Dot(points[i] - plane.Point, plane.Normal) - SurfaceGap;
            if (under < 0) points[i] -= plane.Normal * under;
        }
    }
    // Fixed at the shoulders, the cape cannot come round in front of them: at most its sides wrap a little forward.
    for (int i = Columns; i < count; ++i) {
        const float across = 2 * float(i % Columns) / float(Columns - 1) - 1;
        const float ahead = Dot(points[i] - back.first, back.second) - (Wrap * across * across + BackSlack);
        if (ahead > 0) points[i] -= back.second * ahead;
    }
    Vec3 low = points[0], high = points[0];
    for (const Vec3& point : points) low = glm::min(low, point), high = glm::max(high, point);
    for (const Rod& rod : rods) {
        // Only the rods that reach into the box round the cloth can touch it.
        const Vec3 reach(rod.Radius);
        if (glm::any(glm::greaterThan(glm::min(rod.A, rod.B) - reach, high)) ||
            glm::any(glm::lessThan(glm::max(rod.A, rod.B) + reach, low))) {
            continue;
        }
        for (int i = Columns; i < count; ++i) {
            const Vec3 nearest = ClosestOnSegment(rod.A, rod.B, points[i]);
            const Vec3 out = points[i] - nearest;
            const float distance2 = Dot(out, out);
            if (distance2 >= rod.Radius * rod.Radius) continue;
            const float distance = std::sqrt(distance2);
            // A point right on the rod's axis goes out the back.
            const Vec3 direction = distance > 1e-5f ? out / distance : -back.second;
            points[i] = nearest + direction * rod.Radius;
        }
    }
}

void Cloak::UpdateNormals() {
    normals.resize(points.size());
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vec3 across =
                points[At(std::min(column + 1, Columns - 1), row)] - points[At(std::max(column - 1, 0), row)];
            const Vec3 down =
                points[At(column, std::min(row + 1, Rows - 1))] - points[At(column, std::max(row - 1, 0))];
            const Vec3 normal = Cross(across, down);
            const float length = Length(normal);
            if (length > 1e-8f) normals[At(column, row)] = normal / length;
        }
    }
}

void Cloak::UpdateMesh() {
    const int count = Columns * Rows;
    // The renderer draws the mesh from the shoulders where they are drawn.
    const Mat4 toLocal = glm::inverse(shoulders);
    const Mat3 turn = Mat3(toLocal);
    Engine::Mesh& shape = *Shape();
    shape.Positions.resize(2 * count);
    shape.Normals.resize(2 * count);
    if (shape.Colors.size() != std::size_t(2 * count)) {
        shape.Colors.assign(count, Outside);
        shape.Colors.resize(2 * count, Lining);
        shape.Uvs.resize(2 * count);
        for (int i = 0; i < count; ++i) {
            shape.Uvs[i] = shape.Uvs[count + i] =
                Vec2(float(i % Columns) / float(Columns - 1), 1 - float(i / Columns) / float(Rows - 1));
        }
        shape.Indices.clear();
        for (int row = 0; row + 1 < Rows; ++row) {
            for (int column = 0; column + 1 < Columns; ++column) {
                const auto topLeft = std::uint32_t(At(column, row)), topRight = std::uint32_t(At(column + 1, row));
                const auto bottomLeft = std::uint32_t(At(column, row + 1));
                const auto bottomRight = std::uint32_t(At(column + 1, row + 1));
                for (std::uint32_t index : {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight}) {
                    shape.Indices.push_back(index);
                }
                const auto lining = std::uint32_t(count);
                for (std::uint32_t index : {bottomLeft, topRight, topLeft, bottomLeft, bottomRight, topRight}) {
                    shape.Indices.push_back(lining + index);
                }
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        const Vec3 normal = Normalized(turn * normals[i]);
        const Vec3 at = toLocal * Vec4(points[i], 1);
        shape.Positions[i] = at;
        shape.Normals[i] = normal;
        shape.Positions[count + i] = at - normal * Thickness;
        shape.Normals[count + i] = -normal;
    }
    shape.MarkChanged();
}

}  // namespace Game
