/*
 * Sets up a click-driven fight between the hero and two kinds of monster, and hands back the
 * hero's transform. The helpers make the parts: animation graphs that are built once and shared, a
 * template for each monster that carries its graph, painted pictures for the bar and the tally,
 * and the navigation mesh. ZombieSample puts them into the scene, with the mesh set before the
 * hero is made and the spawner last, since it needs both templates before its first spawn. During
 * play, damage to the hero reaches his bar through an event, and a small component lifts the limit
 * on his ammunition once he has guns.
 */
#include "content/scenes/CameraKitZombies.h"

#include <fmt/format.h>

#include "content/city/CityLook.h"
#include "content/makers/MeshMaker.h"
#include "content/people/Hero.h"
#include "content/people/Locomotion.h"
#include "content/people/PlayerBody.h"
#include "content/people/Posing.h"
#include "content/people/Rig.h"
#include "content/sounds/OneShotSounds.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/camera/demo/AIController.h"
#include "game/camera/demo/EnemyAI.h"
#include "game/camera/demo/ZombieSample.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/startup/GameManager.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Content::Scenes {

namespace {

using Makers::MeshMaker;
using Kind = ParameterKind;
using Test = Condition::Test;

// WormClip and WormTemplate both build on these two values, so the animated positions match the
// modelled ones: segment i rests 0.45 * i behind the head, which puts the last of the six at
// -2.25.
constexpr int WormSegments = 6;
constexpr float WormSegmentLength = 0.45f;

/// The sample's hero never runs dry: once his guns are in his hands, their reserves are endless.
class EndlessAmmo final : public Component {
    // Looks again each frame until at least one gun hangs below the hero, then changes all it
    // found and switches itself off. A gun added after that frame keeps its own setting.
    void OnFrame() override {
        const std::vector<Ref<Game::Weapons::RangedWeapon>> guns =
            FindAllInChildren<Game::Weapons::RangedWeapon>(Inactive::Include);
        // Returning while still enabled is what makes the search run again on the next frame.
        if (guns.empty()) return;
        for (const Ref<Game::Weapons::RangedWeapon>& gun : guns) gun->IsFiniteAmmo = false;
        SetEnabled(false);
    }
};

/// Idle, walking and running by "Speed", a limp by "Injured", and a fall onto the back by "Die".
std::shared_ptr<const AnimatorGraph> ZombieGraph() {
    // Built on the first call and then shared by every zombie, so nothing that belongs to a single
    // zombie may be stored in it.
    static const std::shared_ptr<const AnimatorGraph> graph = [] {
        const People::LocomotionClips& clips = People::Locomotion();
        auto made = std::make_shared<AnimatorGraph>();
        made->AddParameter("Speed", Kind::Float);
        made->AddParameter("Injured", Kind::Bool);
        made->AddParameter("Die", Kind::Bool);
        // Makes a blend over "Speed" from clips and the speeds at which they play in full. With
        // thresholds 0, 0.5 and 1, a speed of 0.25 lies halfway between the first clip and the
        // second.
        const auto gait = [](std::initializer_list<std::pair<std::shared_ptr<const AnimationClip>, float>> steps) {
            auto tree = std::make_shared<BlendTree>();
            tree->ParameterX = "Speed";
            for (const auto& [clip, threshold] : steps)
                tree->Children.push_back({.Clip = clip, .Threshold = threshold});
            return tree;
        };
        AnimatorLayer& layer = made->AddLayer("Base");
        AnimatorState& walking = layer.AddState("Move", gait({{clips.Idle, 0}, {clips.Walk, 0.5f}, {clips.Run, 1}}));
        // A limping zombie drags along crouched, never faster than a walk.
        AnimatorState& limping =
            layer.AddState("Limp", gait({{clips.CrouchIdle, 0}, {clips.CrouchWalk, 0.5f}, {clips.CrouchWalk, 1}}));
        // The two transitions test the same flag in opposite senses, so a zombie whose "Injured"
        // is cleared goes back to its normal gait.
        walking.AddTransition("Limp").When("Injured").Duration = 0.2f;
        limping.AddTransition("Move").When("Injured", Test::IsClear).Duration = 0.2f;
        // Only the joints set here differ from the standing pose. The hips sink by 0.8 and tip
        // back by 80 degrees, which lays the body down.
        People::Pose lying;
        lying.Hips = {0, -0.8f, -0.4f};
        lying.HipsTurn = {-80, 0, 0};
        lying.Shoulder[0] = lying.Shoulder[1] = {40, 0, 50};
        lying.Knee[0] = {30, 0, 0};
        const People::Pose standing;
        layer.AddState("Dead", People::ClipMaker("ZombieDeath", 0.8f, false).Key(0, standing).Key(0.8f, lying).Make());
        // No transition leads out of "Dead", so a zombie that has fallen stays in that state.
        layer.AddTransitionFromAnyState("Dead").When("Die").Duration = 0.1f;
        return made;
    }();
    return graph;
}

/// A grey-green, ragged body on the person's rig, its own graph, no root motion: the zombie walks itself.
const SceneObject& ZombieTemplate() {
    // The collider, agent and game component sit on the root, while the visible body is a child of
    // its own.
    return Template("Zombie", [](SceneObject& root) {
        root.SetLayer(Layer::Character);
        People::DressModel(root.AddChild("Model"), {.Skin = Color::Hex(0x8fa37c),
                                                    .Hair = Color::Hex(0x3a3a30),
                                                    .Shirt = Color::Hex(0x6b5d4a),
                                                    .Trousers = Color::Hex(0x3b3f35),
                                                    .Shoes = Color::Hex(0x2e2a24)});
        CapsuleCollider& capsule = root.Add<CapsuleCollider>();
        // The root's origin is at the feet: with its centre at 1 and a height of 1.9, the capsule
        // reaches from 0.05 to 1.95 above the ground.
        capsule.SetCenter({0, 1, 0});
        capsule.SetHeight(1.9f);
        capsule.SetRadius(0.32f);
        NavAgent& agent = root.Add<NavAgent>();
        agent.MovesObject = false;
        // Equal to the AgentRadius that Walkway builds the mesh with. Change both together, or
        // paths will keep the wrong distance from obstacles.
        agent.Radius = 0.4f;
        Animator& animator = root.Add<Animator>();
        animator.SetSkeleton(People::RigSkeleton());
        animator.SetGraph(ZombieGraph());
        Game::Zombie& zombie = root.Add<Game::Zombie>();
        zombie.Faction = Factions::Faction::Gang;
        zombie.animator = animator;
        // The offset is measured from the feet and must fall inside the capsule: 1.2 is at chest
        // height here, while the low worm uses 0.4.
        zombie.SetNPCShootVectorOffset({0, 1.2f, 0});
    });
}

/// The worm's segments bob in a wave that runs down the body; faster when it moves, a lunge to attack, a slump when
/// it dies.
std::shared_ptr<AnimationClip> WormClip(std::string name, float length, float wave, float lunge, bool loop) {
    // Writes nine evenly spaced position keys for each segment. In a looping clip the last key is
    // a full turn of the sine after the first, so both have the same height and the loop closes
    // without a jump.
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Loop = loop;
    for (int i = 0; i < WormSegments; ++i) {
        // The curve finds its target by name, so this must stay the same as the child names given
        // in WormTemplate.
        BoneCurves& curves = clip->Curves(fmt::format("Segment{}", i));
        // The keys hold whole positions, not offsets, so each segment's place behind the head has
        // to be written into them again.
        const float along = -WormSegmentLength * float(i);
        for (int k = 0; k <= 8; ++k) {
            const float t = length * float(k) / 8;
            // Each segment lags 0.9 radians behind the one in front, which makes the wave travel
            // from head to tail.
            const float phase = float(k) / 8 * 6.2832f - float(i) * 0.9f;
            // The sine is shifted to run from 0 to 1, so the wave only lifts a segment above its
            // rest height: with a wave of 0.2 the height stays between 0.25 and 0.45.
            float lift = 0.25f + wave * (0.5f + 0.5f * std::sin(phase));
            float forward = along;
            if (lunge > 0) {
                // The reach is nothing at both ends of the clip and greatest at the middle key,
                // and it weakens towards the tail. With a lunge of 0.8 the head gets the full 0.8
                // there, so it rises by 0.64 and moves 0.4 forward, while the last segment gets a
                // sixth of that.
                const float reach = std::sin(float(k) / 8 * 3.1416f) * lunge * float(WormSegments - i) / WormSegments;
                lift += reach * 0.8f;
                forward += reach * 0.5f;
            }
            // A clip that plays once drops the wave and lowers all segments evenly. For "WormDead"
            // the height goes from 0.35 down to 0.12.
            if (!loop) lift = Lerp(0.25f + wave, 0.12f, float(k) / 8);
            curves.Position.push_back({t, {0, lift, forward}});
        }
    }
    return clip;
}

// Unlike the zombie's graph, this one has no speed parameter: each state has a trigger of the same
// name that leads to it from any other state. The looping attack therefore goes on until another
// trigger is fired.
std::shared_ptr<const AnimatorGraph> WormGraph() {
    static const std::shared_ptr<const AnimatorGraph> graph = [] {
        auto made = std::make_shared<AnimatorGraph>();
        AnimatorLayer& layer = made->AddLayer("Base");
        const std::pair<const char*, std::shared_ptr<AnimationClip>> states[] = {
            {"Idle", WormClip("WormIdle", 2, 0.05f, 0, true)},
            {"Move", WormClip("WormMove", 0.7f, 0.2f, 0, true)},
            {"Attack", WormClip("WormAttack", 0.8f, 0.05f, 0.8f, true)},
            {"Dead", WormClip("WormDead", 0.6f, 0.1f, 0, false)},
        };
        // One name serves as parameter, state and condition, so a new row in the table is all that
        // a further state needs.
        for (const auto& [name, clip] : states) {
            made->AddParameter(name, Kind::Trigger);
            layer.AddState(name, clip);
            layer.AddTransitionFromAnyState(name).When(name).Duration = 0.15f;
        }
        return made;
    }();
    return graph;
}

const SceneObject& WormTemplate() {
    return Template("CaveWorm", [](SceneObject& root) {
        root.SetLayer(Layer::Character);
        const City::CityLook look = City::CityLook::Make();
        SceneObject& model = root.AddChild("Model");
        for (int i = 0; i < WormSegments; ++i) {
            // The body tapers from 0.32 at the head to 0.17 at the last segment.
            const float radius = 0.32f - 0.03f * float(i);
            MeshMaker segment;
            // Each box is 1.3 times as long as the spacing, 0.585 against 0.45, so neighbours
            // overlap and the body shows no gaps while it bends.
            segment.BevelBox(Bounds::Around(Vec3(0), Vec3(radius * 2, radius * 1.6f, WormSegmentLength * 1.3f)),
                             radius * 0.6f, i % 2 ? Color::Hex(0x8c5a3c) : Color::Hex(0x7a4b31));
            if (i == 0) {
                // The eyes are centred a little beyond the front face of the head, so that they
                // stand out from it.
                segment.Box(Bounds::Around({-0.12f, 0.12f, radius}, Vec3(0.07f)), Color::Hex(0xf2e85c));
                segment.Box(Bounds::Around({0.12f, 0.12f, radius}, Vec3(0.07f)), Color::Hex(0xf2e85c));
            }
            model.AddChild(fmt::format("Segment{}", i), {0, 0.25f, -WormSegmentLength * float(i)})
                .Add<MeshRenderer>(segment.Finish(fmt::format("WormSegment{}", i)), look.Plain);
        }
        // The capsule lies along the body, from 0.4 in front of the root to 2.4 behind it and from
        // the ground up to 0.6. It stays still while the segments bob.
        CapsuleCollider& capsule = root.Add<CapsuleCollider>();
        capsule.SetDirection(CapsuleAxis::Z);
        capsule.SetCenter({0, 0.3f, -1});
        capsule.SetHeight(2.8f);
        capsule.SetRadius(0.3f);
        NavAgent& agent = root.Add<NavAgent>();
        agent.MovesObject = false;
        agent.Radius = 0.5f;
        // The animator sits on the model and not on the root, because the segments its clips move
        // are direct children of the model.
        model.Add<Animator>().SetGraph(WormGraph());
        Game::CaveWorm& worm = root.Add<Game::CaveWorm>();
        worm.Faction = Factions::Faction::Gang;
        worm.SetNPCShootVectorOffset({0, 0.4f, 0});
    });
}

/// A bar picture: a rounded frame, filled or dark.
std::shared_ptr<Texture> BarPicture(Color fill) {
    // Both bar pictures come from here and so have the same size and border, which lets the full
    // one and the empty one line up.
    constexpr int width = 25, height = 100;
    std::vector<std::uint8_t> pixels(std::size_t(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            const Color c = edge ? Color::Hex(0x101010) : fill;
            // Pixels are stored row by row with four bytes each, in the order red, green, blue,
            // alpha.
            const std::size_t at = std::size_t((y * width + x) * 4);
            pixels[at] = std::uint8_t(c.R * 255);
            pixels[at + 1] = std::uint8_t(c.G * 255);
            pixels[at + 2] = std::uint8_t(c.B * 255);
            pixels[at + 3] = 230;
        }
    }
    return Texture::FromPixels(width, height, std::move(pixels));
}

/// The tally's panel: a worm by the upper count and a zombie's head by the lower one.
std::shared_ptr<Texture> TallyPicture() {
    constexpr int width = 96, height = 160;
    std::vector<std::uint8_t> pixels(std::size_t(width * height * 4));
    // Overwrites the pixel instead of blending with it, so of several shapes that cover the same
    // point the one drawn last is seen.
    const auto put = [&](int x, int y, Color c, float alpha) {
        const std::size_t at = std::size_t((y * width + x) * 4);
        pixels[at] = std::uint8_t(c.R * 255);
        pixels[at + 1] = std::uint8_t(c.G * 255);
        pixels[at + 2] = std::uint8_t(c.B * 255);
        pixels[at + 3] = std::uint8_t(alpha * 255);
    };
    // Rows run upwards.
    const Vec2 worm{28, 117}, head{28, 43};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distances are measured from the middle of the pixel, which keeps the shapes
            // symmetrical.
            const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            put(x, y, Color::Hex(0x16202a), 0.78f);
            // Three humps of a worm.
            for (int i = 0; i < 3; ++i) {
                // The middle hump is centred at (28, 117) and the outer two are 11 to each side
                // and 4 higher, at (17, 121) and (39, 121).
                const Vec2 c = worm + Vec2(float(i - 1) * 11, std::abs(float(i - 1)) * 4);
                if (Length((p - c) / Vec2(7, 6)) < 1)
                    put(x, y, i == 1 ? Color::Hex(0x8c5a3c) : Color::Hex(0x7a4b31), 1);
            }
            if (Length(p - head) < 14) put(x, y, Color::Hex(0x8fa37c), 1);
            // The eyes and then the mouth are drawn after the head, because they lie on top of it.
            if (Length(p - head - Vec2(-5, 3)) < 2.5f || Length(p - head - Vec2(5, 3)) < 2.5f)
                put(x, y, Color::Hex(0xb8241c), 1);
            if (std::abs(p.y - head.y + 6) < 1.5f && std::abs(p.x - head.x) < 6) put(x, y, Color::Hex(0x2e2a24), 1);
        }
    }
    return Texture::FromPixels(width, height, std::move(pixels));
}

// Builds the walkable area and makes it the mesh that navigation uses. The floor ends one metre
// inside the plaza's edge: a plaza of 60 gives a floor from -29 to 29 on both axes.
void Walkway(float plazaSize) {
    NavGeometry geometry;
    const float half = plazaSize / 2 - 1;
    geometry.AddFloor({{-half, -half}, {half, half}}, 0);
    // The stand and the containers are in the way.
    geometry.AddBox({{7.2f, 0, 5.2f}, {8.8f, 0.7f, 6.8f}});
    // These boxes are typed in by hand and not read from the scene, so if the containers or the
    // stand move, the numbers here must follow. The stand's box is centred on x 8 and z 6, the
    // same as ShowcasePosition.
    geometry.AddBox({{-20, 0, 20.75f}, {6, 5.2f, 23.25f}});
    NavMeshSettings settings;
    settings.CellSize = 0.3f;
    settings.AgentRadius = 0.4f;
    Navigation::SetMesh(NavMesh::Build(geometry, settings));
}

}  // namespace

// The plaza's size is used for the navigation mesh alone; neither the ground nor a camera is made
// here.
Transform& ZombieSample(float plazaSize) {
    // What the hero's body and guns need of a game scene: its manager, the pools and the one-shot sounds.
    SceneObject::Create("GameManager").Add<Game::GameManager>();
    SceneObject::Create("PoolManager").Add<Game::PoolManager>();
    Sounds::AddPointSounds();
    Walkway(plazaSize);
    SceneObject::Create("PlayerManager").Add<Game::PlayerManager>();
    SceneObject& hero = Instantiate(People::HeroTemplate(), {.Position = Vec3(0, 0.05f, 0), .Rotation = NoRotation});
    People::MakePlayer(hero);
    // The clicks drive this body through its motor in place of the player's own step loop.
    Game::Player& player = *hero.Find<Game::Player>();
    // Only the component is switched off. Its health and its damage event are still used for the
    // bar below.
    player.SetEnabled(false);
    hero.Add<Game::AIController>();
    hero.Add<EndlessAmmo>();

    // How the guns find what they hit: characters are aimed at, and shots stop at anything solid.
    Game::Weapons::TargetManager& aiming = SceneObject::Create("TargetManager").Add<Game::Weapons::TargetManager>();
    // Both monster templates put their root on Layer::Character, so that layer has to be in this
    // mask and in the shooting mask for the guns to work on them.
    aiming.AimingLayerMask = {Layer::Character};
    aiming.HumanoidWeaponHoldPosition = {0, 1.35f, 0};
    aiming.ShootingLayerMask = {Layer::Default, Layer::Terrain, Layer::SimpleStaticObject, Layer::Character};

    SceneObject& sample = SceneObject::Create("ZombieSample");
    Game::HealthBar& bar = sample.Add<Game::HealthBar>();
    bar.HealthBarFull = BarPicture(Color::Hex(0xc0392b));
    bar.HealthBarEmpty = BarPicture(Color::Hex(0x2b2b2b));
    // The handler ignores the amount of damage and reads the health that is left: 150 of 200 shows
    // as 75. A maximum of zero gives an empty bar instead of a division by zero. The bar changes
    // when damage is reported, not on every frame.
    player.DamageEvent.Add(
        &bar, [bar = Ref<Game::HealthBar>(bar), hurt = Ref<Game::Player>(player)](float, const Ref<Game::HitEntity>&) {
            // The bar shows hundredths of the hero's full health, whatever his upgrades made of it.
            bar->SetHealth(hurt->Health.Max > 0 ? hurt->Health.Current / hurt->Health.Max * 100 : 0);
        });
    Game::ZombieHUD& hud = sample.Add<Game::ZombieHUD>();
    hud.HUD = TallyPicture();
    SceneObject& spawnPoint = SceneObject::Create("ZombieSpawner");
    spawnPoint.GetTransform().SetPosition(ZombieSpawnPoint);
    Game::ZombieSpawner& spawner = spawnPoint.Add<Game::ZombieSpawner>();
    // The spawner keeps pointers to the templates and makes copies from them, so both must be set
    // before the calls below.
    spawner.ZombiePrefab = &ZombieTemplate();
    spawner.WormPrefab = &WormTemplate();
    // The first three monsters start about 15.6, 18.4 and 20 metres from the hero, who stands at
    // the origin.
    spawner.SpawnZombieAt({-12, 0, 10});
    spawner.SpawnZombieAt({14, 0, -12});
    spawner.SpawnWormAt({16, 0, 12});
    return hero.GetTransform();
}

}  // namespace Content::Scenes
