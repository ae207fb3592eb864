#include "content/powers/Wings.h"

#include <functional>

#include "content/people/Rig.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/powers/WingsFly.h"

namespace Content::Powers {
namespace {

/// From the root of a feather to its tip.
struct Tone {
    Color Root, Tip;
};

const Tone Marginal{Color(0.11f, 0.15f, 0.36f, 1), Color(0.16f, 0.22f, 0.48f, 1)};
const Tone Covert{Color(0.15f, 0.21f, 0.47f, 1), Color(0.27f, 0.36f, 0.68f, 1)};
const Tone Flight{Color(0.2f, 0.28f, 0.6f, 1), Color(0.86f, 0.89f, 0.95f, 1)};
const Color Bone(0.1f, 0.13f, 0.32f, 1);

/// The right wing's outline in its own plane (x outwards, y up): the arm from the root to the wrist, and the hand from
/// the wrist to the tip of the leading edge. The left wing is its mirror image.
constexpr Vec2 Root(0, 0), Elbow(0.22f, 0.26f), Wrist(0.5f, 0.24f), Knuckle(0.66f, 0.27f), HandTip(0.8f, 0.2f);

Vec2 Bezier(Vec2 a, Vec2 control, Vec2 b, float u) {
    return a * ((1 - u) * (1 - u)) + control * (2 * u * (1 - u)) + b * (u * u);
}
Vec2 Arm(float u) {
    return Bezier(Root, Elbow, Wrist, u);
}
Vec2 Hand(float u) {
    return Bezier(Wrist, Knuckle, HandTip, u);
}

/// Builds the feathers and the bones of one part of one wing. Points are given on the right wing, in the wing's plane
/// with depth along z (negative towards his back's side, the side seen from behind), and are mirrored for the left.
class WingMaker {
public:
    WingMaker(float side, Vec2 origin) : side(side), origin(origin) {}

    /// A feather from `root`, pointing `degrees` from straight out (-90 is straight down), `depth` off the plane. Its
    /// vane is widest a third of the way along and rounds off at the tip, with a raised shaft down its middle, and it
    /// curls a little away from the back's side towards its tip.
    void Feather(Vec2 root, float degrees, float length, float width, float depth, const Tone& tone, int stations) {
        const float angle = degrees * Pi / 180;
        const Vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
        std::vector<std::array<std::uint32_t, 3>> rows;
        for (int k = 0; k <= stations; ++k) {
            const float t = float(k) / float(stations);
            const Vec2 centre = root + along * (length * t);
            const float half = 0.5f * width * std::pow(std::sin(Pi * (0.12f + 0.86f * t)), 0.6f);
            const float curl = depth + 0.06f * length * t * t;
            const float shaft = curl - (0.009f * (1 - t) + 0.003f);
            const Color vane = Lerp(tone.Root, tone.Tip, std::pow(t, 1.6f));
            rows.push_back({Point(centre - across * half, curl + 0.003f, Lerp(vane, Colors::Black, 0.12f)),
                            Point(centre, shaft, Lerp(vane, Colors::White, 0.18f)),
                            Point(centre + across * half, curl + 0.003f, Lerp(vane, Colors::Black, 0.12f))});
        }
        for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
            for (int strip = 0; strip < 2; ++strip) {
                Quad(rows[k][strip], rows[k][strip + 1], rows[k + 1][strip + 1], rows[k + 1][strip]);
            }
        }
    }

    /// A tapering rod along the outline from `from` to `to` of its length, the bone under the leading edge's feathers.
    void Rod(const std::function<Vec2(float)>& path, float thick, float thin, float depth) {
        constexpr int Stations = 6, Sides = 6;
        std::vector<std::uint32_t> ring;
        for (int k = 0; k <= Stations; ++k) {
            const float u = float(k) / float(Stations);
            const Vec2 at = path(u);
            const Vec2 tangent = Normalized(path(std::min(u + 0.05f, 1.0f)) - path(std::max(u - 0.05f, 0.0f)));
            const Vec2 normal(-tangent.y, tangent.x);
            const float radius = thick + (thin - thick) * u;
            for (int s = 0; s < Sides; ++s) {
                const float turn = 2 * Pi * float(s) / float(Sides);
                ring.push_back(Point(at + normal * (std::cos(turn) * radius), depth + std::sin(turn) * radius, Bone));
            }
        }
        for (int k = 0; k < Stations; ++k) {
            for (int s = 0; s < Sides; ++s) {
                const int next = (s + 1) % Sides;
                const auto at = [&](int station, int corner) { return ring[std::size_t(station * Sides + corner)]; };
                Quad(at(k, s), at(k, next), at(k + 1, next), at(k + 1, s));
            }
        }
    }

    std::shared_ptr<Mesh> Finish(std::string name) {
        mesh->Name = std::move(name);
        mesh->RecalculateNormals();
        // Seen from behind, every face shows its back's side; the renderer lights the other side as its own.
        mesh->MarkChanged();
        return mesh;
    }

private:
    std::uint32_t Point(Vec2 inPlane, float depth, Color color) {
        const Vec2 local = inPlane - origin;
        mesh->Positions.emplace_back(local.x * side, local.y, depth);
        mesh->Colors.push_back(color);
        mesh->Uvs.emplace_back(0);
        return std::uint32_t(mesh->Positions.size() - 1);
    }

    /// Two triangles that face the back's side (-z) on either wing.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        for (const std::array<std::uint32_t, 3>& triangle :
             {std::array<std::uint32_t, 3>{a, b, c}, std::array<std::uint32_t, 3>{a, c, d}}) {
            const std::vector<Vec3>& p = mesh->Positions;
            const Vec3 front = Cross(p[triangle[1]] - p[triangle[0]], p[triangle[2]] - p[triangle[0]]);
            const bool backwards = front.z > 0;
            mesh->Indices.insert(mesh->Indices.end(),
                                 {triangle[0], triangle[backwards ? 2 : 1], triangle[backwards ? 1 : 2]});
        }
    }

    float side;
    Vec2 origin;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

/// The arm: the inner flight feathers hanging from it, shortest by the body, two rows of coverts over their roots and
/// the bone along the leading edge.
std::shared_ptr<Mesh> ArmFeathers(float side) {
    WingMaker maker(side, Root);
    constexpr int Secondaries = 7;
    for (int i = 0; i < Secondaries; ++i) {
        const float share = float(i) / float(Secondaries - 1);
        maker.Feather(Arm(0.14f + 0.86f * share) + Vec2(0, -0.02f), -98 + 14 * share,
                      0.2f + 0.3f * std::pow(share, 0.8f), 0.14f, 0.003f * float(i), Flight, 5);
    }
    constexpr int Coverts = 8;
    for (int i = 0; i < Coverts; ++i) {
        const float share = float(i) / float(Coverts - 1);
        maker.Feather(Arm(0.08f + 0.92f * share) + Vec2(0, -0.01f), -95 + 15 * share, 0.15f + 0.07f * share, 0.12f,
                      -0.018f + 0.002f * float(i), Covert, 4);
        maker.Feather(Arm(0.05f + 0.95f * share) + Vec2(0, 0.01f), -92 + 10 * share, 0.1f, 0.1f,
                      -0.032f + 0.002f * float(i), Marginal, 3);
    }
    maker.Rod(Arm, 0.032f, 0.022f, -0.036f);
    return maker.Finish("WingArm");
}

/// The hand: the long outer flight feathers fanning from straight down to straight out, longest near the tip, with
/// their coverts and the bone to the tip.
std::shared_ptr<Mesh> HandFeathers(float side) {
    WingMaker maker(side, Wrist);
    constexpr float Lengths[] = {0.5f, 0.56f, 0.62f, 0.67f, 0.7f, 0.7f, 0.64f};
    constexpr int Primaries = std::size(Lengths);
    for (int i = 0; i < Primaries; ++i) {
        const float share = float(i) / float(Primaries - 1);
        maker.Feather(Hand(share) + Vec2(0, -0.015f), -80 + 70 * std::pow(share, 1.1f), Lengths[i], 0.11f,
                      0.004f * float(i), Flight, 5);
    }
    constexpr int Coverts = 5;
    for (int i = 0; i < Coverts; ++i) {
        const float share = float(i) / float(Coverts - 1);
        maker.Feather(Hand(0.8f * share) + Vec2(0, -0.01f), -72 + 45 * share, 0.18f, 0.1f, -0.018f + 0.002f * float(i),
                      Covert, 4);
        maker.Feather(Hand(0.85f * share), -62 + 35 * share, 0.1f, 0.09f, -0.032f + 0.002f * float(i), Marginal, 3);
    }
    maker.Rod(Hand, 0.022f, 0.01f, -0.036f);
    return maker.Finish("WingHand");
}

/// How a wing is held: the arm swept back and beaten up from straight out, the hand likewise from the arm, in degrees,
/// and its size (folded away it has none).
struct WingPose {
    float Sweep = 0, Beat = 0, HandSweep = 0, HandBeat = 0, Size = 1;
};

/// A looping clip of both wings through the poses that `at` gives over its phase, from 0 to 2 pi.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, const std::function<WingPose(float)>& at) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Loop = true;
    constexpr int Keys = 12;
    for (const auto& [side, arm, hand] :
         {std::tuple{-1.0f, "LeftWing", "LeftWingTip"}, std::tuple{1.0f, "RightWing", "RightWingTip"}}) {
        std::vector<std::pair<float, WingPose>> poses;
        for (int key = 0; key <= Keys; ++key) {
            const float share = float(key) / float(Keys);
            poses.emplace_back(length * share, at(2 * Pi * share));
        }
        // One bone's curves at a time: asking for another's may move them.
        BoneCurves& armCurves = clip->Curves(arm);
        for (const auto& [time, pose] : poses) {
            armCurves.Rotation.push_back({time, FromEuler(0, pose.Sweep * side, pose.Beat * side)});
            armCurves.Scale.push_back({time, Vec3(pose.Size)});
        }
        BoneCurves& handCurves = clip->Curves(hand);
        for (const auto& [time, pose] : poses) {
            handCurves.Rotation.push_back({time, FromEuler(0, pose.HandSweep * side, pose.HandBeat * side)});
        }
    }
    return clip;
}

/// Folded, the wings shrink away into the back of his sweater; in flight they beat slowly, the hand trailing the arm
/// through each stroke; sprinting, they sweep back and rise off his back in a V, so that the cape streams out between
/// them.
std::shared_ptr<const AnimatorGraph> WingsGraph() {
    static const std::shared_ptr<const AnimatorGraph> graph = [] {
        auto wings = std::make_shared<AnimatorGraph>();
        wings->AddParameter("Flying", ParameterKind::Bool);
        wings->AddParameter("Sprint", ParameterKind::Bool);
        AnimatorLayer& layer = wings->AddLayer("Base Layer");
        layer.DefaultState = "Folded";
        layer.AddState("Folded", Clip("Folded", 1, [](float) { return WingPose{.Sweep = 60, .Size = 0.01f}; }))
            .AddTransition("Spread")
            .When("Flying")
            .Duration = 0.35f;
        AnimatorState& spread = layer.AddState("Spread", Clip("Spread", 1.6f, [](float phase) {
                                                   return WingPose{.Sweep = 9 + 3 * std::cos(phase),
                                                                   .Beat = 3 - 14 * std::cos(phase),
                                                                   .HandSweep = -2 * std::cos(phase),
                                                                   .HandBeat = 2 - 10 * std::sin(phase)};
                                               }));
        spread.AddTransition("Swept").When("Sprint").Duration = 0.25f;
        spread.AddTransition("Folded").When("Flying", Condition::Test::IsClear).Duration = 0.35f;
        AnimatorState& swept = layer.AddState("Swept", Clip("Swept", 0.6f, [](float phase) {
                                                  return WingPose{.Sweep = 30 + 1.5f * std::sin(phase),
                                                                  .Beat = -40 + 2 * std::sin(phase),
                                                                  .HandBeat = -16 + 3 * std::sin(phase - 1)};
                                              }));
        swept.AddTransition("Spread").When("Sprint", Condition::Test::IsClear).Duration = 0.25f;
        swept.AddTransition("Folded").When("Flying", Condition::Test::IsClear).Duration = 0.35f;
        return wings;
    }();
    return graph;
}

}  // namespace

void AddWings(SceneObject& hero) {
    const Ref<Transform> chest = hero.GetTransform().FindDescendant(People::Bone::Chest);
    if (!chest) return;
    SceneObject& wings = chest->GetObject().AddChild("Wings");
    wings.GetTransform().SetLocalPosition({0, 0.22f, -0.17f});
    static const auto material = [] {
        auto made = Material::Make(Colors::White, "Wings");
        made->DoubleSided = true;
        return made;
    }();
    static const std::shared_ptr<Mesh> arms[] = {ArmFeathers(-1), ArmFeathers(1)};
    static const std::shared_ptr<Mesh> hands[] = {HandFeathers(-1), HandFeathers(1)};
    Game::WingsFly& fly = wings.Add<Game::WingsFly>();
    for (const auto& [name, side] : {std::pair{"LeftWing", -1.0f}, std::pair{"RightWing", 1.0f}}) {
        const int index = side < 0 ? 0 : 1;
        SceneObject& wing = wings.AddChild(name);
        // Each from beside the spine, so that the two never cross.
        wing.GetTransform().SetLocalPosition({0.05f * side, 0, 0});
        wing.GetTransform().SetLocalScale(Vec3(0.01f));
        SceneObject& hand = wing.AddChild(std::string(name) + "Tip");
        hand.GetTransform().SetLocalPosition({Wrist.x * side, Wrist.y, 0});
        for (const auto& [part, shape] : {std::pair{&wing, arms[index]}, std::pair{&hand, hands[index]}}) {
            MeshRenderer& feathers = part->AddChild("Feathers").Add<MeshRenderer>(shape, material);
            feathers.CastShadows = true;
            fly.Feathers.push_back(feathers);
        }
        fly.Wings.push_back(wing.GetTransform());
    }
    Animator& flap = wings.Add<Animator>();
    flap.SetGraph(WingsGraph());
    fly.MainAnimator = hero.Find<Animator>();
    fly.WingsAnimator = flap;
}

}  // namespace Content::Powers
