#include "content/city/CityParts.h"
#include "content/makers/Props.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/vehicles/traffic/TrafficLight.h"

namespace Content::City {

namespace {

using Makers::PropMakers;
namespace Props = Makers::Props;

constexpr float ClearOfCrossroads = 15;  ///< Metres from a crossroad's centre kept free for zebras and lights.
constexpr float LampSpacing = 32;

/// For props too small to be seen far off.
PropMakers DetailsAt(const CityKit& kit, Vec2 position) {
    return {kit.Details.At(position, kit.Look.Plain), kit.Details.At(position, kit.Look.Glow)};
}

Vec2 ArmDirection(Arm arm) {
    switch (arm) {
        case Arm::East: return {1, 0};
        case Arm::North: return {0, 1};
        case Arm::West: return {-1, 0};
        case Arm::South: return {0, -1};
    }
    return {};
}

float YawOf(Vec2 direction) {
    return Degrees(std::atan2(direction.x, direction.y));
}

/// A pole or trunk: a thin box, seen through by the camera.
void Post(const CityKit& kit, Vec2 at, float width, float height) {
    kit.Colliders.Box(
        {{at.x - width / 2, Street::KerbHeight, at.y - width / 2}, {at.x + width / 2, height, at.y + width / 2}},
        Layer::ComplexStaticObject, Tags::CameraTransparent);
}

/// The pool of light that a lamp whose arm reaches along `yaw` throws on the ground; it shows only at night.
void LampPool(const CityKit& kit, Vec2 at, float yaw) {
    Makers::MeshMaker& pool = kit.Batches.At(at, kit.Look.LampPool);
    const Mat4 before = pool.Transform;
    pool.Transform = before * Props::Place({at.x, Street::KerbHeight + 0.04f, at.y}, yaw);
    constexpr float radius = 4.5f, reach = 1.4f;  // Metres; the head hangs `reach` out over the road.
    pool.Quad({Vec3(-radius, 0, reach - radius), Vec3(-radius, 0, reach + radius), Vec3(radius, 0, reach + radius),
               Vec3(radius, 0, reach - radius)},
              Axis::Up, Colors::White, {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
    pool.Transform = before;
}

/// One side of one street: lamps at a steady spacing, trees between them, and now and then a bin or a bench.
void StreetSide(const CityKit& kit, Vec2 start, Vec2 along, float length, float side, bool trees,
                RandomStream& random) {
    const Vec2 across(along.y, -along.x);
    const Vec2 kerbLine = start + across * (side * Street::FurnitureLine);
    const float usable = length - 2 * ClearOfCrossroads;
    if (usable < 4) return;
    const int lamps = std::max(1, static_cast<int>(std::round(usable / LampSpacing)));
    const float spacing = usable / static_cast<float>(lamps);
    const float faceRoad = YawOf(-across * side);
    for (int k = 0; k <= lamps; ++k) {
        const float d = ClearOfCrossroads + spacing * static_cast<float>(k);
        const Vec2 at = kerbLine + along * d;
        if ((k + (side > 0)) % 2 == 0) {
            // The lamp's glass lights up at night only, so it takes a material of its own.
            Props::Lamp({kit.Details.At(at, kit.Look.Plain), kit.Details.At(at, kit.Look.LampGlass)},
                        Props::Place({at.x, Street::KerbHeight, at.y}, faceRoad));
            LampPool(kit, at, faceRoad);
            Post(kit, at, 0.25f, 6);
        } else if (const float pick = random.Value(); pick < 0.3f) {
            // Every so often a spot stays empty, so the street does not look furnished by rule.
        } else if (pick < 0.65f) {
            Props::Bin(DetailsAt(kit, at), Props::Place({at.x, Street::KerbHeight, at.y}, 0));
            kit.Colliders.Box({{at.x - 0.32f, Street::KerbHeight, at.y - 0.32f}, {at.x + 0.32f, 1.1f, at.y + 0.32f}},
                              Layer::ComplexStaticObject);
        } else {
            // A bench by the kerb, looking at the shops.
            Props::Bench(DetailsAt(kit, at), Props::Place({at.x, Street::KerbHeight, at.y}, YawOf(across * side)));
            const Vec2 half = Vec2(std::abs(along.x), std::abs(along.y)) * 0.95f +
                              Vec2(std::abs(across.x), std::abs(across.y)) * 0.32f;
            kit.Colliders.Box({{at.x - half.x, Street::KerbHeight, at.y - half.y}, {at.x + half.x, 1, at.y + half.y}},
                              Layer::ComplexStaticObject);
        }
        if (trees && k < lamps) {
            const Vec2 tree = kerbLine + along * (d + spacing / 2);
            PlantTree(kit, tree, Props::Place({tree.x, Street::KerbHeight, tree.y}, random.Range(0.0f, 360.0f)),
                      random.Range(6.5f, 8.5f), random.Range(0, 6));
            Post(kit, tree, 0.4f, 3.5f);
        }
    }
}

constexpr float LightReach = 4.8f;  ///< Metres that a light's arm reaches over the lanes.

/// The light of one arm: its lamps of each colour, and the stop bar across the lanes that come in.
void Signal(const CityKit& kit, SceneObject& holder, Arm arm, Vec2 node, const Mat4& place) {
    using Game::Traffic::TrafficLightColor;
    // Off until its colours are set, since a light reads them as it wakes.
    holder.SetActive(false);
    // The holder stands where the light does, so that the stash files it under that sector; its lamps are drawn
    // about it.
    holder.GetTransform().SetPosition(Vec3(place[3]));
    Mat4 aboutHolder = place;
    aboutHolder[3] = Vec4(0, 0, 0, 1);
    auto& light = holder.Add<Game::Traffic::TrafficLight>();
    // Streets along z run the mirror sequence of those along x.
    light.RedFirst = arm == Arm::North || arm == Arm::South;
    const Vec2 along = ArmDirection(arm), across(along.y, -along.x);
    SceneObject& bar = holder.AddChild("Stop bar");
    bar.SetLayer(Layer::TrafficPseudoObstacles);
    // Just past the end of the incoming lanes, so that cars sensing it stop behind the painted line.
    const Vec2 middle = node + along * (Street::StopLine - 0.5f) - across * (Street::HalfWidth / 2);
    bar.GetTransform().SetPose({middle.x, 1, middle.y}, LookRotation({along.x, 0, along.y}));
    Engine::BoxCollider& box = bar.Add<Engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({Street::HalfWidth - 0.4f, 2, 1});
    const TrafficLightColor colors[] = {TrafficLightColor::Red, TrafficLightColor::Yellow, TrafficLightColor::Green};
    const float times[] = {10, 2, 10};
    for (int k = 0; k < 3; ++k) {
        Makers::MeshMaker lamps;
        Props::TrafficLightLamps(lamps, aboutHolder, LightReach, 2 - k);
        SceneObject& lit = holder.AddChild(fmt::format("Lamps {}", k));
        lit.Add<Engine::MeshRenderer>(lamps.Finish("Lamps"), kit.Look.Glow).CastShadows = false;
        light.LightAndObjects[k] = {colors[k], times[k], {&lit}};
        if (colors[k] != TrafficLightColor::Green) light.LightAndObjects[k].Objects.push_back(&bar);
    }
    holder.SetActive(true);
}

/// At each arm of a crossroad, a light on the right of the traffic that comes in: its lamps look along the arm at the
/// coming cars, and its arm reaches over their lanes.
void TrafficLights(const CityKit& kit, SceneObject& lights, int i, int j) {
    const Vec2 node = kit.Plan.NodePosition(i, j);
    for (Arm arm : Arms) {
        if (!kit.Plan.HasArm(i, j, arm)) continue;
        const Vec2 along = ArmDirection(arm), across(along.y, -along.x);
        const Vec2 at = node + along * (Street::StopLine + 0.8f) - across * Street::FurnitureLine;
        const Mat4 place = Props::Place({at.x, Street::KerbHeight, at.y}, YawOf(along));
        Props::TrafficLight(DetailsAt(kit, at), place, LightReach);
        Post(kit, at, 0.25f, 5.6f);
        Signal(kit, lights.AddChild(fmt::format("Traffic Light {} {} {}", i, j, static_cast<int>(arm))), arm, node,
               place);
    }
}

void Signs(const CityKit& kit, int i, int j, RandomStream& random) {
    const Vec2 node = kit.Plan.NodePosition(i, j);
    for (Arm arm : Arms) {
        if (!kit.Plan.HasArm(i, j, arm) || !random.Chance(0.35f)) continue;
        const Vec2 along = ArmDirection(arm), across(along.y, -along.x);
        const Vec2 at = node + along * 16.5f + across * Street::FurnitureLine;
        const bool speed = random.Chance(0.5f);
        Props::Sign(DetailsAt(kit, at), Props::Place({at.x, Street::KerbHeight, at.y}, YawOf(-along)),
                    speed ? Colors::White : Color::Hex(0x2e6fb7), speed ? Color::Hex(0xd1343b) : Colors::White);
        Post(kit, at, 0.1f, 2.8f);
    }
}

}  // namespace

void PlantTree(const CityKit& kit, Vec2 at, const Mat4& place, float height, int variant) {
    Props::Tree({kit.Trees.At(at, kit.Look.Plain), kit.Trees.At(at, kit.Look.Glow)}, place, height, variant);
    Props::FarTree({kit.FarTrees.At(at, kit.Look.Plain), kit.FarTrees.At(at, kit.Look.Glow)}, place, height, variant);
}

void BuildStreetFurniture(const CityKit& kit, std::uint64_t seed) {
    RandomStream random(seed);
    const StreetPlan& plan = kit.Plan;
    SceneObject& lights = kit.Root.AddChild("Traffic Lights");
    for (int j = 0; j <= plan.Rows(); ++j) {
        for (int i = 0; i <= plan.Columns(); ++i) {
            if (!plan.HasNode(i, j)) continue;
            if (plan.ArmCount(i, j) > 2) TrafficLights(kit, lights, i, j);
            Signs(kit, i, j, random);
            for (Arm arm : {Arm::East, Arm::North}) {
                if (!plan.HasArm(i, j, arm)) continue;
                int ni = i, nj = j;
                StreetPlan::Step(ni, nj, arm);
                const Vec2 start = plan.NodePosition(i, j), end = plan.NodePosition(ni, nj);
                const Vec2 along = ArmDirection(arm);
                // Streets beside the port keep their kerbs free for trucks, and downtown's for its crowds; trees
                // line the others.
                auto district = [&](float side) {
                    const Vec2 probe = (start + end) / 2.0f + Vec2(along.y, -along.x) * (side * 20);
                    const int ci = static_cast<int>(std::upper_bound(plan.Xs().begin(), plan.Xs().end(), probe.x) -
                                                    plan.Xs().begin()) -
                                   1;
                    const int cj = static_cast<int>(std::upper_bound(plan.Zs().begin(), plan.Zs().end(), probe.y) -
                                                    plan.Zs().begin()) -
                                   1;
                    return plan.CellDistrict(ci, cj);
                };
                bool trees = true;
                for (float side : {-1.0f, 1.0f}) {
                    trees = trees && district(side) != District::Port && district(side) != District::Downtown;
                }
                for (float side : {-1.0f, 1.0f}) {
                    StreetSide(kit, start, along, Distance(start, end), side, trees, random);
                }
            }
        }
    }
}

}  // namespace Content::City
