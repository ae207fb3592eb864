#include "tools/playtest/Soak.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "content/city/CityBuilder.h"
#include "content/city/StreetPlan.h"
#include "content/panels/ChooseWeaponScreen.h"
#include "content/panels/PausePanel.h"
#include "content/panels/UpgradeScreen.h"
#include "content/panels/YesNoDialog.h"
#include "content/shop/ShopScreen.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/modes/CameraMode.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/economy/pickups/PickUp.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "tools/harness/PanelFit.h"
#include "tools/harness/Picture.h"
#include "tools/playtest/Play.h"

namespace Playtest {

namespace {

constexpr int QualityLevel = 6;
constexpr double FrameSeconds = 1.0 / 60;
constexpr float WorldFloor = -50;         ///< Metres; no body of the city belongs below it.
constexpr float RoamRadius = 250;         ///< Metres from the start beyond which the hero is steered back.
constexpr double UnansweredSeconds = 12;  ///< Of held movement in which the hero must cover `MovedMetres`.
constexpr float MovedMetres = 0.5f;
constexpr double SamplePeriod = 20;                     ///< Seconds of game time between counts of objects and memory.
constexpr double MinimumReloadGap = 20;                 ///< Seconds of game time between two reloads of the scene.
constexpr double GrowthShare = 0.25;                    ///< Of the first sample that memory may grow by...
constexpr double GrowthMegabytes = 64;                  ///< ...or at least this many megabytes.
constexpr double ObjectGrowthShare = 0.1;               ///< Of the first count of objects that the count may grow by.
constexpr std::int64_t ClockStart = 1'767'225'600'000;  ///< Milliseconds: the first of January 2026, at midnight.
constexpr float ReachMetres = 80;                       ///< How far he looks for a man to fight or a car to take.

/// The panels that may hold the game; with none of them open the game must run.
constexpr const char* HoldingPanels[] = {
    Content::Panels::PausePanelName,
    Content::Shop::ShopPanelName,
    Content::Panels::ChooseWeaponPanelName,
    Content::Panels::UpgradePanelName,
    "SlotDialog",
    Content::Panels::YesNoDialogName,
    "DeadPanel",
};

class Soak;

/// The errors logged since the soak began.
struct LoggedErrors {
    int Count = 0;
    std::string First;
};

/// A check that fails with a reason, or passes with an empty string.
struct Check {
    const char* Name;
    bool AtEndOnly;
    std::string (*Test)(Soak& soak);
};

/// A thing the player does, chosen at random by weight.
struct Action {
    const char* Name;
    int Weight;
    void (*Do)(Soak& soak);
};

class Soak {
public:
    Soak(const SoakOptions& options, const LoggedErrors& logged)
        : logged(logged),
          stage(options.Seed),
          fingers(stage),
          random(options.Seed),
          seed(options.Seed),
          limit(options.Minutes * 60) {}

    void Run();
    int Finish();

    // ---- What actions use.
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    bool Chance(double share) { return Uniform(0, 1) < share; }
    void Step(double seconds);
    void Tap(Vec2 position);
    void TapKey(Key key);
    /// Starts a move towards where the steering wants him to go, on the keys or the stick.
    void StartMoving();
    /// Starts a move along that flat heading, as the stick or a key points it from the view.
    void StartMovingTowards(Vec3 heading);
    void StopMoving();
    void Reload();
    /// Puts him at a place, facing a point: the soak's way of walking a long way quickly.
    void Carry(Vec3 to, Vec3 facing);
    /// Taps a named control when it is shown; answers whether it was.
    bool TapControl(std::string_view name);
    /// Taps a control of that name shown anywhere inside a shown panel.
    bool TapControlIn(std::string_view panel, std::string_view name);
    bool CanReload() const { return played - lastReload >= MinimumReloadGap; }

    const LoggedErrors& logged;
    Harness::Stage stage;
    Harness::Fingers fingers;
    std::mt19937_64 random;
    std::uint64_t seed;
    double limit;       ///< Seconds of game time to play.
    double played = 0;  ///< Seconds of game time played.
    double lastReload = 0;
    Ref<Game::Player> hero;
    Vec3 home{0};                         ///< Where he started.
    std::map<std::string, int> counts;    ///< Of the actions tried.
    std::map<std::string, int> outcomes;  ///< Of what the game showed came of them.
    std::vector<std::string> failures;
    const char* doing = "";  ///< The action under way, for a failure's message.
    bool wasDead = false;
    bool wasSwimming = false;
    bool wasFlying = false;
    bool wasGliding = false;
    bool wasRoping = false;
    bool wasClimbing = false;

    // ---- What checks read.
    bool moving = false;  ///< A move key or the stick is held.
    Key movingKey = Key::W;
    Key steerKey = Key::None;  ///< Held with the throttle at the wheel.
    bool onStick = false;
    double heldSeconds = 0;  ///< Of held movement since he last covered `MovedMetres`.
    Vec3 heldFrom{0};
    std::vector<int> objectSamples;
    std::vector<double> memorySamples;

private:
    void RunChecks(bool atEnd);
    void Sample();
    /// Counts what became of the hero this frame: a death, a swim, a flight, a glide, a rope, a climb.
    void Observe();
    Vec3 Heading();

    double nextCheck = 1;
    double nextSample = 10;
    float wander = 0;  ///< Radians; the heading he roams along, turned a little at each move.
};

constexpr int StickFinger = 3;

const Game::AnimationController* Motor() {
    const Ref<Game::PlayerManager> players = Game::PlayerManager::Instance();
    return players ? players->AnimationController.Get() : nullptr;
}

Ref<Game::PlayerInteractionsManager> Interactions() {
    return Game::PlayerInteractionsManager::Instance();
}

bool Seated() {
    const Ref<Game::PlayerInteractionsManager> interactions = Interactions();
    return interactions && interactions->inVehicle && interactions->IsDrivingAVehicle();
}

Vec3 HeroAt(const Soak& soak) {
    return soak.hero ? soak.hero->GetTransform().Position() : Vec3(0);
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string NoLoggedError(Soak& soak) {
    const LoggedErrors& logged = soak.logged;
    return logged.Count == 0 ? "" : fmt::format("{} errors logged, the first: {}", logged.Count, logged.First);
}

std::string HeroPresent(Soak& soak) {
    return soak.hero ? "" : "the scene has no hero";
}

/// An object's place in the scene, from its root, for a failure's message.
std::string PathOf(const SceneObject& object) {
    std::string path;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent().Get()) {
        path = std::string(at->GetObject().Name()) + (path.empty() ? "" : "/" + path);
    }
    return path;
}

std::string BodiesFiniteAndAboveTheWorld(Soak& soak) {
    if (soak.hero && !Finite(HeroAt(soak))) return "the hero's position is not a number";
    for (const Ref<RigidBody>& body : FindAllInScene<RigidBody>()) {
        const Vec3 at = body->Position();
        if (!Finite(at)) return fmt::format("{} is at a position that is not a number", PathOf(body->GetObject()));
        if (at.y < WorldFloor) {
            const Vec3 velocity = body->Velocity();
            return fmt::format(
                "{} fell under the world, to ({:.1f}, {:.1f}, {:.1f}) at ({:.1f}, {:.1f}, {:.1f}) m/s, "
                "kinematic {}",
                PathOf(body->GetObject()), at.x, at.y, at.z, velocity.x, velocity.y, velocity.z, body->IsKinematic());
        }
    }
    return "";
}

Vec2 HubMove() {
    const Ref<Game::InputManager> hub = Game::InputManager::Existing();
    return hub ? hub->GetInput(Game::InputType::Move, Vec2(-9)) : Vec2(-8);
}

int CameraModeNow() {
    const Ref<Game::CameraManager> cameras = Game::CameraManager::Instance();
    const auto mode = cameras ? cameras->GetCurrentCameraMode() : nullptr;
    return mode ? static_cast<int>(mode->Type()) : -1;
}

/// How the hero's body stands and what his hands give it, for a failure's message.
std::string BodyState(const Game::Player* hero) {
    const Game::AnimationController* motor = Motor();
    if (!hero || !motor) return "";
    const Ref<RigidBody> body = hero->Find<RigidBody>();
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    return fmt::format(
        "; swimming {}, in water {}, animation state {}, on the ground {}, stick ({:.2f}, {:.2f}), "
        "velocity ({:.2f}, {:.2f}, {:.2f}), stamina {:.0f}, camera mode {}, gliding {}, flying {}, active {} enabled "
        "{} remote {}, hub move ({:.2f}, {:.2f}), keys ({:.2f}, {:.2f}), panel stick ({:.2f}, {:.2f})",
        hero->IsSwiming, hero->IsInWater, static_cast<int>(motor->CurAnimState()), motor->AnimOnGround,
        hero->inputs.moveInput.x, hero->inputs.moveInput.y, velocity.x, velocity.y, velocity.z,
        hero->stats.stamina.Current, CameraModeNow(), motor->IsGliding(), motor->IsSuperFlying,
        hero->GetObject().IsActive(), hero->IsEnabled(), hero->Remote(), HubMove().x, HubMove().y,
        PlatformInput::Axis("Horizontal"), PlatformInput::Axis("Vertical"), Game::Controls::GetAxis("Horizontal"),
        Game::Controls::GetAxis("Vertical"));
}

/// The car he sits in, for a failure's message: whether he drives it, and how it stands and moves.
std::string CarState() {
    const Ref<Game::PlayerInteractionsManager> interactions = Interactions();
    if (!interactions || !interactions->inVehicle || !interactions->LastDrivableVehicle) return "";
    const Game::Vehicle::DrivableVehicle& car = *interactions->LastDrivableVehicle;
    const Ref<RigidBody> body = car.Find<RigidBody>();
    const Vec3 up = car.GetTransform().Up();
    const Ref<Game::Vehicle::CarController> controller = car.Controller().As<Game::Vehicle::CarController>();
    return fmt::format(
        "; the car {} driven {}, up ({:.2f}, {:.2f}, {:.2f}), speed {:.2f} m/s, kinematic {}, sleeping {}; controller "
        "{} initialised {} engine {} on the ground {} braking {} gear {} throttle {:.2f} top {:.1f} km/h",
        car.GetObject().Name(), interactions->IsDrivingAVehicle(), up.x, up.y, up.z,
        body ? Length(body->Velocity()) : -1.0f, body && body->IsKinematic(), body && body->IsSleeping(),
        bool(controller), controller && controller->IsInitialized(), controller && controller->EngineEnabled(),
        controller && controller->OnGround(), controller && controller->IsBraking(),
        controller ? controller->CurrentGear() : -1,
        Game::Controls::GetAxis(Game::Vehicle::CarController::ThrottleAxeName),
        controller ? controller->CalcMaxSpeed(false) : -1.0f);
}

std::string HeroAnswersTheStick(Soak& soak) {
    if (soak.heldSeconds < UnansweredSeconds) return "";
    const Game::Player* hero = soak.hero.Get();
    return fmt::format(
               "the hero stayed within {} m of ({:.1f}, {:.1f}, {:.1f}) for {:.0f} s with the stick held, "
               "while he {} (on the stick {}, key {}); in a car {}, move state {}, ragdoll {}, moving to a car {}",
               MovedMetres, soak.heldFrom.x, soak.heldFrom.y, soak.heldFrom.z, soak.heldSeconds, soak.doing,
               soak.onStick, static_cast<int>(soak.movingKey), Game::PlayerInteractionsManager::PlayerInVehicle(),
               hero ? static_cast<int>(hero->state) : -1, hero && hero->GetCurrentRagdoll(), hero && hero->MoveToCar) +
           BodyState(hero) + CarState();
}

std::string NotPausedWithoutPanel(Soak&) {
    if (Time::Scale() > 0) return "";
    for (const char* panel : HoldingPanels) {
        if (FindObject(panel)) return "";
    }
    return "the game is paused with no panel open";
}

std::string ObjectsDoNotKeepGrowing(Soak& soak) {
    const std::vector<int>& counts = soak.objectSamples;
    if (counts.size() < 2) return "";
    const double allowed = counts.front() * (1 + ObjectGrowthShare);
    return counts.back() <= allowed
               ? ""
               : fmt::format("the scene grew from {} to {} objects", counts.front(), counts.back());
}

std::string MemoryDoesNotKeepGrowing(Soak& soak) {
    const std::vector<double>& megabytes = soak.memorySamples;
    if (megabytes.size() < 2) return "";
    const double allowed = megabytes.front() + std::max(GrowthMegabytes, megabytes.front() * GrowthShare);
    return megabytes.back() <= allowed
               ? ""
               : fmt::format("memory grew from {:.0f} MB to {:.0f} MB", megabytes.front(), megabytes.back());
}

constexpr Check Checks[] = {
    {"logged errors", false, NoLoggedError},
    {"hero present", false, HeroPresent},
    {"bodies finite and above the world", false, BodiesFiniteAndAboveTheWorld},
    {"hero answers the stick", false, HeroAnswersTheStick},
    {"not paused without a panel", false, NotPausedWithoutPanel},
    {"objects do not keep growing", true, ObjectsDoNotKeepGrowing},
    {"memory does not keep growing", true, MemoryDoesNotKeepGrowing},
};

void Move(Soak& soak) {
    soak.StartMoving();
    soak.Step(soak.Uniform(1, 4));
    soak.StopMoving();
}

void Sprint(Soak& soak) {
    soak.StartMoving();
    soak.fingers.PressKey(Key::LeftShift);
    soak.Step(soak.Uniform(1, 4));
    soak.fingers.ReleaseKey(Key::LeftShift);
    soak.StopMoving();
}

void Jump(Soak& soak) {
    const bool running = soak.Chance(0.7);
    if (running) soak.StartMoving();
    soak.Step(soak.Uniform(0.3, 1));
    soak.fingers.PressKey(Key::Space);
    soak.Step(FrameSeconds);
    soak.fingers.ReleaseKey(Key::Space);
    soak.Step(soak.Uniform(0.5, 1.2));
    if (running) soak.StopMoving();
}

void Crouch(Soak& soak) {
    soak.fingers.PressKey(Key::C);
    soak.StartMoving();
    soak.Step(soak.Uniform(1, 3));
    soak.StopMoving();
    soak.fingers.ReleaseKey(Key::C);
}

void Turn(Soak& soak) {
    const Vec2 from = LookPadStart();
    const float across = static_cast<float>(soak.Uniform(-500, 500) * StickReach() / 110);
    const float up = static_cast<float>(soak.Uniform(-80, 80) * StickReach() / 110);
    const int frames = static_cast<int>(soak.Uniform(0.4, 1.5) / FrameSeconds);
    const bool walking = soak.Chance(0.5);
    if (walking) soak.StartMoving();
    soak.fingers.Touch(LookFinger, from);
    for (int frame = 1; frame <= frames; ++frame) {
        soak.Step(FrameSeconds);
        soak.fingers.MoveTo(LookFinger, from + Vec2(across, up) * (static_cast<float>(frame) / frames));
    }
    soak.Step(FrameSeconds);
    soak.fingers.Release(LookFinger);
    if (walking) soak.StopMoving();
    soak.Step(FrameSeconds);
}

void Idle(Soak& soak) {
    soak.Step(soak.Uniform(0.3, 2));
}

void PauseAndResume(Soak& soak) {
    const std::optional<Vec2> pause = ControlCentre(Content::Panels::PauseButtonName);
    if (!pause) {
        soak.failures.push_back("the pause button is not there");
        return;
    }
    soak.Tap(*pause);
    soak.Step(soak.Uniform(0.5, 2));
    const std::optional<Vec2> resume = ControlCentre(Content::Panels::ResumeButtonName);
    if (!resume) {
        soak.failures.push_back("the pause panel has no resume button");
        return;
    }
    if (Time::Scale() > 0) soak.failures.push_back("the pause button did not pause the game");
    soak.Tap(*resume);
    if (Time::Scale() == 0) soak.failures.push_back("the resume button did not resume the game");
}

void Reload(Soak& soak) {
    soak.Reload();
}

/// Out of a car he sits in, by its button, before something that wants him on foot.
void GetOut(Soak& soak) {
    for (int attempt = 0; attempt < 3 && Game::PlayerInteractionsManager::PlayerInVehicle(); ++attempt) {
        soak.TapKey(Key::Return);
        soak.Step(soak.Uniform(1.5, 2.5));
    }
}

/// The nearest living townsman, gangster or policeman.
Ref<Game::Enemy::BaseStatusNPC> NearestMan(Soak& soak) {
    Ref<Game::Enemy::BaseStatusNPC> nearest;
    float best = ReachMetres;
    for (const Ref<Game::Enemy::BaseStatusNPC>& man : FindAllInScene<Game::Enemy::BaseStatusNPC>()) {
        if (man->IsDead()) continue;
        const float distance = Distance(man->GetTransform().Position(), HeroAt(soak));
        if (distance < best) {
            best = distance;
            nearest = man;
        }
    }
    return nearest;
}

/// Up to a man and at him with fists, feet or the gun in hand.
void Fight(Soak& soak) {
    GetOut(soak);
    const Ref<Game::Enemy::BaseStatusNPC> man = NearestMan(soak);
    if (!man) return;
    const Vec3 at = man->GetTransform().Position();
    const Vec3 away = Flat(HeroAt(soak) - at);
    soak.Carry(at + (Length(away) > 0.1f ? Normalized(away) : Vec3(0, 0, 1)) * 2.5f, at);
    const float healthBefore = man->Health.Current;
    const double until = soak.played + soak.Uniform(2, 5);
    while (soak.played < until && soak.failures.empty()) {
        const double pick = soak.Uniform(0, 1);
        if (pick < 0.6) {
            soak.TapKey(soak.Chance(0.5) ? Key::Keypad1 : Key::Keypad2);
            soak.Step(soak.Uniform(0.2, 0.6));
        } else {
            soak.fingers.PressKey(Key::E);
            soak.Step(soak.Uniform(0.3, 1.2));
            soak.fingers.ReleaseKey(Key::E);
        }
    }
    if (man->Health.Current < healthBefore) ++soak.outcomes["landed blows"];
}

/// A townsman sits at the wheel: a car of the traffic.
bool DrivenBySomebody(const Game::Vehicle::DrivableVehicle& car) {
    return bool(car.FindInChildren<Game::Vehicle::DummyDriver>());
}

/// The nearest car he may take; a driven one when asked for, whose driver he drags out.
Ref<Game::Vehicle::DrivableVehicle> NearestCar(Soak& soak, bool driven) {
    Ref<Game::Vehicle::DrivableVehicle> nearest;
    float best = ReachMetres;
    for (const Ref<Game::Vehicle::DrivableVehicle>& car : FindAllInScene<Game::Vehicle::DrivableVehicle>()) {
        if (car->DeepInWater || !car->IsAbleToEnter() || (driven && !DrivenBySomebody(*car))) continue;
        const float distance = Distance(car->GetTransform().Position(), HeroAt(soak));
        if (distance < best) {
            best = distance;
            nearest = car;
        }
    }
    return nearest;
}

/// To a car, in by its button (a driver at the wheel is dragged out), a drive on the stick or keys, and out again.
void Drive(Soak& soak) {
    if (!Game::PlayerInteractionsManager::PlayerInVehicle()) {
        Ref<Game::Vehicle::DrivableVehicle> car = NearestCar(soak, soak.Chance(0.4));
        if (!car) car = NearestCar(soak, false);
        if (!car) return;
        const bool driven = DrivenBySomebody(*car);
        const Transform& pose = car->GetTransform();
        soak.Carry(pose.Position() - pose.Right() * 2.0f + Vec3(0, 0.2f, 0), pose.Position());
        // The car's button comes up as he stands by it; a car in traffic is caught before it drives on.
        soak.Step(driven ? 3 * FrameSeconds : soak.Uniform(0.6, 1.2));
        soak.TapKey(Key::Return);
        for (int wait = 0; wait < 8 && !Seated() && soak.failures.empty(); ++wait) soak.Step(1);
        if (!Seated()) return;
        ++soak.outcomes["got in a car"];
        if (driven) ++soak.outcomes["dragged a driver out"];
    }
    const double until = soak.played + soak.Uniform(3, 12);
    while (soak.played < until && soak.failures.empty() && Seated()) {
        const Key steer = soak.Chance(0.5) ? Key::A : Key::D;
        const bool reverse = soak.Chance(0.15);
        soak.fingers.PressKey(reverse ? Key::S : Key::W);
        if (soak.Chance(0.5)) soak.fingers.PressKey(steer);
        soak.Step(soak.Uniform(0.5, 2.5));
        soak.fingers.ReleaseKey(steer);
        soak.fingers.ReleaseKey(reverse ? Key::S : Key::W);
    }
    if (soak.Chance(0.8)) GetOut(soak);
}

/// The panels shown now, for a failure's message.
std::string OpenPanels() {
    std::string open;
    for (const char* panel : HoldingPanels) {
        if (FindObject(panel)) open += fmt::format("{}{}", open.empty() ? "" : ", ", panel);
    }
    return open;
}

/// A question over the shop, such as the offer of a video for too little money, answered at random. A video that
/// does not come leaves the offer up, and the player closes it.
void Answer(Soak& soak) {
    if (!FindObject(Content::Panels::YesNoDialogName)) return;
    const double pick = soak.Uniform(0, 1);
    const char* button = pick < 0.3   ? Content::Panels::YesButtonName
                         : pick < 0.6 ? Content::Panels::CrossButtonName
                                      : Content::Panels::NoButtonName;
    soak.TapControlIn(Content::Panels::YesNoDialogName, button);
    soak.Step(soak.Uniform(0.2, 1));
    for (int tap = 0; tap < 3 && FindObject(Content::Panels::YesNoDialogName); ++tap) {
        if (!soak.TapControlIn(Content::Panels::YesNoDialogName, Content::Panels::CrossButtonName))
            soak.TapControlIn(Content::Panels::YesNoDialogName, Content::Panels::NoButtonName);
        soak.Step(soak.Uniform(0.2, 0.5));
    }
}

/// Over to the nearest thing lying about, money, a kit, rounds or a gun, and up with it by its button.
void PickUp(Soak& soak) {
    GetOut(soak);
    Ref<Game::PickUps::PickUp> nearest;
    float best = ReachMetres * 2;
    for (const Ref<Game::PickUps::PickUp>& item : FindAllInScene<Game::PickUps::PickUp>()) {
        const float distance = Distance(item->GetTransform().Position(), HeroAt(soak));
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    if (!nearest) return;
    const Vec3 at = nearest->GetTransform().Position();
    soak.Carry(at + Vec3(0.3f, 0.1f, 0), at);
    soak.Step(soak.Uniform(0.3, 0.8));
    const int money = Game::Character::PlayerInfoManager::Money();
    soak.TapKey(Key::G);
    soak.Step(0.5);
    if (Game::Character::PlayerInfoManager::Money() > money) ++soak.outcomes["picked up money"];
}

/// Opens the shop, looks through a tab, buys what it shows when it can, and closes it again.
void Shop(Soak& soak) {
    if (!soak.TapControl(Content::Shop::ShopButtonName)) return;
    const Ref<SceneObject> panel = FindObject(Content::Shop::ShopPanelName);
    if (!panel) {
        if (Time::Scale() > 0) soak.failures.push_back("the shop button opened no shop");
        return;
    }
    ++soak.outcomes["opened the shop"];
    const Ref<SceneObject> tabs =
        FindObject(fmt::format("{}/Body/Categories/Viewport/Tabs", Content::Shop::ShopPanelName));
    if (tabs && tabs->GetTransform().ChildCount() > 0) {
        const int tab = std::uniform_int_distribution<int>(0, tabs->GetTransform().ChildCount() - 1)(soak.random);
        if (const CanvasRect* rect = CanvasRect::Of(tabs->GetTransform().Child(tab).GetObject()))
            soak.Tap(rect->ScreenRect().Center());
    }
    const Ref<SceneObject> lists = FindObject(fmt::format("{}/Body/Items/Lists", Content::Shop::ShopPanelName));
    if (lists) {
        const std::vector<Ref<SceneObject>> items = Harness::ShownListEntries(*lists);
        if (!items.empty()) {
            const std::size_t item = std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(soak.random);
            if (const CanvasRect* rect = CanvasRect::Of(*items[item])) soak.Tap(rect->ScreenRect().Center());
        }
    }
    const int money = Game::Character::PlayerInfoManager::Money();
    if (soak.TapControl(Content::Shop::BuyButtonName) && Game::Character::PlayerInfoManager::Money() < money)
        ++soak.outcomes["bought"];
    soak.TapControl(Content::Shop::EquipButtonName);
    // A slot is asked for what goes into one: a lit slot, or the cross.
    if (FindObject("SlotDialog")) {
        const std::string slot = fmt::format("Slot{}", std::uniform_int_distribution<int>(1, 6)(soak.random));
        if (soak.Chance(0.3) || !soak.TapControlIn("SlotDialog", slot)) soak.TapControlIn("SlotDialog", "Close");
        // A dark slot takes nothing and leaves the question up, over the shop's cross: the player closes it.
        soak.Step(2 * FrameSeconds);
        if (FindObject("SlotDialog")) soak.TapControlIn("SlotDialog", "Close");
    }
    soak.Step(soak.Uniform(0.2, 1));
    Answer(soak);
    soak.TapControl(fmt::format("{}/Header/Close", Content::Shop::ShopPanelName));
    if (FindObject(Content::Shop::ShopPanelName))
        soak.failures.push_back(fmt::format("the shop's cross left the shop open, under {}", OpenPanels()));
}

/// The weapon slots, opened from their button; a slot is taken, or the panel is closed.
void ChooseWeapon(Soak& soak) {
    if (!soak.TapControl(Content::Panels::ChooseWeaponButtonName)) return;
    if (!FindObject(Content::Panels::ChooseWeaponPanelName)) return;
    ++soak.outcomes["opened the weapon panel"];
    soak.Step(soak.Uniform(0.2, 1));
    const std::string slot = fmt::format("{}{}", Content::Panels::WeaponSlotButtonPrefix,
                                         std::uniform_int_distribution<int>(0, 5)(soak.random));
    if (soak.Chance(0.3) || !soak.TapControlIn(Content::Panels::ChooseWeaponPanelName, slot))
        soak.TapControlIn(Content::Panels::ChooseWeaponPanelName, "Close");
    soak.Step(soak.Uniform(0.2, 0.6));
    if (FindObject(Content::Panels::ChooseWeaponPanelName))
        soak.TapControlIn(Content::Panels::ChooseWeaponPanelName, "Close");
    if (FindObject(Content::Panels::ChooseWeaponPanelName)) soak.failures.push_back("the weapon panel did not close");
}

/// The upgrades, opened by their key, a tab looked at, and closed.
void Upgrades(Soak& soak) {
    soak.TapKey(Key::U);
    soak.Step(2 * FrameSeconds);
    if (!FindObject(Content::Panels::UpgradePanelName)) return;
    ++soak.outcomes["opened the upgrades"];
    soak.Step(soak.Uniform(0.3, 1.5));
    soak.TapControl(fmt::format("{}/Header/Close", Content::Panels::UpgradePanelName));
    if (FindObject(Content::Panels::UpgradePanelName)) soak.failures.push_back("the upgrades' cross left them open");
}

/// The super kick, once bought: its button comes up with a car or a man before him, and the car flies.
bool KickACar(Soak& soak) {
    if (Game::PlayerInteractionsManager::PlayerInVehicle() || !FindObject("Abilities")) return false;
    const Ref<Game::Vehicle::DrivableVehicle> car = NearestCar(soak, false);
    if (!car) return false;
    const Transform& pose = car->GetTransform();
    soak.Carry(pose.Position() - pose.Right() * 2.2f, pose.Position());
    soak.Step(soak.Uniform(0.3, 0.8));
    if (!soak.TapControl("Abilities/SuperKick")) return false;
    ++soak.outcomes["kicked a car"];
    soak.Step(soak.Uniform(1, 3));
    return true;
}

/// A power or a fighting move on its key: punch, kick, rope, laser, flame and the three throws.
void UseAbility(Soak& soak) {
    if (soak.Chance(0.25) && KickACar(soak)) return;
    constexpr Key Keys[] = {Key::Keypad1, Key::Keypad2, Key::Q, Key::L, Key::X, Key::B, Key::N, Key::M};
    const Key key = Keys[std::uniform_int_distribution<std::size_t>(0, std::size(Keys) - 1)(soak.random)];
    const bool walking = soak.Chance(0.4);
    if (walking) soak.StartMoving();
    soak.fingers.PressKey(key);
    soak.Step(soak.Uniform(0.1, 1.5));
    soak.fingers.ReleaseKey(key);
    soak.Step(soak.Uniform(0.2, 1));
    if (walking) soak.StopMoving();
}

/// The sea nearest the hero: the middle of a cell of water.
std::optional<Vec3> NearestSea(Soak& soak) {
    static const Content::City::StreetPlan plan = Content::City::StreetPlan::Generate(Content::City::CitySeed);
    std::optional<Vec3> nearest;
    float best = 1e9f;
    for (int i = 0; i < plan.Columns(); ++i) {
        for (int j = 0; j < plan.Rows(); ++j) {
            if (plan.IsLand(i, j)) continue;
            const Vec2 centre = plan.CellRect(i, j).Center();
            const Vec3 at{centre.x, Content::City::WaterLevel + 0.5f, centre.y};
            if (plan.IsLandAt(centre)) continue;
            const float distance = Distance(Flat(at), Flat(HeroAt(soak)));
            if (distance < best) {
                best = distance;
                nearest = at;
            }
        }
    }
    return nearest;
}

/// Into the harbour, and a swim about; a long one tires him until he drowns.
void Swim(Soak& soak) {
    GetOut(soak);
    const std::optional<Vec3> sea = NearestSea(soak);
    if (!sea) return;
    soak.Carry(*sea, *sea + Vec3(1, 0, 0));
    soak.home = *sea;  // he swims about here, and finds his own way ashore
    const double until = soak.played + soak.Uniform(3, soak.Chance(0.3) ? 60 : 15);
    while (soak.played < until && soak.failures.empty() && !soak.hero->IsDead()) {
        soak.StartMoving();
        if (soak.Chance(0.3)) soak.fingers.PressKey(Key::LeftShift);
        soak.Step(soak.Uniform(1, 4));
        soak.fingers.ReleaseKey(Key::LeftShift);
        soak.StopMoving();
    }
    soak.home = HeroAt(soak);
}

/// The powers a player buys to fly and climb, switched on as equipping them does: the flight, the rope and the
/// climb up walls. The rest of the catalogue he buys in the shop as he plays.
void GrantPowers(Soak& soak) {
    for (const char* ability : {"Grapple Rope", "Wall Climbing", "Flight"}) {
        const Ref<SceneObject> entry = FindObject(std::string("Items/Abilities/") + ability, Inactive::Include);
        const Ref<Game::Items::GameItemAbility> item =
            entry ? entry->Find<Game::Items::GameItemAbility>() : Ref<Game::Items::GameItemAbility>();
        if (!item) {
            soak.failures.push_back(fmt::format("the catalogue has no ability {}", ability));
            return;
        }
        item->Enable();
    }
}

/// Holds the view near that pitch (the height of its forward direction) for that many seconds with a thumb on
/// the look pad, dragged on as the camera eases back to rest.
void HoldPitch(Soak& soak, float pitch, double seconds) {
    const Vec2 start = LookPadStart();
    Vec2 thumb = start;
    soak.fingers.Touch(LookFinger, thumb);
    const double until = soak.played + seconds;
    while (soak.played < until && soak.failures.empty()) {
        soak.Step(FrameSeconds);
        const Ref<Camera> view = Camera::Main();
        if (!view) break;
        // Down the pad tilts the view up; at the pad's edge the thumb lifts and comes down again where it began.
        thumb.y += std::clamp((pitch - view->GetTransform().Forward().y) * 100, -25.0f, 25.0f);
        if (thumb.y < 0.2f * start.y || thumb.y > 1.7f * start.y) {
            soak.fingers.Release(LookFinger);
            soak.Step(FrameSeconds);
            thumb = start;
            soak.fingers.Touch(LookFinger, thumb);
        } else {
            soak.fingers.MoveTo(LookFinger, thumb);
        }
    }
    soak.fingers.Release(LookFinger);
}

/// The fly key, held past a step of the physics, which reads it, as a thumb's tap is.
void TapFly(Soak& soak) {
    soak.fingers.PressKey(Key::V);
    soak.Step(2 * FrameSeconds);
    soak.fingers.ReleaseKey(Key::V);
}

/// Up on the fly button, a climb with the view tilted up, a hover, a flight about, often flat out, and most often
/// out of the air again into a glide down.
void Fly(Soak& soak) {
    GetOut(soak);
    Game::Player* hero = soak.hero.Get();
    if (!hero || hero->IsDead()) return;
    if (!hero->IsFlying()) {
        TapFly(soak);
        for (int frame = 0; frame < 30 && !hero->IsFlying() && soak.failures.empty(); ++frame) soak.Step(FrameSeconds);
        if (!hero->IsFlying()) return;
    }
    // Dragging the thumb down the pad tilts the view up, and forward then carries him up along it.
    soak.fingers.PressKey(Key::W);
    HoldPitch(soak, static_cast<float>(soak.Uniform(0.3, 0.8)), soak.Uniform(2, 6));
    soak.fingers.ReleaseKey(Key::W);
    const float height = HeroAt(soak).y;
    soak.Step(soak.Uniform(1, 3));
    if (hero->IsFlying() && HeroAt(soak).y > height - 0.5f) ++soak.outcomes["hovered"];
    const bool flatOut = soak.Chance(0.5);
    soak.StartMoving();
    if (flatOut) soak.fingers.PressKey(Key::LeftShift);
    if (soak.Chance(0.5)) {
        HoldPitch(soak, static_cast<float>(soak.Uniform(-0.4, 0.3)), soak.Uniform(1, 5));
    } else {
        soak.Step(soak.Uniform(1, 5));
    }
    if (flatOut) soak.fingers.ReleaseKey(Key::LeftShift);
    soak.StopMoving();
    if (soak.Chance(0.2) || !hero->IsFlying()) return;  // he flies on into what comes next
    TapFly(soak);
    const Game::AnimationController* motor = Motor();
    for (int wait = 0;
         wait < 30 && motor && !motor->AnimOnGround && !hero->IsSwiming && !hero->IsDead() && soak.failures.empty();
         ++wait) {
        soak.Step(0.5);
    }
}

/// The nearest wall of a building round him at chest height, and the way out of it.
std::optional<RaycastHit> NearestWall(Soak& soak) {
    std::optional<RaycastHit> nearest;
    const Vec3 chest = HeroAt(soak) + Vec3(0, 1, 0);
    for (int way = 0; way < 8; ++way) {
        const float angle = static_cast<float>(way) * Pi / 4;
        const std::optional<RaycastHit> hit = Physics::Raycast(chest, {std::cos(angle), 0, std::sin(angle)},
                                                               ReachMetres / 2, {Game::Layer::SimpleStaticObject});
        if (hit && std::abs(hit->Normal.y) < 0.3f && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
    }
    return nearest;
}

/// To the foot of the nearest wall and up it on the stick; at the top he goes over, or lets go and drops.
void ClimbAWall(Soak& soak) {
    GetOut(soak);
    if (!soak.hero || soak.hero->IsDead() || soak.hero->IsFlying()) return;
    const std::optional<RaycastHit> wall = NearestWall(soak);
    if (!wall) return;
    const Vec3 out = Normalized(Flat(wall->Normal));
    const Vec3 foot{wall->Point.x + out.x * 1.2f, HeroAt(soak).y + 0.1f, wall->Point.z + out.z * 1.2f};
    soak.Carry(foot, foot - out);
    soak.Step(soak.Uniform(0.3, 0.8));
    soak.StartMovingTowards(out * -1.0f);
    soak.Step(soak.Uniform(2, 8));
    soak.StopMoving();
    if (soak.Chance(0.5)) soak.TapKey(Key::Space);
    soak.Step(soak.Uniform(0.5, 2));
}

constexpr Action Actions[] = {
    {"moves", 30, Move},
    {"sprints", 14, Sprint},
    {"jumps", 12, Jump},
    {"crouches", 8, Crouch},
    {"turns", 16, Turn},
    {"pauses", 5, PauseAndResume},
    {"reloads", 3, Reload},
    {"idles", 6, Idle},
    {"fights", 12, Fight},
    {"drives", 10, Drive},
    {"shops", 4, Shop},
    {"chooses a weapon", 4, ChooseWeapon},
    {"looks at the upgrades", 3, Upgrades},
    {"uses an ability", 10, UseAbility},
    {"swims", 4, Swim},
    {"picks up", 6, PickUp},
    {"flies", 6, Fly},
    {"climbs a wall", 3, ClimbAWall},
};

const Action& Choose(Soak& soak) {
    int total = 0;
    for (const Action& action : Actions) total += action.Weight;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(soak.random);
    for (const Action& action : Actions) {
        if (pick < action.Weight) return action;
        pick -= action.Weight;
    }
    return Actions[0];
}

void Soak::Run() {
    // The time of day, which cooldowns and offers read, runs with the game time played, so that a seed replays.
    WallClock::SetSource([this] { return ClockStart + static_cast<std::int64_t>(std::llround(played * 1000)); });
    EnterGamePlay(stage, QualityLevel);
    hero = FindHero();
    home = heldFrom = HeroAt(*this);
    GrantPowers(*this);
    Step(1);  // the scene settles before the hands arrive
    while (played < limit && failures.empty()) {
        const Action& action = Choose(*this);
        // A reload that is not due yet is not one.
        if (action.Do == Playtest::Reload && !CanReload()) continue;
        doing = action.Name;
        action.Do(*this);
        ++counts[action.Name];
    }
    RunChecks(true);
}

void Soak::Step(double seconds) {
    const long frames = std::max(1L, std::lround(seconds / FrameSeconds));
    for (long frame = 0; frame < frames && failures.empty(); ++frame) {
        stage.AdvanceFrames(1);
        played += FrameSeconds;
        Observe();
        if (moving && Time::Scale() > 0 && hero && !hero->IsDead()) {
            heldSeconds += FrameSeconds;
            if (Distance(HeroAt(*this), heldFrom) >= MovedMetres) {
                heldFrom = HeroAt(*this);
                heldSeconds = 0;
            }
        }
        if (played >= nextCheck) {
            nextCheck += 1;
            RunChecks(false);
        }
        if (played >= nextSample) {
            nextSample += SamplePeriod;
            Sample();
        }
    }
}

void Soak::Observe() {
    if (!hero) return;
    const bool dead = hero->IsDead();
    if (dead && !wasDead) ++outcomes["died"];
    wasDead = dead;
    if (hero->IsSwiming && !wasSwimming) ++outcomes["swam"];
    wasSwimming = hero->IsSwiming;
    if (hero->IsFlying() && !wasFlying) ++outcomes["flew"];
    wasFlying = hero->IsFlying();
    if (const Game::AnimationController* motor = Motor()) {
        if (motor->IsGliding() && !wasGliding) ++outcomes["glided"];
        wasGliding = motor->IsGliding();
        if (motor->IsRopeFlying() && !wasRoping) ++outcomes["swung on the rope"];
        wasRoping = motor->IsRopeFlying();
        if (motor->IsWallClimbing() && !wasClimbing) ++outcomes["climbed a wall"];
        wasClimbing = motor->IsWallClimbing();
    }
}

void Soak::Carry(Vec3 to, Vec3 facing) {
    const Ref<Game::PlayerInteractionsManager> interactions = Interactions();
    if (!interactions) return;
    const Vec3 look = Flat(facing - to);
    interactions->TeleportPlayerToPosition(to, Length(look) > 0.01f ? LookRotation(Normalized(look)) : NoRotation);
    heldFrom = to;
    heldSeconds = 0;
    Step(FrameSeconds);
}

bool Soak::TapControl(std::string_view name) {
    const std::optional<Vec2> at = ControlCentre(name);
    if (!at) return false;
    Tap(*at);
    return true;
}

void Soak::TapKey(Key key) {
    fingers.PressKey(key);
    Step(FrameSeconds);
    fingers.ReleaseKey(key);
    Step(FrameSeconds);
}

bool Soak::TapControlIn(std::string_view panel, std::string_view name) {
    const Ref<SceneObject> root = FindObject(panel);
    if (!root) return false;
    Ref<SceneObject> control;
    root->SearchTree(Inactive::Skip, [&](SceneObject& node) {
        if (node.Name() == name && CanvasRect::Of(node)) control = node;
        return bool(control);
    });
    if (!control) return false;
    Tap(CanvasRect::Of(*control)->ScreenRect().Center());
    return true;
}

void Soak::Tap(Vec2 position) {
    fingers.Touch(9, position);
    Step(FrameSeconds);
    fingers.Release(9);
    Step(FrameSeconds);
}

Vec3 Soak::Heading() {
    const Vec3 at = HeroAt(*this);
    // Stuck against something, such as a quay wall between a swimmer and home: a new way out.
    const bool stuck = heldSeconds > 2;
    if (Distance(Flat(at), Flat(home)) > RoamRadius && !stuck) return Normalized(Flat(home - at));
    if (stuck) wander += static_cast<float>(Uniform(1.5, 4.5));
    wander += static_cast<float>(Uniform(-0.6, 0.6));
    return {std::cos(wander), 0, std::sin(wander)};
}

void Soak::StartMoving() {
    StartMovingTowards(Heading());
}

void Soak::StartMovingTowards(Vec3 heading) {
    const Ref<Camera> view = Camera::Main();
    const Vec3 forward = view ? Normalized(Flat(view->GetTransform().Forward())) : Vec3(0, 0, 1);
    const Vec3 right = Cross(Vec3(0, 1, 0), forward);
    const Vec2 local{Dot(heading, right), Dot(heading, forward)};
    moving = true;
    if (Seated()) {
        // At the wheel the stick's forward and back are the throttle and across only steers: he drives on, and backs
        // away from what he is stuck against.
        onStick = false;
        movingKey = heldSeconds > 3 ? Key::S : Key::W;
        fingers.PressKey(movingKey);
        steerKey = Chance(0.5) ? Key::None : Chance(0.5) ? Key::A : Key::D;
        if (steerKey != Key::None) fingers.PressKey(steerKey);
        return;
    }
    onStick = Chance(0.5);
    if (onStick) {
        const float deflection = static_cast<float>(Uniform(0.4, 1));
        fingers.Touch(StickFinger, StickCentre());
        Step(FrameSeconds);
        fingers.MoveTo(StickFinger, StickCentre() + Normalized(local) * deflection * StickReach());
    } else {
        movingKey =
            std::abs(local.x) > std::abs(local.y) ? (local.x > 0 ? Key::D : Key::A) : (local.y > 0 ? Key::W : Key::S);
        fingers.PressKey(movingKey);
    }
}

void Soak::StopMoving() {
    if (!moving) return;
    if (onStick) {
        fingers.Release(StickFinger);
    } else {
        fingers.ReleaseKey(movingKey);
    }
    if (steerKey != Key::None) fingers.ReleaseKey(steerKey);
    steerKey = Key::None;
    moving = false;
}

void Soak::Reload() {
    stage.EnterScene("GamePlay");
    played += 2 * FrameSeconds;
    hero = FindHero();
    home = heldFrom = HeroAt(*this);
    heldSeconds = 0;
    wasDead = wasSwimming = wasFlying = wasGliding = wasRoping = wasClimbing = false;
    lastReload = played;
    GrantPowers(*this);
}

void Soak::Sample() {
    objectSamples.push_back(CountSceneObjects());
    memorySamples.push_back(ResidentMegabytes());
}

void Soak::RunChecks(bool atEnd) {
    for (const Check& check : Checks) {
        if (check.AtEndOnly && !atEnd) continue;
        std::string failure = check.Test(*this);
        if (!failure.empty()) failures.push_back(fmt::format("{}: {}", check.Name, failure));
    }
}

/// FNV-1a over the bytes of the values given.
class StateHash {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) Mix(byte);
    }
    void Add(std::string_view text) {
        for (char c : text) Mix(static_cast<unsigned char>(c));
        Mix(0);
    }
    std::uint64_t Value() const { return hash; }

private:
    void Mix(unsigned char byte) { hash = (hash ^ byte) * 1099511628211ULL; }
    std::uint64_t hash = 14695981039346656037ULL;
};

std::uint64_t HashState(const Soak& soak) {
    StateHash hash;
    if (soak.hero) {
        const Transform& pose = soak.hero->GetTransform();
        hash.Add(pose.Position());
        hash.Add(pose.Rotation());
        hash.Add(soak.hero->Health.Current);
        hash.Add(soak.hero->stats.stamina.Current);
    }
    SearchScene(Inactive::Include, [&](const SceneObject& object) {
        hash.Add(std::string_view(object.Name()));
        hash.Add(object.IsActive());
        hash.Add(object.GetTransform().Position());
        return false;
    });
    return hash.Value();
}

/// What the player saw as the soak failed, for whoever looks into it; a machine that cannot draw says so.
void DrawTheFailure(const Soak& soak) {
    const std::filesystem::path picture = fmt::format("pictures/soak-seed-{}.png", soak.seed);
    try {
        std::filesystem::create_directories(picture.parent_path());
        Harness::DrawToPng(picture, 1280, 720);
        fmt::print(stderr, "what he saw as it failed: {}\n", picture.string());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "no picture of the failure: {}\n", failure.what());
    }
}

int Soak::Finish() {
    const std::uint64_t hash = HashState(*this);
    if (!failures.empty()) DrawTheFailure(*this);
    const int errorsWhilePlaying = logged.Count;
    stage.Quit();
    if (logged.Count > errorsWhilePlaying) {
        failures.push_back(fmt::format("{} errors logged as the world closed", logged.Count - errorsWhilePlaying));
    }
    for (const Action& action : Actions) fmt::print("{}: {}\n", action.Name, counts[action.Name]);
    for (const char* outcome :
         {"landed blows", "picked up money", "got in a car", "dragged a driver out", "opened the shop", "bought",
          "opened the weapon panel", "opened the upgrades", "kicked a car", "swam", "flew", "hovered", "glided",
          "swung on the rope", "climbed a wall", "died"})
        fmt::print("outcome, {}: {}\n", outcome, outcomes[outcome]);
    fmt::print("played {:.0f} s of game time; {} scene objects at the last count; memory {:.0f} MB then {:.0f} MB\n",
               played, objectSamples.empty() ? 0 : objectSamples.back(),
               memorySamples.empty() ? 0 : memorySamples.front(), memorySamples.empty() ? 0 : memorySamples.back());
    for (const std::string& failure : failures) fmt::print(stderr, "soak failed: {}\n", failure);
    std::fflush(stderr);
    fmt::print("state hash {:016x}\n", hash);
    return failures.empty() ? 0 : 1;
}

}  // namespace

int RunSoak(const SoakOptions& options) {
    LoggedErrors logged;
    Log::Redirect([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && logged.Count++ == 0) logged.First = message;
        fmt::print(stderr, "{}{}\n", level == Log::Level::Error ? "error: " : "", message);
    });
    int result = 1;
    {
        Soak soak(options, logged);
        try {
            soak.Run();
        } catch (const std::exception& failure) {
            soak.failures.push_back(fmt::format("an exception escaped: {}", failure.what()));
        }
        result = soak.Finish();
    }
    Log::Redirect({});
    WallClock::SetSource({});
    return result;
}

}  // namespace Playtest
