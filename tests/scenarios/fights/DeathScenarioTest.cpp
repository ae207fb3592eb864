/*
 * Plays one death from the killing hit to the waking at the police station. The hero first gets
 * money and a bad standing with the police, so that the fee and the reset show as changes. Then an
 * entity of the police faction kills him; the death screen is checked while he is dead, and his
 * place, money, health and standing once he lives again.
 */
#include "engine/canvas/Slider.h"
#include "engine/render/Camera.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "tests/scenarios/fights/FightsScene.h"

namespace Game::Scenarios {
namespace {

using Character::PlayerInfoManager;
using testing::Contains;

class Death : public GamePlayScene {
protected:
    class Officer final : public HitEntity {};

    Vec3 PointOf(std::string_view name) const { return FindObject(name)->GetTransform().Position(); }
    /// The whole pips the standing gauge shows.
    static float StandingPips() { return FindObject("UI/Canvas/Game/HUD/Standing/Whole")->Find<Slider>()->Value(); }
};

TEST_F(Death, KilledByThePoliceTheHeroSeesTheDeathScreenAndWakesAtTheStationForTheFeeWithTheStandingReset) {
    PlayerInfoManager::SetMoney(1500);
    Factions::FactionsManager::Instance().ChangePlayerRelations(Factions::Faction::Police, -10.0f);
    AdvanceFrames(1);
    EXPECT_EQ(StandingPips(), 5) << "the police are after him";
    // The killer is a bare hit entity that belongs to the police, so no real officer has to find
    // and shoot the hero.
    Officer& officer = SceneObject::Create("Officer").Add<Officer>();
    officer.Faction = Factions::Faction::Police;
    player->OnHit(DamageType::Bullet, officer, 10'000, HeroAt(), Vec3(0, 0, 1));

    ASSERT_TRUE(AdvanceUntil([&] { return ScreenText("DeadPanel/DeadMessage/Text") == "OUT COLD"; }, 4))
        << "the message is typed on the death panel";
    EXPECT_TRUE(ScreenShows("DeadPanel/BlackScreen"));
    EXPECT_FALSE(ScreenShows("Controls/Character")) << "the controls give way to the panel";
    // Forward is a unit vector, so the arcsine of its downward part is the pitch: 50 degrees down
    // gives y near -0.77.
    const Transform& view = FindInScene<Camera>()->GetTransform();
    EXPECT_NEAR(Degrees(std::asin(-view.Forward().y)), 50, 3) << "the dead camera looks down on the body";
    const Vec3 before = view.Forward();
    AdvanceSeconds(1);
    // The cosine is divided by both lengths because flattening a tilted view shortens it; half a
    // radian, the turn expected in one second, is about 28.6 degrees.
    EXPECT_NEAR(Degrees(std::acos(Dot(Flat(before), Flat(view.Forward())) / Length(Flat(before)) /
                                  Length(Flat(view.Forward())))),
                Degrees(0.5f), 4)
        << "and circles it by half a radian a second";

    ASSERT_TRUE(AdvanceUntil([&] { return !player->Dead; }, 10));
    AdvanceSeconds(0.5);
    EXPECT_LT(Distance(FindInScene<Camera>()->GetTransform().Position(), HeroAt()), 6)
        << "the camera is back behind him, not where he fell";
    EXPECT_LT(Distance(HeroAt(), PointOf("PoliceRessurectPoint")), 1.0f);
    // 1500 less the fee of 1000 leaves 500.
    EXPECT_EQ(ScreenText("HUD/Money/Value/Text"), "500");
    EXPECT_THAT(FeedLines(), Contains("-1000$"));
    EXPECT_FALSE(ScreenShows("DeadPanel"));
    EXPECT_TRUE(ScreenShows("Controls/Character"));
    EXPECT_EQ(player->Health.Current, player->Health.Max);
    EXPECT_EQ(Factions::FactionsManager::Instance().GetPlayerRelations(Factions::Faction::Police),
              Factions::Relations::Neutral);
    EXPECT_EQ(StandingPips(), 0);
}

}  // namespace
}  // namespace Game::Scenarios
