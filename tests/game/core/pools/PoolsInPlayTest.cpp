/*
 * Puts the pools to work the way a game does, with a gun that takes a bullet and a flash at each
 * shot while both kinds return themselves. Bullets book a delayed return in Init; flashes count
 * down and return from their own frame hook. Since objects are reused, whatever belongs to one
 * flight or flash must be reset in Init, not in a field's initial value. The last test checks the
 * manager's periodic report against the two switches that let it reach the log.
 */
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/startup/GameManager.h"
#include "tests/game/core/pools/PoolFixture.h"

namespace Game::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Flies straight ahead and goes back to its pool when its time is up.
class Bullet final : public Component, public IInitable {
public:
    float Speed = 40;        ///< Metres a second along the bullet's forward axis.
    float Lifetime = 0.35f;  ///< Seconds of game time from firing to return.
    float Travelled = 0;     ///< Metres since it was fired.
    int Flights = 0;

    // Runs at every taking. Distance starts again from zero, while Flights keeps counting over the
    // object's whole life, so the test can add up the flights.
    void Init() override {
        Travelled = 0;
        ++Flights;
        PoolManager::Instance().ReturnToPoolWithDelay(GetObject(), Lifetime);
    }
    void DeInit() override {}

private:
    // Moves and measures by the same frame time, so Travelled matches the path flown.
    void OnFrame() override {
        GetTransform().Move(GetTransform().Forward() * Speed * Time::Delta());
        Travelled += Speed * Time::Delta();
    }
};

/// A flash that gives itself back from its own frame hook.
class Flash final : public Component, public IInitable {
public:
    float Remaining = 0;  ///< Seconds of game time left to shine.

    void Init() override { Remaining = 0.2f; }
    void DeInit() override {}

private:
    void OnFrame() override {
        Remaining -= Time::Delta();
        // The object is switched off from within its own hook, so nothing should follow this call
        // that counts on it still being active.
        if (Remaining <= 0) PoolManager::Instance().ReturnToPool(GetObject());
    }
};

/// Fires a bullet with a muzzle flash every period while it is enabled.
class Gun final : public Component {
public:
    Ref<const SceneObject> BulletTemplate;
    Ref<const SceneObject> FlashTemplate;
    float Period = 0.1f;  ///< Seconds of game time between shots.
    int Fired = 0;
    int MostInFlight = 0;

private:
    void OnEnable() override {
        CallRepeatedly("Fire", 0, Period, [this] { Fire(); });
    }
    // Ends the repeated call that OnEnable started, so switching the gun off stops the shots while
    // bullets already out fly on.
    void OnDisable() override { CancelCalls("Fire"); }

    void Fire() {
        PoolManager& pools = PoolManager::Instance();
        pools.GetFromPool(*BulletTemplate, GetTransform().Position(), GetTransform().Rotation());
        pools.GetFromPool(*FlashTemplate, GetTransform().Position(), NoRotation);
        ++Fired;
        // The listing cannot report more than 32, well above the 5 that the test allows.
        std::array<Ref<Bullet>, 32> inFlight;
        MostInFlight = std::max(MostInFlight, pools.GetItemInUse<Bullet>(inFlight));
    }
};

TEST_F(Pools, AGunRecyclesAHandfulOfBulletsAndFlashes) {
    const SceneObject& bullet = Template("Bullet", [](SceneObject& root) { root.Add<Bullet>(); });
    const SceneObject& flash = Template("Flash", [](SceneObject& root) { root.Add<Flash>(); });
    SceneObject& holder = SceneObject::Create("Gun");
    holder.GetTransform().SetPosition(Vec3(0, 1, 0));
    Gun& gun = holder.Add<Gun>();
    gun.BulletTemplate = bullet;
    gun.FlashTemplate = flash;

    AdvanceSeconds(3);
    gun.SetEnabled(false);
    // Longer than a bullet's 0.35 s and a flash's 0.2 s, so the last shot's objects are back
    // before the count.
    AdvanceSeconds(1);

    // 3 s at one shot every 0.1 s is about 30; one fewer is allowed for frame timing.
    EXPECT_GE(gun.Fired, 29);
    // 0.35 s of flight over 0.1 s between shots means about four bullets at once, with one to
    // spare.
    EXPECT_LE(gun.MostInFlight, 5) << "each bullet flies 0.35 s";
    EXPECT_EQ(manager.ItemInUseCount(), 0) << "everything came back";
    EXPECT_LE(manager.TotalItemsCount(), 20) << "a handful of objects served sixty takings";

    int flights = 0;
    for (const Ref<Bullet>& each : manager.FindAllInChildren<Bullet>(Inactive::Include)) {
        flights += each->Flights;
        if (each->Flights == 0) continue;  // Made by a refill and never needed.
        // A full flight is 40 * 0.35 = 14 m. The 2 m of tolerance equal 0.05 s of flight, for
        // returns that fall between frames. A distance carried over from an earlier flight would
        // come to about 28 m.
        EXPECT_NEAR(each->Travelled, 40 * 0.35f, 2.0f) << "each flight starts afresh";
    }
    // Every shot must have run Init on exactly one bullet, whether new or reused.
    EXPECT_EQ(flights, gun.Fired);
}

TEST_F(Pools, TheDebugReportListsWhatIsInUseWhenBothDebugSwitchesAreOn) {
    manager.IsDebug = true;
    EnableDisableDebugsLogs& switches = SceneObject::Create("Switches").Add<EnableDisableDebugsLogs>();
    Take(spark, 2);

    struct Switches {
        bool ShowDebugs;
        bool EnableLogs;
        bool Reported;
    };
    // Logging needs both switches, so each of the other two rows turns off just one of them.
    for (const Switches& setting :
         {Switches{true, true, true}, Switches{true, false, false}, Switches{false, true, false}}) {
        GameManager::ShowDebugs = setting.ShowDebugs;
        switches.EnableGameDebugLogs = setting.EnableLogs;
        // Emptied before each setting, so that the two entries found afterwards must come from
        // this round.
        manager.DebugArray.clear();
        TakeLog(Log::Level::Info);
        // Long enough for the manager's periodic report to come round.
        AdvanceSeconds(10);

        const auto lines = TakeLog(Log::Level::Info);
        if (setting.Reported) {
            EXPECT_THAT(lines, Contains("0 Spark(Clone) (SceneObject)\n0 Spark(Clone) (SceneObject)\n"));
        } else {
            EXPECT_THAT(lines, Not(Contains(HasSubstr("(SceneObject)"))))
                << setting.ShowDebugs << " " << setting.EnableLogs;
        }
        EXPECT_THAT(manager.DebugArray, SizeIs(2)) << "the table is kept whatever is logged";
    }
    // The flag is static and would otherwise stay on for later tests.
    GameManager::ShowDebugs = false;
}

}  // namespace
}  // namespace Game::Testing
