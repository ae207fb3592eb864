#include "tools/playtest/Soak.h"

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "content/panels/PausePanel.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/character/player/Player.h"
#include "tools/playtest/Play.h"

namespace Playtest {

namespace {

constexpr int QualityLevel = 6;
constexpr double FrameSeconds = 1.0 / 60;
constexpr float WorldFloor = -50;         ///< Metres; no body of the city belongs below it.
constexpr float RoamRadius = 250;         ///< Metres from the start beyond which the hero is steered back.
constexpr double UnansweredSeconds = 12;  ///< Of held movement in which the hero must cover `MovedMetres`.
constexpr float MovedMetres = 0.5f;
constexpr double SamplePeriod = 20;        ///< Seconds of game time between counts of objects and memory.
constexpr double MinimumReloadGap = 20;    ///< Seconds of game time between two reloads of the scene.
constexpr double GrowthShare = 0.25;       ///< Of the first sample that memory may grow by...
constexpr double GrowthMegabytes = 64;     ///< ...or at least this many megabytes.
constexpr double ObjectGrowthShare = 0.1;  ///< Of the first count of objects that the count may grow by.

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
        : logged(logged), stage(options.Seed), fingers(stage), random(options.Seed), limit(options.Minutes * 60) {}

    void Run();
    int Finish();

    // ---- What actions use.
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    bool Chance(double share) { return Uniform(0, 1) < share; }
    void Step(double seconds);
    void Tap(Vec2 position);
    /// Starts a move towards where the steering wants him to go, on the keys or the stick.
    void StartMoving();
    void StopMoving();
    void Reload();
    bool CanReload() const { return played - lastReload >= MinimumReloadGap; }

    const LoggedErrors& logged;
    Harness::Stage stage;
    Harness::Fingers fingers;
    std::mt19937_64 random;
    double limit;       ///< Seconds of game time to play.
    double played = 0;  ///< Seconds of game time played.
    double lastReload = 0;
    Ref<Game::Player> hero;
    Vec3 home{0};  ///< Where he started.
    std::map<std::string, int> counts;
    std::vector<std::string> failures;

    // ---- What checks read.
    bool moving = false;  ///< A move key or the stick is held.
    Key movingKey = Key::W;
    bool onStick = false;
    double heldSeconds = 0;  ///< Of held movement since he last covered `MovedMetres`.
    Vec3 heldFrom{0};
    std::vector<int> objectSamples;
    std::vector<double> memorySamples;

private:
    void RunChecks(bool atEnd);
    void Sample();
    Vec3 Heading();

    double nextCheck = 1;
    double nextSample = 10;
    float wander = 0;  ///< Radians; the heading he roams along, turned a little at each move.
};

constexpr int StickFinger = 3;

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

std::string BodiesFiniteAndAboveTheWorld(Soak& soak) {
    if (soak.hero && !Finite(HeroAt(soak))) return "the hero's position is not a number";
    for (const Ref<RigidBody>& body : FindAllInScene<RigidBody>()) {
        const Vec3 at = body->Position();
        if (!Finite(at)) return fmt::format("{} is at a position that is not a number", body->GetObject().Name());
        if (at.y < WorldFloor)
            return fmt::format("{} fell under the world, to {:.1f} m", body->GetObject().Name(), at.y);
    }
    return "";
}

std::string HeroAnswersTheStick(Soak& soak) {
    if (soak.heldSeconds < UnansweredSeconds) return "";
    return fmt::format("the hero stayed within {} m of ({:.1f}, {:.1f}, {:.1f}) for {:.0f} s with the stick held",
                       MovedMetres, soak.heldFrom.x, soak.heldFrom.y, soak.heldFrom.z, soak.heldSeconds);
}

std::string NotPausedWithoutPanel(Soak&) {
    if (Time::Scale() > 0) return "";
    const Ref<SceneObject> panel = FindObject(Content::Panels::PausePanelName);
    return panel && panel->IsActive() ? "" : "the game is paused with no panel open";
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

constexpr Action Actions[] = {
    {"moves", 30, Move}, {"sprints", 14, Sprint},       {"jumps", 12, Jump},    {"crouches", 8, Crouch},
    {"turns", 16, Turn}, {"pauses", 5, PauseAndResume}, {"reloads", 4, Reload}, {"idles", 6, Idle},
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
    EnterGamePlay(stage, QualityLevel);
    hero = FindHero();
    home = heldFrom = HeroAt(*this);
    Step(1);  // the scene settles before the hands arrive
    while (played < limit && failures.empty()) {
        const Action& action = Choose(*this);
        // A reload that is not due yet is not one.
        if (action.Do == Playtest::Reload && !CanReload()) continue;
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
        if (moving && Time::Scale() > 0) {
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

void Soak::Tap(Vec2 position) {
    fingers.Touch(9, position);
    Step(FrameSeconds);
    fingers.Release(9);
    Step(FrameSeconds);
}

Vec3 Soak::Heading() {
    const Vec3 at = HeroAt(*this);
    if (Distance(Flat(at), Flat(home)) > RoamRadius) return Normalized(Flat(home - at));
    // Stuck against something: a new way out.
    if (heldSeconds > 2) wander += static_cast<float>(Uniform(1.5, 4.5));
    wander += static_cast<float>(Uniform(-0.6, 0.6));
    return {std::cos(wander), 0, std::sin(wander)};
}

void Soak::StartMoving() {
    const Vec3 heading = Heading();
    const Ref<Camera> view = Camera::Main();
    const Vec3 forward = view ? Normalized(Flat(view->GetTransform().Forward())) : Vec3(0, 0, 1);
    const Vec3 right = Cross(Vec3(0, 1, 0), forward) * -1.0f;
    const Vec2 local{Dot(heading, right), Dot(heading, forward)};
    moving = true;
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
    moving = false;
}

void Soak::Reload() {
    stage.EnterScene("GamePlay");
    played += 2 * FrameSeconds;
    hero = FindHero();
    home = heldFrom = HeroAt(*this);
    heldSeconds = 0;
    lastReload = played;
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

int Soak::Finish() {
    const std::uint64_t hash = HashState(*this);
    const int errorsWhilePlaying = logged.Count;
    stage.Quit();
    if (logged.Count > errorsWhilePlaying) {
        failures.push_back(fmt::format("{} errors logged as the world closed", logged.Count - errorsWhilePlaying));
    }
    for (const Action& action : Actions) fmt::print("{}: {}\n", action.Name, counts[action.Name]);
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
    return result;
}

}  // namespace Playtest
