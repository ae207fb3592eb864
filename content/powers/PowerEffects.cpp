/*
 * Makes what the five powers look and sound like: two beams that stay on the hero, three thrown
 * bodies, and the marks they leave on a fallen victim. PowerEffectTemplates and
 * AddPowerSpawnPoints return arrays in one shared order (laser, flame, net, balloon, bubble), so
 * an index picks both an effect and the place it starts from. Small builders for materials,
 * voices, sprays and thrown bodies are combined by the template functions, which add the game
 * components that do the damage. AddPowerMarks stands apart: it works on a ragdoll and leaves its
 * marks switched off for EffectDifferentiator to choose from.
 */
#include "content/powers/PowerEffects.h"

#include <cmath>

#include "content/makers/MeshMaker.h"
#include "content/people/Rig.h"
#include "content/powers/PowerSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/powers/EffectDifferentiator.h"
#include "game/weapons/powers/PowerGuidedMove.h"
#include "game/weapons/powers/PowerWeapons.h"
#include "game/weapons/visuals/MotionHelpers.h"

namespace Content::Powers {
namespace {

using namespace Game::Weapons;
using Makers::MeshMaker;

/// What the beams stop at and burn: the ground, walls, furniture, people, loose bodies and vehicles.
constexpr LayerMask BeamStops{
    Layer::Default,      Layer::Terrain,   Layer::SimpleStaticObject, Layer::ComplexStaticObject,
    Layer::SmallDynamic, Layer::Character, Layer::BigDynamic};

namespace Tone {
constexpr Color Laser = Color::Hex(0xff3b2f);
constexpr Color LaserCore = Color::Hex(0xffe0d0);
constexpr Color Flame = Color::Hex(0xffb347);
constexpr Color Web = Color::Hex(0xf2f2ee);
constexpr Color Balloon = Color::Hex(0xe8344e);
constexpr Color Bubble = Color::Hex(0x8fd8ff);
}  // namespace Tone

/// Its own colour, bright in sunlight and in shadow alike, casting nothing.
std::shared_ptr<Material> Glow(const char* name) {
    auto material = Material::Make(Colors::White, name);
    material->Shade = Shading::Unlit;
    material->CastsShadows = false;
    return material;
}

// The alpha argument replaces the one in the colour, so one tone serves at several strengths, such
// as 0.5 for the thrown bubble and 0.45 for the one round a victim. Both sides are drawn so that
// the far wall shows through the near one.
std::shared_ptr<Material> Clear(Color color, const char* name, float alpha) {
    auto material = Material::Make(Color{color.R, color.G, color.B, alpha}, name);
    material->Blend = BlendMode::Transparent;
    material->CastsShadows = false;
    material->DoubleSided = true;
    return material;
}

/// A looping voice on the effect, heard in the street round it.
void Voice(SceneObject& root, const AudioClip& clip, bool loop) {
    AudioSource& voice = root.Add<AudioSource>();
    voice.SetClip(clip);
    voice.SetPositional(true);
    voice.SetDistances(3, 60);
    voice.SetLoops(loop);
    // Nothing here calls play: the sound starts when its object is enabled. Burst relies on this
    // to stay silent until its holder is switched on.
    voice.SetPlaysOnEnable(true);
}

ParticleSystem& Particles(SceneObject& parent, std::string name, Vec3 at = Vec3(0), Quat turn = NoRotation) {
    return parent.AddChild(std::move(name), at, turn).Add<ParticleSystem>();
}

// ---- Beams

void Sparks(SceneObject& hit) {
    ParticleSystem& sparks = Particles(hit, "Sparks");
    // Both systems under the hit point wait to be started, unlike the eye glow, which runs as soon
    // as the beam exists. Otherwise sparks would fly before the beam had touched anything.
    sparks.PlayOnEnable = false;
    sparks.Lifetime = {0.15f, 0.35f};
    sparks.Speed = {2, 5};
    sparks.Size = {0.05f, 0.1f};
    sparks.Rate = 80;
    sparks.ConeAngle = 70;
    sparks.GravityScale = 0.6f;
    sparks.StartColor = Color::Hex(0xffd27a);
    sparks.ColorOverLife = {{0, Colors::White}, {1, Color{1, 0.3f, 0.1f, 0}}};
    ParticleSystem& smoke = Particles(hit, "Smoke");
    smoke.PlayOnEnable = false;
    smoke.Lifetime = {0.6f, 1.1f};
    smoke.Speed = {0.3f, 0.8f};
    smoke.Size = {0.2f, 0.35f};
    smoke.Rate = 14;
    // Negative gravity makes the smoke drift upwards, while the sparks above fall at 0.6 of normal
    // weight.
    smoke.GravityScale = -0.08f;
    smoke.StartColor = Color::Hex(0x3a3a3a, 0.6f);
    smoke.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    smoke.SizeOverLife = {{0, 0.6f}, {1, 2}};
}

const SceneObject& LaserTemplate() {
    return Template("LaserEyes", [](SceneObject& root) {
        LineRenderer& line = root.Add<LineRenderer>();
        line.SharedMaterial = Glow("LaserBeam");
        line.StartWidth = 0.09f;
        line.EndWidth = 0.16f;
        line.StartColor = Tone::LaserCore;
        line.EndColor = Tone::Laser;
        ParticleSystem& glow = Particles(root, "EyeGlow");
        glow.Lifetime = {0.08f, 0.14f};
        glow.Speed = {0, 0.2f};
        glow.Size = {0.12f, 0.2f};
        glow.Rate = 60;
        // Local space carries the glow along with the eyes; in world space it would trail behind
        // when the head moves.
        glow.Space = ParticleSpace::Local;
        glow.StartColor = Tone::Laser;
        SceneObject& hit = root.AddChild("HitEffect");
        Sparks(hit);
        Voice(root, Sounds().LaserHum, true);
        LaserBeam& beam = root.Add<LaserBeam>();
        beam.Laser = line;
        beam.HitEffect = hit;
        beam.layer = BeamStops;
        // The same 40 metres as AimedAtCrosshair::Reach, so change the two together: the aim ray
        // looks for a target about as far off as the beam can burn.
        beam.MaxLength = 40;
        beam.Damage = 0.8f;  // a frame: about fifty a second
        beam.SoundHit = Sounds().LaserSizzle;
        beam.WeaponNameInList = Shop::WeaponNameList::Ability;
    });
}

const SceneObject& FlameTemplate() {
    return Template("FlameBreath", [](SceneObject& root) {
        ParticleSystem& fire = Particles(root, "Fire");
        fire.Lifetime = {0.45f, 0.7f};
        // With lifetimes of 0.45 to 0.7 seconds, particles travel about 3.6 to 7.7 metres, which
        // brackets the MaxLength of 6.5 that the flame controller is given. Changing speed,
        // lifetime or MaxLength alone makes the visible flame and its reach disagree.
        fire.Speed = {8, 11};
        fire.Size = {0.25f, 0.5f};
        fire.Rate = 140;
        // Room to spare: 140 a second living at most 0.7 seconds is about 98 at once.
        fire.MaxParticles = 300;
        fire.ConeAngle = 9;
        fire.GravityScale = -0.15f;
        fire.StartColor = Color::Hex(0xfff1b5);
        fire.ColorOverLife = {
            {0, Colors::White}, {0.35f, Tone::Flame}, {0.7f, Color::Hex(0xd23b12)}, {1, Color{0.2f, 0.1f, 0.1f, 0}}};
        fire.SizeOverLife = {{0, 0.4f}, {1, 2.6f}};
        Voice(root, Sounds().FlameRoar, true);
        FlameController& flame = root.Add<FlameController>();
        flame.layer = BeamStops;
        flame.MaxLength = 6.5f;
        flame.Damage = 0.7f;
        flame.SoundHit = Sounds().FlameScorch;
        flame.WeaponNameInList = Shop::WeaponNameList::Ability;
    });
}

// ---- Throws

/// A square net across x and y, `size` wide, with `cells` meshes a side.
std::shared_ptr<Mesh> NetMesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshMaker m;
        constexpr float size = 0.9f, cord = 0.01f;
        constexpr int cells = 6;
        // The bound is inclusive because six meshes need seven cords each way: they run from -0.45
        // to 0.45 in steps of 0.15, with one on each edge.
        for (int i = 0; i <= cells; ++i) {
            const float at = -size / 2 + size * static_cast<float>(i) / cells;
            m.Box({{at - cord, -size / 2, -cord}, {at + cord, size / 2, cord}}, Tone::Web);
            m.Box({{-size / 2, at - cord, -cord}, {size / 2, at + cord, cord}}, Tone::Web);
        }
        return m.Finish("Net");
    }();
    return mesh;
}

/// A net drawn tight round a body lying on its back: bands and cords about the length of the body.
std::shared_ptr<Mesh> WrapMesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshMaker m;
        // Lathe turns its rings about y, so this quarter turn about x lays that axis along z, the
        // length of the body. The six bands then start at z = -0.75, -0.45 and so on up to 0.75.
        m.Transform = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
        for (int band = 0; band < 6; ++band) {
            const float y = -0.75f + 0.3f * static_cast<float>(band);
            const Makers::Ring ring[] = {{0.3f, y}, {0.3f, y + 0.03f}};
            m.Lathe(Vec3(0), ring, 12, Tone::Web);
        }
        // The cords are already written along z, so the turn has to be undone first or they would
        // stand across the bands. Eight of them sit 45 degrees apart at the bands' radius of 0.3
        // and reach from -0.8 to 0.8, just past the outermost bands.
        m.Transform = Mat4(1);
        for (int cord = 0; cord < 8; ++cord) {
            const float angle = static_cast<float>(cord) * 3.14159265f / 4;
            const Vec3 at(std::cos(angle) * 0.3f, std::sin(angle) * 0.3f, 0);
            m.Box({at - Vec3(0.015f, 0.015f, 0.8f), at + Vec3(0.015f, 0.015f, 0.8f)}, Tone::Web);
        }
        return m.Finish("NetWrap");
    }();
    return mesh;
}

std::shared_ptr<Mesh> BalloonMesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshMaker m;
        // The origin is the foot of the string. The string ends at 0.42 and the balloon's
        // underside is at 0.8 - 0.42 = 0.38, so they overlap by 0.04 and leave no gap.
        m.Blob({0, 0.8f, 0}, 0.32f, 0.42f, Tone::Balloon, 12, 8);
        m.Box({{-0.005f, 0, -0.005f}, {0.005f, 0.42f, 0.005f}}, Colors::White);  // the string
        return m.Finish("Balloon");
    }();
    return mesh;
}

// Makes a new mesh on each call because the radius differs; both callers keep theirs in a static.
// The mesh is white so that the tint comes from the Clear material alone.
std::shared_ptr<Mesh> BubbleMesh(float radius) {
    MeshMaker m;
    m.Blob(Vec3(0), radius, radius, Colors::White, 16, 10);
    return m.Finish("Bubble");
}

/// A throw's body: it flies by its mover, not by physics, and notices what it meets with a trigger. The body is
/// kinematic so that the trigger meets walls and the ground as well as people.
void ThrownBody(SceneObject& root, float radius) {
    root.SetLayer(Layer::ThrownPowers);
    RigidBody& body = root.Add<RigidBody>();
    body.SetKinematic(true);
    body.SetUsesGravity(false);
    SphereCollider& trigger = root.Add<SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(radius);
    PowerGuidedMove& mover = root.Add<PowerGuidedMove>();
    mover.speed = 3;
    mover.Offset = {0, 1, 0};
}

/// One puff of small bits flung every way at once, fading out as they fall, with its sound.
ParticleSystem& Spray(SceneObject& on, int count, Vec2 lifetime, Vec2 speed, Vec2 size, float gravity, Color color,
                      const AudioClip& sound) {
    ParticleSystem& bits = on.Add<ParticleSystem>();
    bits.Looping = false;
    // With no steady rate, the bits all come from the single burst at time zero, and a cone of 180
    // degrees sends them in every direction. The system and its voice sit on the object itself, so
    // enabling that one object sets off both.
    bits.Rate = 0;
    bits.Duration = 0.2f;
    bits.Bursts = {{0, count}};
    bits.Lifetime = lifetime;
    bits.Speed = speed;
    bits.Size = size;
    bits.ConeAngle = 180;
    bits.GravityScale = gravity;
    bits.StartColor = color;
    bits.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    Voice(on, sound, false);
    return bits;
}

/// Bits of a throw bursting against a wall, with its sound.
const SceneObject& BreakTemplate(const char* name, Color color, const AudioClip& sound) {
    // The lambda captures the arguments by reference, so it may only run while this call lasts.
    return Template(name, [&](SceneObject& root) {
        Spray(root, 30, {0.3f, 0.7f}, {1.5f, 4}, {0.05f, 0.12f}, 0.5f, color, sound);
    });
}

template <class Power>
Power& Thrown(SceneObject& root, const AudioClip& throwSound, const AudioClip& hitSound, const SceneObject& breaks) {
    // The throw sound plays from the flying body as soon as it is enabled, while the hit sound is
    // only handed to the controller. The address of breaks is taken, so callers pass a template
    // and never a local object.
    Voice(root, throwSound, false);
    Power& power = root.Add<Power>();
    power.BreakEffect = &breaks;
    power.Damage = 200;  // enough to bring anybody down
    power.SoundHit = hitSound;
    power.WeaponNameInList = Shop::WeaponNameList::Ability;
    return power;
}

const SceneObject& WebTemplate() {
    return Template("WebNet", [](SceneObject& root) {
        SceneObject& drawn = root.AddChild("Net");
        drawn.Add<MeshRenderer>(NetMesh(), Material::Make(Colors::White, "Web"));
        // The spin is on the drawn child, which leaves the root's own rotation to the mover.
        drawn.Add<Game::Pemmick_rotate>().rotate_z = 240;
        ThrownBody(root, 0.3f);
        // Two different classes share the name NetThrowController, one in Game::Weapons and one in
        // Game, and the net carries both. Keep them fully qualified, since the using directive
        // above also brings in the Weapons one.
        Thrown<Game::Weapons::NetThrowController>(root, Sounds().NetThwip, Sounds().NetWrap,
                                                  BreakTemplate("WebBreak", Tone::Web, Sounds().NetWrap));
        root.Add<Game::NetThrowController>().layer = {Layer::ThrownPowers};
    });
}

const SceneObject& BalloonTemplate() {
    return Template("Balloon", [](SceneObject& root) {
        // Lowered by 0.6 because the mesh starts at the foot of its string: the balloon's centre
        // comes to 0.2 above the root, within the trigger's radius of 0.3, and the string hangs
        // below.
        SceneObject& drawn = root.AddChild("Balloon", {0, -0.6f, 0});
        drawn.Add<MeshRenderer>(BalloonMesh(), Material::Make(Colors::White, "Balloon"));
        ThrownBody(root, 0.3f);
        Thrown<BallonThrowController>(root, Sounds().BalloonSqueak, Sounds().BalloonTie,
                                      BreakTemplate("BalloonBreak", Tone::Balloon, Sounds().Pop));
    });
}

const SceneObject& BubbleTemplate() {
    return Template("Bubble", [](SceneObject& root) {
        static const std::shared_ptr<Mesh> mesh = BubbleMesh(0.35f);
        root.AddChild("Bubble").Add<MeshRenderer>(mesh, Clear(Tone::Bubble, "Bubble", 0.5f));
        ThrownBody(root, 0.3f);
        Thrown<BubbleThrowController>(root, Sounds().BubbleBlow, Sounds().BubbleGulp,
                                      BreakTemplate("BubbleBreak", Tone::Bubble, Sounds().Pop));
    });
}

// ---- Marks on the victim

ParticleSystem& Scorch(SceneObject& marks) {
    // The turn of -90 degrees about x points the z axis along y, so the smoke leaves upwards from
    // the marks, over a radius of 0.4 and not from a single point.
    ParticleSystem& smoke = Particles(marks, "Scorched", Vec3(0), FromEuler(-90, 0, 0));
    smoke.Lifetime = {1, 1.8f};
    smoke.Speed = {0.4f, 1};
    smoke.Size = {0.3f, 0.5f};
    smoke.Rate = 12;
    smoke.Radius = 0.4f;
    smoke.GravityScale = -0.05f;
    smoke.StartColor = Color::Hex(0x2d2d2d, 0.55f);
    smoke.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    smoke.SizeOverLife = {{0, 0.8f}, {1, 2.5f}};
    return smoke;
}

SceneObject& Rising(SceneObject& marks, std::string name, Vec3 at, float metresPerSecond) {
    SceneObject& effect = marks.AddChild(std::move(name), at);
    Game::Turn_Move& rise = effect.Add<Game::Turn_Move>();
    // Movement follows the world's axes, so the balloon or bubble goes straight up however the
    // ragdoll's hips have come to lie.
    rise.World = true;
    rise.MoveY = metresPerSecond;
    rise.TurnY = 40;
    return effect;
}

ParticleSystem& Burst(SceneObject& marks) {
    SceneObject& holder = marks.AddChild("Burst");
    ParticleSystem& drops =
        Spray(holder, 40, {0.3f, 0.6f}, {1.5f, 3.5f}, {0.06f, 0.12f}, 0.4f, Tone::Bubble, Sounds().Pop);
    // Switched off only after it is complete. Enabling the holder later releases the drops and the
    // pop together.
    holder.SetActive(false);
    return drops;
}

/// Keeps a beam's point on the hero turned to what the crosshair covers, so that the laser and the flame go where the
/// player aims and follow the aim while they last.
class AimedAtCrosshair final : public Component {
public:
    static constexpr float Reach = 40;  ///< Metres of the aim ray; beyond, the point looks at its end.

private:
    void OnFrame() override {
        const Ref<Game::Weapons::TargetManager> aim = Game::Weapons::TargetManager::instance;
        // Without a target manager or a camera, the point keeps the rotation it had.
        if (!aim || !aim->Camera) return;
        const Ray ray = aim->Camera->ScreenPointToRay(Vec2(aim->CurrCrosshairPosition()));
        Transform& point = GetTransform();
        // What lies between the camera and the hero, the hero himself among it, is not aimed at.
        const float behind = Dot(point.Position() - ray.Origin, ray.Direction) + 0.5f;
        // The end to look at when nothing is hit. With the point 5 metres along the ray from the
        // camera, behind is 5.5 and the ray ends at 45.5.
        Vec3 end = ray.Origin + ray.Direction * (behind + Reach);
        // The first hit that passes the tests ends the loop, so this depends on RaycastAll giving
        // its hits from near to far. Triggers are passed over, and so is anything tagged as the
        // player that lies beyond the margin.
        for (const RaycastHit& hit : Physics::RaycastAll(ray.Origin, ray.Direction, behind + Reach)) {
            if (hit.Distance < behind || hit.Collider->IsTrigger()) continue;
            if (hit.Collider->GetObject().HasTag(Game::Tags::Player)) continue;
            end = hit.Point;
            break;
        }
        const Vec3 along = end - point.Position();
        // Within a centimetre of the end there is no dependable direction, and normalising a zero
        // vector would spoil the rotation, so the old one stays.
        if (LengthSquared(along) > 1e-4f) point.SetRotation(LookRotation(Normalized(along)));
    }
};

}  // namespace

std::array<Ref<const SceneObject>, 5> PowerEffectTemplates() {
    return {&LaserTemplate(), &FlameTemplate(), &WebTemplate(), &BalloonTemplate(), &BubbleTemplate()};
}

std::array<Ref<Transform>, 5> AddPowerSpawnPoints(SceneObject& hero) {
    const Ref<Transform> head = hero.GetTransform().FindDescendant(People::Bone::Head);
    // Without a head bone, both points hang on the hero's root with the same small offsets.
    Transform& eyes = (head ? head->GetObject() : hero).AddChild("LaserPoint", {0, 0.09f, 0.1f}).GetTransform();
    Transform& mouth = (head ? head->GetObject() : hero).AddChild("FlamePoint", {0, 0.02f, 0.12f}).GetTransform();
    eyes.GetObject().Add<AimedAtCrosshair>();
    mouth.GetObject().Add<AimedAtCrosshair>();
    // Where the throwing hand lets go, clear of his own body, which would stop the throw at once.
    Transform& grip = hero.AddChild("ThrowPoint", {0.3f, 1.45f, 0.9f}).GetTransform();
    // The three throws share one point. It has no AimedAtCrosshair, so it simply faces as the hero
    // does.
    return {eyes, mouth, grip, grip, grip};
}

void AddPowerMarks(SceneObject& ragdoll) {
    const Ref<Transform> hips = ragdoll.GetTransform().FindChild(People::HipsPath);
    // Hung on the hips so that the marks go where the body falls; a ragdoll without that path
    // carries them on its root.
    SceneObject& marks = (hips ? hips->GetObject() : ragdoll).AddChild("PowerMarks");
    EffectDifferentiator& selector = marks.Add<EffectDifferentiator>();
    SceneObject& scorched = Scorch(marks).GetObject();
    scorched.SetActive(false);
    SceneObject& net = marks.AddChild("NetWrap");
    net.Add<MeshRenderer>(WrapMesh(), Material::Make(Colors::White, "Web"));
    selector.BallonStartPos = {0, 0.4f, 0};
    // Placed with the same vector the selector holds as its start position, so the two cannot
    // differ.
    SceneObject& balloon = Rising(marks, "Balloon", selector.BallonStartPos, 0.8f);
    balloon.AddChild("Drawn").Add<MeshRenderer>(BalloonMesh(), Material::Make(Colors::White, "Balloon"));
    selector.BubbleStartPos = {0, 0.1f, 0};
    SceneObject& bubble = Rising(marks, "Bubble", selector.BubbleStartPos, 0.15f);
    // At a radius of 0.95 the bubble is 1.9 metres across, enough to close round a curled body,
    // whereas the thrown one has a radius of 0.35.
    static const std::shared_ptr<Mesh> bubbleMesh = BubbleMesh(0.95f);
    bubble.AddChild("Drawn").Add<MeshRenderer>(bubbleMesh, Clear(Tone::Bubble, "Bubble", 0.45f));
    for (SceneObject* effect : {&net, &balloon, &bubble}) effect->SetActive(false);
    // The order is scorched, net, balloon, bubble: one smoke mark comes before the three throws,
    // so these positions do not match the five slots of PowerEffectTemplates. The burst is kept
    // apart in DisableEffects.
    selector.effects = {scorched, net, balloon, bubble};
    selector.DisableEffects = {Burst(marks).GetObject()};
}

}  // namespace Content::Powers
