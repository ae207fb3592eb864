// Pictures of the hero's abilities and power weapons in the street: the ability buttons, the kick, rockets, the five
// powers and what they leave on a man, the fire eyes, the combo meter and the second body.
#include "content/makers/MeshMaker.h"
#include "content/npc/NpcTemplates.h"
#include "content/people/Hero.h"
#include "content/people/Outfits.h"
#include "content/ui/ControlPanels.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Somebody who only takes hits and stands still.
class Target final : public Game::HitEntity {};

Game::Player& Hero() {
    return *Game::PlayerManager::Instance()->Player;
}

Vec3 Ahead(float metres) {
    const Transform& hero = Hero().GetTransform();
    return hero.Position() + Normalized(Flat(hero.Forward())) * metres;
}

/// Screen points of the 1280 x 720 picture, from canvas units of the bottom right corner at 1080 high.
Vec2 FromBottomRight(Vec2 units) {
    return Vec2(1280, 0) + units * (720.0f / 1080);
}

void Give(const std::string& path) {
    Game::Items::GameItem& item = *FindObject("Items/" + path)->Find<Game::Items::GameItem>();
    Game::Shop::ShopManager& shop = *Game::Shop::ShopManager::Instance();
    shop.Give(item, true);
    if (item.Type == Game::Items::ItemsTypes::Ability) shop.Equip(item, true);
}

SceneObject& Citizen(Vec3 at, int /*kind*/) {
    return Game::PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), at,
                                                     LookRotation(Hero().GetTransform().Position() - at));
}

void Hold(Harness::Stage& stage, Vec2 at, double seconds) {
    Harness::Fingers fingers(stage);
    fingers.Touch(0, at);
    stage.AdvanceSeconds(seconds);
    fingers.Release(0);
}

/// An ability's button, pressed where it shows: they sit in either bottom corner.
void Press(Harness::Stage& stage, std::string_view name) {
    const Ref<SceneObject> button = FindObject("Controls/Character/OnGroundControls/Abilities/" + std::string(name));
    if (!button) throw std::logic_error("No button " + std::string(name));
    Hold(stage, CanvasRect::Of(*button)->ScreenRect().Center(), 0.1);
}

void DrawWeapon(Harness::Stage& stage, std::string_view name) {
    Harness::Fingers fingers(stage);
    for (int tap = 0; tap < 12 && Hero().WeaponHolder()->CurrentWeapon()->WeaponName != name; ++tap) {
        fingers.TapKey(Key::Tab);
    }
    stage.AdvanceSeconds(0.6);
}

/// The three ability slots in use and the passive ones, with the kick's button up for a car beside him.
void AbilityButtons(Harness::Stage& stage) {
    Hero().Immortal = true;  // the police come after a while, and every picture wants him on his feet
    for (const char* ability : {"Super Kick", "Laser Eyes", "Web Net", "Wall Climbing"})
        Give("Abilities/" + std::string(ability));
    FindObject("ParkedCar")
        ->GetTransform()
        .SetPose(Ahead(2.6f) + Vec3(0, 0.3f, 0), LookRotation(Hero().GetTransform().Right()));
    stage.AdvanceSeconds(1);
}

void TheKickLands(Harness::Stage& stage) {
    Press(stage, "SuperKick");
    stage.AdvanceSeconds(0.4);
}

void KickingACar(Harness::Stage& stage) {
    stage.AdvanceSeconds(0.35);
}

void RocketIntoACrowd(Harness::Stage& stage) {
    Give("Ammunition/Rockets");
    Give("Ammunition/Rockets");
    Give("Weapons/Rocket Launcher");
    // Clear of the cash machine, which a rocket leaving the tube beside it would strike.
    Hero().GetTransform().SetPosition(Ahead(8));
    DrawWeapon(stage, "RocketLauncher");
    const Ray ray = Game::Weapons::TargetManager::Instance()->GetCameraScreenPointToRay();
    const Vec3 across = Normalized(Flat(ray.Direction));
    // Shoulder to shoulder, with no gap for the rocket to slip through.
    for (int i = 0; i < 4; ++i) {
        Vec3 at = ray.Origin + across * 18.0f + Cross(Axis::Up, across) * (float(i) - 1.5f) * 0.75f;
        at.y = Hero().GetTransform().Position().y;
        Citizen(at, i);
    }
    stage.AdvanceSeconds(0.4);
    Hold(stage, FromBottomRight(Content::Interface::FireZoneCentre), 0.3);
    stage.AdvanceSeconds(0.05);
}

void TheBlastThrowsThem(Harness::Stage& stage) {
    stage.AdvanceSeconds(0.55);
}

/// The power bought and equipped, then worked from its own button: a beam at what the crosshair covers, a throw at
/// the nearest person.
void Unleash(Harness::Stage& stage, int power) {
    static constexpr const char* Items[] = {"Laser Eyes", "Flame Breath", "Web Net", "Balloon", "Bubble"};
    static constexpr const char* Buttons[] = {"Laser", "Flame", "Webthrow", "Ballonthrow", "Bubblethrow"};
    // Equipping again what is in a slot takes it out: only a power not on the panel yet is equipped.
    const Ref<SceneObject> shown =
        FindObject("Controls/Character/OnGroundControls/Abilities/" + std::string(Buttons[power]), Inactive::Include);
    if (!shown || !shown->IsSwitchedOn()) Give("Abilities/" + std::string(Items[power]));
    stage.AdvanceSeconds(0.1);
    Press(stage, Buttons[power]);
}

/// A man who stands still whatever burns him.
SceneObject& Dummy(float metres) {
    SceneObject& body = SceneObject::Create("Target");
    body.SetLayer(Game::Layer::Character);
    body.GetTransform().SetPose(Ahead(metres), LookRotation(-Flat(Hero().GetTransform().Forward())));
    Content::People::DressModel(body.AddChild("Model"), Content::People::CivilianOutfits()[1]);
    CapsuleCollider& capsule = body.Add<CapsuleCollider>();
    capsule.SetHeight(1.9f);
    capsule.SetRadius(0.35f);
    capsule.SetCenter({0, 0.95f, 0});
    body.Add<Target>().Initialization();
    return body;
}

void ClearDummies() {
    for (const Ref<Target>& target : FindAllInScene<Target>()) DestroyNow(target->GetObject());
}

void LaserEyes(Harness::Stage& stage) {
    Hero().WeaponHolder()->ActivateFists();
    Dummy(7);
    stage.AdvanceSeconds(0.3);
    Unleash(stage, 0);
    stage.AdvanceSeconds(0.3);
}

void FlameBreath(Harness::Stage& stage) {
    stage.AdvanceSeconds(4.5);
    ClearDummies();
    Dummy(4);
    stage.AdvanceSeconds(0.3);
    Unleash(stage, 1);
    stage.AdvanceSeconds(0.5);
}

void Throw(Harness::Stage& stage, int power, double flight) {
    Citizen(Ahead(8) + Hero().GetTransform().Right() * 2.0f, power);
    stage.AdvanceSeconds(1.4);  // his hand is free of the last throw
    Unleash(stage, power);
    stage.AdvanceSeconds(flight);
}

void WebNetInFlight(Harness::Stage& stage) {
    // The kicked car would fly on into the harbour: it goes back to its kerb, out of the way.
    SceneObject& car = *FindObject("ParkedCar");
    car.GetTransform().SetPose(Ahead(-12) + Hero().GetTransform().Right() * 4.0f + Vec3(0, 0.3f, 0), NoRotation);
    car.Find<RigidBody>()->SetVelocity(Vec3(0));
    car.Find<RigidBody>()->SetAngularVelocity(Vec3(0));
    Throw(stage, 2, 0.65);
}
void WebNetOnTheMan(Harness::Stage& stage) {
    stage.AdvanceSeconds(1.2);
}
void BalloonOnTheMan(Harness::Stage& stage) {
    Throw(stage, 3, 2);
}
void BubbleOnTheMan(Harness::Stage& stage) {
    Throw(stage, 4, 2);
}

void FireEyes(Harness::Stage& stage) {
    Give("Weapons/Fire Eyes");
    DrawWeapon(stage, "Fire Eyes");
    ClearDummies();
    const Ray ray = Game::Weapons::TargetManager::Instance()->GetCameraScreenPointToRay();
    SceneObject& man = Dummy(1);
    Vec3 at = ray.Origin + Normalized(Flat(ray.Direction)) * 10.0f;
    at.y = Hero().GetTransform().Position().y;
    man.GetTransform().SetPosition(at);
    stage.AdvanceSeconds(0.3);
    Hold(stage, FromBottomRight(Content::Interface::FireZoneCentre), 0.35);
}

/// Three men shot down in a row: the meter counts them and the aura burns round him.
void ComboMeter(Harness::Stage& stage) {
    DrawWeapon(stage, "Pistol");
    for (int kill = 0; kill < 3; ++kill) {
        const Ray ray = Game::Weapons::TargetManager::Instance()->GetCameraScreenPointToRay();
        Vec3 at = ray.Origin + Normalized(Flat(ray.Direction)) * 8.0f;
        at.y = Hero().GetTransform().Position().y;
        SceneObject& body = SceneObject::Create("Target");
        body.SetLayer(Game::Layer::Character);
        body.GetTransform().SetPosition(at);
        CapsuleCollider& capsule = body.Add<CapsuleCollider>();
        capsule.SetHeight(1.9f);
        capsule.SetRadius(0.35f);
        capsule.SetCenter({0, 0.95f, 0});
        Target& target = body.Add<Target>();
        target.Initialization();
        for (int shot = 0; shot < 20 && !target.Dead; ++shot) {
            Hold(stage, FromBottomRight(Content::Interface::FireZoneCentre), 0.05);
            stage.AdvanceSeconds(0.25);
        }
        DestroyNow(body);
    }
    stage.AdvanceSeconds(0.5);
}

/// A board set up a stride ahead of him: the net he throws bursts on it instead of reaching the man behind.
void AThrowBurstsOnABoard(Harness::Stage& stage) {
    stage.AdvanceSeconds(7);  // the net is ready again
    Hero().WeaponHolder()->ActivateFists();
    const Transform& hero = Hero().GetTransform();
    SceneObject& board = SceneObject::Create("Board");
    board.SetLayer(Game::Layer::SimpleStaticObject);
    board.GetTransform().SetPose(Ahead(2.2f) + Vec3(0, 1.2f, 0), hero.Rotation());
    Content::Makers::MeshMaker mesh;
    mesh.Box({{-1.2f, -1.2f, -0.05f}, {1.2f, 1.2f, 0.05f}}, Color::Hex(0x8a6a4a));
    board.Add<MeshRenderer>(mesh.Finish("Board"), Material::Make(Colors::White, "Board"));
    board.Add<BoxCollider>().SetSize({2.4f, 2.4f, 0.1f});
    Citizen(Ahead(7), 0);
    stage.AdvanceSeconds(0.2);
    Unleash(stage, 2);
    stage.AdvanceSeconds(0.55);
}

void SecondBody(Harness::Stage& stage) {
    DestroyNow(*FindObject("Board"));
    Game::PlayerManager::Instance()->SwitchPlayer(Content::People::BigHeroTemplate());
    stage.AdvanceSeconds(1.5);
}

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"abilities-buttons", AbilityButtons},
                 {"abilities-the-kick-lands", TheKickLands},
                 {"abilities-kicking-a-car", KickingACar},
                 {"abilities-web-net-in-flight", WebNetInFlight},
                 {"abilities-web-net-on-the-man", WebNetOnTheMan},
                 {"abilities-balloon-on-the-man", BalloonOnTheMan},
                 {"abilities-bubble-on-the-man", BubbleOnTheMan},
                 {"abilities-laser-eyes", LaserEyes},
                 {"abilities-flame-breath", FlameBreath},
                 {"abilities-rocket-into-a-crowd", RocketIntoACrowd},
                 {"abilities-the-blast-throws-them", TheBlastThrowsThem},
                 {"abilities-fire-eyes", FireEyes},
                 {"abilities-combo-meter", ComboMeter},
                 {"abilities-a-throw-bursts-on-a-board", AThrowBurstsOnABoard},
                 {"abilities-second-body", SecondBody}},
});

}  // namespace
}  // namespace Playtest
