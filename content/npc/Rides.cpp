#include "content/npc/Rides.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/makers/MeshMaker.h"
#include "content/npc/NpcTemplates.h"
#include "content/people/Posing.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/npc/controllers/DroppedRide.h"
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/npc/controllers/RideWheels.h"

namespace Content::Npc {
namespace {

using Game::Enemy::HumanoidBehaiviour;
using Makers::MeshMaker;
using People::Pose;

constexpr int Left = 0, Right = 1;

// Every ride is built in the space of the rider's root: his soles at the origin, +z ahead. The pedestrian controller
// raises the body on its capsule as he gets on, so the ground lies this far below.
constexpr float SkateLift = 0.85f - 0.67f;
constexpr float RideLift = 0.85f - 0.7f;
/// The skater's soles stand a little below his root, on a deck low over the wheels.
constexpr float DeckTop = -0.07f;

const Color Black(0.08f, 0.08f, 0.09f, 1), Tyre(0.1f, 0.1f, 0.11f, 1), Steel(0.62f, 0.64f, 0.68f, 1);

/// A round bar from `a` to `b`, square in section with its edges bevelled.
void Rod(MeshMaker& maker, Vec3 a, Vec3 b, float thickness, Color color) {
    const Mat4 saved = maker.Transform;
    const Vec3 along = b - a;
    const float length = Length(along);
    const Quat turn = RotationBetween(Axis::Forward, along / length);
    maker.Transform = saved * glm::translate(Mat4(1), (a + b) * 0.5f) * glm::mat4_cast(turn);
    maker.BevelBox(Bounds::Around(Vec3(0), Vec3(thickness, thickness, length)), thickness * 0.3f, color);
    maker.Transform = saved;
}

/// A wheel about the x axis: a tyre round a pale rim, with two spokes across so that it is seen to turn.
std::shared_ptr<Mesh> WheelMesh(float radius, float width, Color rim) {
    MeshMaker maker;
    maker.Transform = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 0, 1));
    const float half = width / 2;
    const Makers::Ring tyre[] = {
        {radius * 0.8f, -half}, {radius, -half * 0.5f}, {radius, half * 0.5f}, {radius * 0.8f, half}};
    maker.Lathe(Vec3(0), tyre, 14, Tyre);
    const Makers::Ring disc[] = {{radius * 0.78f, -half - 0.004f}, {radius * 0.78f, half + 0.004f}};
    maker.Lathe(Vec3(0), disc, 14, rim);
    maker.Transform = Mat4(1);
    for (float turn : {0.0f, 90.0f}) {
        maker.Transform = glm::rotate(Mat4(1), glm::radians(turn), Vec3(1, 0, 0));
        maker.Box(Bounds::Around(Vec3(0), Vec3(width + 0.014f, radius * 1.5f, radius * 0.16f)), Steel);
    }
    return maker.Finish("RideWheel");
}

void Show(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

std::shared_ptr<Material> Painted() {
    static const std::shared_ptr<Material> material = Material::Make(Colors::White, "Ride");
    return material;
}

/// Where the rider's hands and feet go on a ride; each is an empty child placed on it.
struct Anchors {
    Ref<Transform> LeftHand, RightHand, LeftFoot, RightFoot, FootRotation;
};

Ref<Transform> Anchor(SceneObject& parent, const std::string& name, Vec3 at, Vec3 degrees = Vec3(0)) {
    Transform& anchor = parent.AddChild(name).GetTransform();
    anchor.SetLocalPosition(at);
    anchor.SetLocalEulerAngles(degrees);
    return anchor;
}

/// A hand that holds a bar ahead: turned up from hanging by `raised` degrees, with its palm down on the grip.
void Grips(SceneObject& ride, Anchors& anchors, Vec3 rightGrip, float raised) {
    anchors.LeftHand = Anchor(ride, "LeftHandAnchor", {-rightGrip.x, rightGrip.y, rightGrip.z}, {-raised, -70, 0});
    anchors.RightHand = Anchor(ride, "RightHandAnchor", rightGrip, {-raised, 70, 0});
}

// ---------------------------------------------------------------------------------------------------------------------
// The four rides.

/// A deck with kicked-up ends on two trucks of pale wheels, low under the skater's soles.
void Skateboard(SceneObject& ride) {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshMaker maker;
        const Color deck(0.86f, 0.36f, 0.16f, 1), wheel(0.95f, 0.9f, 0.62f, 1);
        const float ground = -SkateLift;
        maker.BevelBox({Vec3(-0.105f, DeckTop - 0.022f, -0.33f), Vec3(0.105f, DeckTop, 0.33f)}, 0.008f, deck);
        maker.Box({Vec3(-0.1f, DeckTop, -0.3f), Vec3(0.1f, DeckTop + 0.003f, 0.3f)}, Black);
        for (float end : {-1.0f, 1.0f}) {
            // The kick: a short slab tipped up at either end.
            const Mat4 saved = maker.Transform;
            maker.Transform = glm::translate(Mat4(1), Vec3(0, DeckTop - 0.011f, 0.33f * end)) *
                              glm::rotate(Mat4(1), glm::radians(-18.0f * end), Vec3(1, 0, 0));
            maker.BevelBox({Vec3(-0.105f, -0.011f, end < 0 ? -0.1f : 0), Vec3(0.105f, 0.011f, end < 0 ? 0 : 0.1f)},
                           0.008f, deck);
            maker.Transform = saved;
            const float z = 0.24f * end;
            maker.Box({Vec3(-0.08f, ground + 0.045f, z - 0.025f), Vec3(0.08f, DeckTop - 0.022f, z + 0.025f)}, Steel);
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 centre(0.095f * side, ground + 0.032f, z);
                maker.BevelBox(Bounds::Around(centre, Vec3(0.034f, 0.064f, 0.064f)), 0.012f, wheel);
            }
        }
        return maker.Finish("RiderSkateboard");
    }();
    Show(ride, mesh, Painted());
}

/// A broad deck that floats a hand's width over the street on a cushion of light.
void HoverBoard(SceneObject& ride, bool lit) {
    static const std::shared_ptr<Mesh> deck = [] {
        MeshMaker maker;
        const Color shell(0.92f, 0.93f, 0.96f, 1), trim(0.2f, 0.22f, 0.3f, 1);
        maker.BevelBox({Vec3(-0.33f, -0.05f, -0.14f), Vec3(0.33f, 0, 0.14f)}, 0.03f, shell);
        maker.Box({Vec3(-0.3f, 0, -0.11f), Vec3(-0.03f, 0.004f, 0.11f)}, Black);
        maker.Box({Vec3(0.03f, 0, -0.11f), Vec3(0.3f, 0.004f, 0.11f)}, Black);
        maker.BevelBox({Vec3(-0.34f, -0.065f, -0.15f), Vec3(0.34f, -0.045f, 0.15f)}, 0.01f, trim);
        return maker.Finish("HoverBoardDeck");
    }();
    Show(ride, deck, Painted());
    if (!lit) return;
    // The pads under the deck and the pool of light they throw on the ground, both shining of their own.
    static const std::shared_ptr<Mesh> pads = [] {
        MeshMaker maker;
        for (float side : {-1.0f, 1.0f}) {
            const Makers::Ring pad[] = {{0.09f, -0.08f}, {0.075f, -0.065f}};
            maker.Lathe(Vec3(0.2f * side, 0, 0), pad, 12, Colors::White);
        }
        return maker.Finish("HoverBoardPads");
    }();
    static const std::shared_ptr<Material> padLight = [] {
        std::shared_ptr<Material> material = Material::Make(Color(0.55f, 0.95f, 1, 1), "HoverPads");
        material->Shade = Shading::Unlit;
        material->CastsShadows = false;
        return material;
    }();
    Show(ride.AddChild("Pads"), pads, padLight);
    static const std::shared_ptr<Mesh> pool = [] {
        MeshMaker maker;
        const float ground = -RideLift + 0.01f;
        // Rings that fade outwards, laid flat: the additive light sums to a soft bright centre.
        for (float radius : {0.26f, 0.38f, 0.5f}) {
            const Makers::Ring disc[] = {{radius, ground}, {radius, ground + 0.002f}};
            maker.Lathe(Vec3(0), disc, 20, Color(0.2f, 0.42f, 0.5f, 1));
        }
        return maker.Finish("HoverBoardGlow");
    }();
    static const std::shared_ptr<Material> glow = [] {
        std::shared_ptr<Material> material = Material::Make(Colors::White, "HoverGlow");
        material->Shade = Shading::Unlit;
        material->Blend = BlendMode::Additive;
        material->CastsShadows = false;
        material->ReceivesShadows = false;
        return material;
    }();
    Show(ride.AddChild("Glow"), pool, glow);
}

/// A platform between two big wheels, balancing itself, with a stem up to a bar for the hands.
void Gyro(SceneObject& ride, Anchors& anchors, Game::Enemy::RideWheels& wheels) {
    constexpr float Radius = 0.21f;
    const Vec3 hub(0.3f, -RideLift + Radius, 0);
    static const std::shared_ptr<Mesh> frame = [=] {
        MeshMaker maker;
        const Color body(0.16f, 0.18f, 0.22f, 1), accent(0.95f, 0.72f, 0.12f, 1);
        maker.BevelBox({Vec3(-0.24f, -0.08f, -0.13f), Vec3(0.24f, -0.005f, 0.13f)}, 0.02f, body);
        maker.Box({Vec3(-0.2f, -0.005f, -0.1f), Vec3(0.2f, 0, 0.1f)}, Black);
        for (float side : {-1.0f, 1.0f}) {
            // Mudguards over the wheels, and the axle into them.
            maker.BevelBox(
                {Vec3(0.245f * side - 0.015f, hub.y - 0.02f, -0.16f), Vec3(0.245f * side + 0.015f, 0.2f, 0.16f)}, 0.01f,
                accent);
        }
        Rod(maker, {0, -0.02f, 0.11f}, {0, 0.9f, 0.2f}, 0.045f, Steel);
        Rod(maker, {-0.26f, 0.92f, 0.2f}, {0.26f, 0.92f, 0.2f}, 0.035f, Black);
        return maker.Finish("GyroFrame");
    }();
    Show(ride, frame, Painted());
    static const std::shared_ptr<Mesh> wheel = WheelMesh(Radius, 0.08f, Color(0.95f, 0.72f, 0.12f, 1));
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& spinner = ride.AddChild(side < 0 ? "LeftWheel" : "RightWheel");
        spinner.GetTransform().SetLocalPosition({hub.x * side, hub.y, 0});
        Show(spinner, wheel, Painted());
        wheels.Wheels.push_back({spinner.GetTransform(), Radius});
    }
    Grips(ride, anchors, {0.2f, 0.93f, 0.2f}, 55);
    anchors.LeftFoot = Anchor(ride, "LeftFootAnchor", {-0.11f, 0.08f, -0.03f});
    anchors.RightFoot = Anchor(ride, "RightFootAnchor", {0.11f, 0.08f, -0.03f});
    anchors.FootRotation = Anchor(ride, "FootRotation", Vec3(0));
}

/// A child's bicycle: small wheels, a low frame and a saddle, the crank turning with the back wheel.
void SmallBicycle(SceneObject& ride, Anchors& anchors, Game::Enemy::RideWheels& wheels) {
    constexpr float Radius = 0.21f;
    const float hubY = -RideLift + Radius;
    const Vec3 rear(0, hubY, -0.41f), front(0, hubY, 0.41f), crankAt(0, 0.08f, -0.03f);
    static const std::shared_ptr<Mesh> frame = [=] {
        MeshMaker maker;
        const Color paint(0.15f, 0.6f, 0.36f, 1);
        const Vec3 seat(0, 0.6f, -0.2f), head(0, 0.6f, 0.27f), headLow(0, 0.47f, 0.3f);
        Rod(maker, crankAt, seat, 0.035f, paint);
        Rod(maker, seat + Vec3(0, -0.05f, 0.02f), head, 0.032f, paint);
        Rod(maker, crankAt, headLow, 0.038f, paint);
        Rod(maker, head, headLow, 0.04f, paint);
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 offset(0.035f * side, 0, 0);
            Rod(maker, crankAt + offset, rear + offset, 0.02f, paint);
            Rod(maker, seat + offset + Vec3(0, -0.06f, 0.01f), rear + offset, 0.018f, paint);
            Rod(maker, headLow + offset * 0.8f, front + offset, 0.022f, Steel);
            // Mudguards.
            const float z = side < 0 ? rear.z : front.z;
            maker.BevelBox(
                {Vec3(-0.035f, hubY + Radius + 0.01f, z - 0.14f), Vec3(0.035f, hubY + Radius + 0.025f, z + 0.1f)},
                0.006f, Steel);
        }
        Rod(maker, seat, seat + Vec3(0, 0.08f, -0.01f), 0.025f, Steel);
        maker.BevelBox({Vec3(-0.07f, 0.68f, -0.3f), Vec3(0.07f, 0.72f, -0.12f)}, 0.018f, Black);
        Rod(maker, head, {0, 0.78f, 0.25f}, 0.03f, Steel);
        Rod(maker, {-0.26f, 0.79f, 0.26f}, {0.26f, 0.79f, 0.26f}, 0.026f, Steel);
        for (float side : {-1.0f, 1.0f}) {
            maker.BevelBox(Bounds::Around({0.23f * side, 0.79f, 0.26f}, {0.08f, 0.036f, 0.036f}), 0.01f, Black);
        }
        // The chainring and the chain back to the rear hub, on the right.
        const Makers::Ring ring[] = {{0.075f, -0.006f}, {0.075f, 0.006f}};
        const Mat4 saved = maker.Transform;
        maker.Transform = glm::translate(Mat4(1), crankAt + Vec3(0.06f, 0, 0)) *
                          glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 0, 1));
        maker.Lathe(Vec3(0), ring, 16, Steel);
        maker.Transform = saved;
        Rod(maker, crankAt + Vec3(0.06f, 0.07f, 0), rear + Vec3(0.06f, 0.03f, 0), 0.01f, Black);
        Rod(maker, crankAt + Vec3(0.06f, -0.07f, 0), rear + Vec3(0.06f, -0.03f, 0), 0.01f, Black);
        return maker.Finish("BicycleFrame");
    }();
    Show(ride, frame, Painted());
    static const std::shared_ptr<Mesh> wheel = WheelMesh(Radius, 0.045f, Color(0.85f, 0.86f, 0.88f, 1));
    for (const auto& [name, at] : {std::pair{"RearWheel", rear}, std::pair{"FrontWheel", front}}) {
        SceneObject& spinner = ride.AddChild(name);
        spinner.GetTransform().SetLocalPosition(at);
        Show(spinner, wheel, Painted());
        wheels.Wheels.push_back({spinner.GetTransform(), Radius});
    }
    // The crank: two arms with a pedal at each end, the pedals kept level as it turns. A wheel of 0.21 m and a gear
    // of two turns of the wheel to one of the crank.
    constexpr float Arm = 0.11f;
    static const std::shared_ptr<Mesh> arms = [] {
        MeshMaker maker;
        maker.BevelBox({Vec3(0.07f, -Arm, -0.015f), Vec3(0.09f, 0.01f, 0.015f)}, 0.005f, Steel);
        maker.BevelBox({Vec3(-0.09f, -0.01f, -0.015f), Vec3(-0.07f, Arm, 0.015f)}, 0.005f, Steel);
        maker.Box({Vec3(-0.09f, -0.01f, -0.01f), Vec3(0.09f, 0.01f, 0.01f)}, Steel);
        return maker.Finish("BicycleCrank");
    }();
    static const std::shared_ptr<Mesh> pedal = [] {
        MeshMaker maker;
        maker.BevelBox({Vec3(-0.045f, -0.012f, -0.035f), Vec3(0.045f, 0.012f, 0.035f)}, 0.006f, Black);
        return maker.Finish("BicyclePedal");
    }();
    SceneObject& crank = ride.AddChild("Crank");
    crank.GetTransform().SetLocalPosition(crankAt);
    Show(crank, arms, Painted());
    wheels.Crank = crank.GetTransform();
    wheels.MetresPerCrankTurn = 2 * (2 * 3.14159265f * Radius);
    for (int side : {Left, Right}) {
        const float x = side == Left ? -0.135f : 0.135f;
        SceneObject& step = crank.AddChild(side == Left ? "LeftPedal" : "RightPedal");
        step.GetTransform().SetLocalPosition({x, side == Left ? Arm : -Arm, 0});
        Show(step, pedal, Painted());
        wheels.Pedals.push_back(step.GetTransform());
        // The ankle stands above and a little behind the ball of the foot on the pedal.
        const Ref<Transform> foot =
            Anchor(step, side == Left ? "LeftFootAnchor" : "RightFootAnchor", {x < 0 ? 0.03f : -0.03f, 0.085f, -0.07f});
        (side == Left ? anchors.LeftFoot : anchors.RightFoot) = foot;
    }
    anchors.FootRotation = Anchor(ride, "FootRotation", Vec3(0), {8, 0, 0});
    Grips(ride, anchors, {0.22f, 0.81f, 0.26f}, 60);
}

/// Builds the ride under `ride`, in the rider's space; `anchors` and `wheels` are filled where the ride has them.
void BuildRide(SceneObject& ride, HumanoidBehaiviour kind, bool lit, Anchors& anchors) {
    switch (kind) {
        case HumanoidBehaiviour::SkateBoard: Skateboard(ride); break;
        case HumanoidBehaiviour::HoverBoard: HoverBoard(ride, lit); break;
        case HumanoidBehaiviour::Gyro: Gyro(ride, anchors, ride.Add<Game::Enemy::RideWheels>()); break;
        case HumanoidBehaiviour::SmallBicycle: SmallBicycle(ride, anchors, ride.Add<Game::Enemy::RideWheels>()); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// Riding stances. Each controller carries a graph of its own, which holds the rider's body while he is on.

std::shared_ptr<AnimationClip> SkateStance() {
    // Side-on: the model is turned a quarter to the right, so his left shoulder leads and he looks over it.
    const auto stance = [](float sway, float dip) {
        Pose pose;
        pose.Hips = {0, -0.1f - dip, 0};
        pose.HipsTurn = {4, 0, sway};
        pose.Spine = {8, 0, -sway * 0.5f};
        pose.Chest = {4, -12, 0};
        pose.Neck = {0, -30, 0};
        pose.Head = {-4, -40, 0};
        const Vec3 ankles[2] = {{-0.26f, DeckTop + 0.08f, 0.02f}, {0.24f, DeckTop + 0.08f, -0.02f}};
        const float tilts[2] = {0, 0};
        People::PlaceFeet(pose, ankles, tilts);
        for (int side : {Left, Right}) {
            pose.Shoulder[side] = {side == Left ? 25.0f : -5.0f, 0, 38 + sway * 2};
            pose.Elbow[side] = {30, 0, 0};
        }
        return pose;
    };
    return People::ClipMaker("SkateRide", 2.4f, true)
        .Key(0, stance(-2, 0))
        .Key(0.8f, stance(0, 0.03f))
        .Key(1.6f, stance(2, 0))
        .Key(2.4f, stance(-2, 0))
        .Make();
}

std::shared_ptr<AnimationClip> HoverStance() {
    const auto stance = [](float dip, float sway) {
        Pose pose;
        pose.Hips = {0, -0.05f - dip, 0};
        pose.HipsTurn = {2, 0, sway};
        pose.Spine = {3, 0, -sway};
        const Vec3 ankles[2] = {{-0.16f, 0.08f, 0}, {0.16f, 0.08f, 0}};
        const float tilts[2] = {0, 0};
        People::PlaceFeet(pose, ankles, tilts);
        for (int side : {Left, Right}) {
            pose.Shoulder[side] = {10, 0, 22 - dip * 60};
            pose.Elbow[side] = {35, 0, 0};
        }
        return pose;
    };
    return People::ClipMaker("HoverRide", 3, true)
        .Key(0, stance(0, -1.5f))
        .Key(1.5f, stance(0.035f, 1.5f))
        .Key(3, stance(0, -1.5f))
        .Make();
}

/// Upright on the gyro, hands reaching for its bar; the shell puts hands and feet on their anchors.
std::shared_ptr<AnimationClip> GyroStance() {
    const auto stance = [](float lean) {
        Pose pose;
        pose.Hips = {0, -0.02f, 0};
        pose.HipsTurn = {lean, 0, 0};
        for (int side : {Left, Right}) {
            pose.Shoulder[side] = {40, 0, 8};
            pose.Elbow[side] = {30, 0, 0};
            pose.Hip[side] = {6, 0, 0};
            pose.Knee[side] = {10, 0, 0};
        }
        return pose;
    };
    return People::ClipMaker("GyroRide", 2, true).Key(0, stance(2)).Key(1, stance(4)).Key(2, stance(2)).Make();
}

/// On the saddle, leaning to the bars. The feet ride the pedals by the shell's reach; the body rocks with the stroke.
std::shared_ptr<AnimationClip> BicycleSeat(float rock) {
    const auto seated = [](float roll) {
        Pose pose;
        pose.Hips = {0, -0.31f, -0.2f};
        pose.HipsTurn = {22, 0, roll};
        pose.Spine = {6, 0, -roll * 0.6f};
        pose.Chest = {4, 0, 0};
        pose.Head = {-18, 0, 0};
        for (int side : {Left, Right}) {
            pose.Shoulder[side] = {55, 0, 10};
            pose.Elbow[side] = {25, 0, 0};
            pose.Hip[side] = {70, 0, 4};
            pose.Knee[side] = {80, 0, 0};
        }
        return pose;
    };
    return People::ClipMaker(rock > 0 ? "BicyclePedal" : "BicycleCoast", 1, true)
        .Key(0, seated(-rock))
        .Key(0.5f, seated(rock))
        .Key(1, seated(-rock))
        .Make();
}

std::shared_ptr<const AnimatorGraph> RidingGraph(HumanoidBehaiviour ride) {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddParameter("Walk", ParameterKind::Bool);
    graph->AddParameter("BiCycle", ParameterKind::Bool);
    AnimatorLayer& base = graph->AddLayer("Base Layer");
    base.KinematicsPass = true;  // hands and feet go to their anchors on the ride
    base.DefaultState = "Ride";
    switch (ride) {
        case HumanoidBehaiviour::SkateBoard: base.AddState("Ride", SkateStance()); break;
        case HumanoidBehaiviour::HoverBoard: base.AddState("Ride", HoverStance()); break;
        case HumanoidBehaiviour::Gyro: base.AddState("Ride", GyroStance()); break;
        default: {
            // Sat still on the saddle until the flag sets him pedalling.
            base.AddState("Ride", BicycleSeat(0)).AddTransition("Pedal").When("BiCycle").Duration = 0.3f;
            base.AddState("Pedal", BicycleSeat(2.5f))
                .AddTransition("Ride")
                .When("BiCycle", Condition::Test::IsClear)
                .Duration = 0.3f;
            break;
        }
    }
    return graph;
}

}  // namespace

float RidingSpeed(HumanoidBehaiviour ride) {
    switch (ride) {
        case HumanoidBehaiviour::SkateBoard: return 3.4f;
        case HumanoidBehaiviour::HoverBoard: return 3;
        case HumanoidBehaiviour::Gyro: return 2.8f;
        case HumanoidBehaiviour::SmallBicycle: return 3.8f;
        default: return 1;
    }
}

const SceneObject& LooseRideTemplate(HumanoidBehaiviour ride) {
    return Template("Loose" + NameOf(ride), [ride](SceneObject& root) {
        root.SetLayer(Layer::SmallDynamic);
        Anchors unused;
        BuildRide(root, ride, false, unused);
        RigidBody& body = root.Add<RigidBody>();
        BoxCollider& box = root.Add<BoxCollider>();
        root.Add<Game::Enemy::DroppedRide>();
        // The box spans the ride down to the ground it stood on. A bicycle or a gyro has nobody to hold it up: its
        // weight lies off its narrow footing, so it topples as it is let go.
        switch (ride) {
            case HumanoidBehaiviour::SkateBoard:
                body.SetMass(3);
                box.SetSize({0.21f, DeckTop + SkateLift, 0.8f});
                box.SetCenter({0, (DeckTop - SkateLift) / 2, 0});
                break;
            case HumanoidBehaiviour::HoverBoard:
                body.SetMass(5);
                box.SetSize({0.68f, 0.07f, 0.3f});
                box.SetCenter({0, -0.035f, 0});
                break;
            case HumanoidBehaiviour::Gyro:
                body.SetMass(14);
                box.SetSize({0.68f, 1.1f, 0.42f});
                box.SetCenter({0, 0.4f, 0});
                body.SetCenterOfMass({0, 0.3f, 0.26f});
                break;
            default:
                body.SetMass(9);
                box.SetSize({0.08f, 0.95f, 1.24f});
                box.SetCenter({0, 0.33f, 0});
                body.SetCenterOfMass({0.09f, 0.35f, 0});
                break;
        }
    });
}

const SceneObject& RideControllerTemplate(HumanoidBehaiviour ride) {
    return Template(NameOf(ride) + "Controller", [ride](SceneObject& root) {
        Game::Enemy::PedestrianHumanoidController& rider = root.Add<Game::Enemy::PedestrianHumanoidController>();
        rider.behaiviour = static_cast<int>(ride);
        rider.speed = RidingSpeed(ride);
        // A rider comes on fast: he looks farther ahead, past the front wheel, so that he stops short of people.
        AddObstacleSensor(root, rider, ride == HumanoidBehaiviour::SmallBicycle ? 1.0f : 0.8f);
        SceneObject& model = root.AddChild("Ride");
        Anchors anchors;
        BuildRide(model, ride, true, anchors);
        model.SetActive(false);
        rider.behvObject = model;
        rider.dummyPropObject = &LooseRideTemplate(ride);
        rider.leftHand = anchors.LeftHand;
        rider.rightHand = anchors.RightHand;
        rider.leftFoot = anchors.LeftFoot;
        rider.rightFoot = anchors.RightFoot;
        rider.footRotation = anchors.FootRotation;
        Animator& stance = root.Add<Animator>();
        stance.SetGraph(RidingGraph(ride));
        stance.SetEnabled(false);  // it only lends its graph to the rider's own animator
        rider.AnimatorWithController = stance;
    });
}

}  // namespace Content::Npc
