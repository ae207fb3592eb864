/*
 * Flies the hero through the whole course of flight: take-off, hovering, the height warning,
 * sprinting, gliding and landing, with the world's edge as a case of its own. Further tests watch
 * what flight does to the rest of him: the arms that hold a gun, the wings, the cape and an item's
 * blast immunity. They work through key presses and taps, let game time pass, then read the motor,
 * the body and the scene. The V key both starts flight and ends it, so the order of taps decides
 * which state a step is in.
 */
#include "engine/animation/Animator.h"
#include "game/character/powers/Cloak.h"
#include "game/character/powers/WingsFly.h"
#include "game/core/sectors/SectorManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "tests/scenarios/powers/PowersScene.h"

namespace Game::Scenarios {
namespace {

class Flight : public PowersScene {
protected:
    // Tells whether a sector is in the manager's list of active ones, asked afresh at each call
    // because the list changes as he moves.
    bool Active(int sector) const {
        const std::vector<int> active = SectorManager::Instance()->GetAllActiveSectors();
        return std::ranges::find(active, sector) != active.end();
    }
};

TEST_F(Flight, HeTakesOffHoversIsWarnedHighUpSprintsAcrossTheIslandAndGlidesDown) {
    // He sets off inland, towards the island's middle.
    player->GetTransform().SetRotation(LookRotation({-1, 0, 0}));
    AdvanceSeconds(2);
    fingers.Tap(AbilityButtonAt("Fly"));
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsSuperFlying; }, 1)) << "the fly button takes off";
    FlyToHeight(20);
    AdvanceSeconds(0.5);
    // Read half a second after the climb, so that what is left of the climbing speed does not
    // count as hovering.
    const float hover = Position().y;
    AdvanceSeconds(3);
    EXPECT_GT(Position().y, hover - 0.1f) << "he hovers without sinking";
    Snap("hover");

    // Above the height limit the screen warns him and the thin air hurts.
    FlyToHeight(motor->MaxHigh + 5);
    // Taken once he is already above the limit: one second there must cost more than 10 health.
    const float health = player->Health.Current;
    AdvanceSeconds(1);
    const Ref<UI::DangerIndicator> danger = UI::DangerIndicator::Instance();
    ASSERT_TRUE(danger);
    EXPECT_TRUE(danger->IsShown());
    EXPECT_EQ(danger->Message(), "You are too hight. Сome down!");
    EXPECT_LT(player->Health.Current, health - 10);
    Snap("too-high");
    // Back under the limit, where the warning has to go away by itself.
    FlyToHeight(40);
    AdvanceSeconds(0.5);
    EXPECT_FALSE(danger->IsShown());

    // Flat out across the island, gently down along the resting view: the sectors under him are on all the way.
    const Vec3 from = Position();
    fingers.PressKey(Key::LeftShift);
    fingers.PressKey(Key::W);
    int misses = 0, sector = SectorManager::Instance()->GetSector(from), crossings = 0;
    // Forty checks a quarter of a second apart make ten seconds of flight, so the 200 metres asked
    // for below mean an average of 20 metres a second.
    for (int check = 0; check < 40; ++check) {
        AdvanceSeconds(0.25);
        const int now = SectorManager::Instance()->GetSector(Position());
        // Both the count and the new sector belong to the condition: going through sectors 7, 7,
        // 8, 9 from a start in 7 gives two crossings.
        if (now != sector) ++crossings, sector = now;
        if (!Active(now)) ++misses;
        if (check == 20) Snap("fly-sprint");
    }
    fingers.ReleaseKey(Key::W);
    fingers.ReleaseKey(Key::LeftShift);
    EXPECT_GT(Length(Flat(Position() - from)), 200) << "sprint-flying covers ground fast";
    // Without crossings the check on misses would prove little, since he would have stayed over
    // sectors that were on already.
    EXPECT_GE(crossings, 2);
    EXPECT_EQ(misses, 0) << "the sector under him was active at every check";

    // Out of flight a few storeys up, the fall spreads into a glide.
    Tap(Key::V);
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsGliding(); }, 3)) << "the fall turns into a glide";
    EXPECT_FALSE(motor->IsSuperFlying);
    EXPECT_EQ(CameraType(), Character::Modes::Type::Fly);
    EXPECT_GT(Length(Flat(body->Velocity())), 4) << "the glide carries him forward";
    Snap("glide");
    // The glide may end on land or in water, and either counts as coming down.
    ASSERT_TRUE(AdvanceUntil([&] { return motor->AnimOnGround || player->IsSwiming; }, 5)) << "and down";
    EXPECT_FALSE(motor->IsGliding());
    AdvanceSeconds(3);
    EXPECT_EQ(CameraType(), Character::Modes::Type::ThirdPerson);
    ASSERT_FALSE(player->Dead) << "a glide from a few storeys hurts, but does not kill";
    EXPECT_TRUE(AnswersTheStick());
}

TEST_F(Flight, SprintingOutToSeaHeStopsAtTheWorldsEdgeWithTheCityStillThere) {
    const SectorManager& grid = *SectorManager::Instance();
    // The grid is centred on its manager, so the edge lies half its width from there: five sectors
    // of 100 put it 250 beyond the centre. The float keeps the half sector of an odd count.
    const float edge = grid.GetTransform().Position().x + grid.SectorSize * float(grid.SectorLineCount) / 2;
    // He starts 60 metres short of the edge, facing it. Six seconds of sprinting would carry him
    // well past it at the 20 metres a second the island crossing asks for, so ending more than 10
    // metres inside means he was held back.
    player->GetTransform().SetPose({edge - 60, 30, Position().z}, LookRotation({1, 0, 0}));
    body->SetVelocity(Vec3(0));
    Tap(Key::V);
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsSuperFlying; }, 1));
    AdvanceSeconds(2);
    fingers.PressKey(Key::LeftShift);
    fingers.PressKey(Key::W);
    AdvanceSeconds(6);
    fingers.ReleaseKey(Key::W);
    fingers.ReleaseKey(Key::LeftShift);
    EXPECT_LT(Position().x, edge - 10) << "flight carries him no further out";
    EXPECT_TRUE(Active(grid.GetSector(Position()))) << "and the sector under him is on";
}

TEST_F(Flight, AGunAtRestLeavesTheArmsToFlightAndGlidingUntilHeFires) {
    Animator& animator = *motor->MainAnimator;
    const int arms = animator.LayerIndex("UpperBody");
    // The index is handed to CurrentState below, so a layer that was not found must stop the test.
    ASSERT_GE(arms, 0);
    const auto armsPlay = [&] { return std::string(animator.CurrentState(arms).Name); };
    // The distance between the hand bones shows the pose as it is really drawn, which the name of
    // the animation state alone would not.
    const auto handsApart = [&] {
        const Transform& hero = player->GetTransform();
        return Distance(hero.FindDescendant("rig:LeftHand")->Position(),
                        hero.FindDescendant("rig:RightHand")->Position());
    };
    // The weapon panel draws the rifle after the pistol he starts with: on foot he holds it in both hands.
    fingers.Tap(CanvasRect::Of(*FindObject("UI/Canvas/Game/HUD/WeaponPanel"))->ScreenRect().Center());
    AdvanceSeconds(0.5);
    ASSERT_EQ(armsPlay(), "RifleAim");
    EXPECT_LT(handsApart(), 0.3f) << "the free hand on the rifle";

    Tap(Key::V);
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsSuperFlying; }, 1));
    FlyToHeight(25);
    AdvanceSeconds(0.5);
    EXPECT_EQ(armsPlay(), "Empty") << "hovering shows its own arms";
    EXPECT_GT(handsApart(), 0.6f) << "down at his sides, the free hand off the rifle";
    fingers.PressKey(Key::W);
    AdvanceSeconds(1);
    EXPECT_EQ(armsPlay(), "Empty") << "so does flying along";

    // Firing in flight raises the gun, and letting go gives the arms back to the flight.
    fingers.PressKey(Key::E);
    // Both must hold in the same frame: a rifle state on the arms layer and the hands already
    // together on the gun.
    EXPECT_TRUE(AdvanceUntil([&] { return armsPlay().starts_with("Rifle") && handsApart() < 0.3f; }, 1));
    fingers.ReleaseKey(Key::E);
    fingers.ReleaseKey(Key::W);
    EXPECT_TRUE(AdvanceUntil([&] { return armsPlay() == "Empty"; }, 2));

    Tap(Key::V);
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsGliding(); }, 3));
    AdvanceSeconds(0.4);
    EXPECT_EQ(armsPlay(), "Empty") << "the glide spreads its arms";
    EXPECT_GT(handsApart(), 1.0f);
}

TEST_F(Flight, HisWingsSpreadInFlightAndFoldAwayUndrawnOnFoot) {
    const Transform& hero = player->GetTransform();
    const WingsFly& wings = *FindInScene<WingsFly>();
    ASSERT_EQ(wings.Feathers.size(), 4u) << "an arm and a hand on each side";
    // Counts the wing parts whose renderers are enabled: 0 when folded, 4 when spread.
    const auto drawn = [&] {
        return std::ranges::count_if(wings.Feathers, [](const Ref<MeshRenderer>& part) { return part->IsEnabled(); });
    };
    const auto span = [&] {
        return Distance(hero.FindDescendant("LeftWingTip")->Position(),
                        hero.FindDescendant("RightWingTip")->Position());
    };
    EXPECT_EQ(drawn(), 0) << "folded away on foot, nothing of them is drawn";

    Tap(Key::V);
    FlyToHeight(20);
    AdvanceSeconds(1);
    EXPECT_EQ(drawn(), 4);
    EXPECT_GT(span(), 0.9f) << "both spread, wrist to wrist";

    Tap(Key::V);
    // He may still glide on the way down, so the wait is for the ground and not for the end of
    // flight.
    ASSERT_TRUE(AdvanceUntil([&] { return motor->AnimOnGround; }, 10)) << "he comes down";
    AdvanceSeconds(1);
    EXPECT_EQ(drawn(), 0) << "and folds them away";
}

TEST_F(Flight, AtFullSpeedHisCapeStreamsBehindHimAsEvenlyAsHeIsSeenToFly) {
    Cloak& cape = *player->FindInChildren<Cloak>();
    Tap(Key::V);
    FlyToHeight(30);
    fingers.PressKey(Key::LeftShift);
    fingers.PressKey(Key::W);
    AdvanceSeconds(2);
    ASSERT_GT(Length(body->Velocity()), 20) << "flat out";
    // The mesh lies in the space of the shoulders as they are drawn: the hem's place there, frame by frame.
    const int hem = cape.At(cape.Columns / 2, cape.Rows - 1);
    Vec3 last = cape.Shape()->Positions[hem];
    float most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        AdvanceFrames(1);
        const Vec3 now = cape.Shape()->Positions[hem];
        // Keeps the largest step between two neighbouring frames; an average over the 60 would
        // hide a single jerk.
        most = std::max(most, Length(now - last));
        last = now;
    }
    fingers.ReleaseKey(Key::W);
    fingers.ReleaseKey(Key::LeftShift);
    EXPECT_LT(most, 0.1f) << "no frame throws it about by the body's physics steps";
}

TEST_F(Flight, AnImmunityOfFlightTakenAwayInTheAirDoesNotOutlastTheFlight) {
    // The item stands on a bare object and is switched on by hand, before take-off, so that the
    // flight begins with the immunity.
    Items::GameItemFly& shield = SceneObject::Create("ExplosionShield").Add<Items::GameItemFly>();
    shield.ExplosionInvulnerInFly = true;
    shield.Enable();
    Tap(Key::V);
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsSuperFlying; }, 1));
    EXPECT_TRUE(player->RDExpInvul()) << "blasts do not throw him while he flies";
    shield.Disable();
    AdvanceSeconds(0.5);
    EXPECT_FALSE(player->RDExpInvul()) << "the immunity went with the item";
    Tap(Key::V);
    AdvanceSeconds(1.5);
    // Asked again after flight has ended, in case leaving it brings back a state saved at
    // take-off.
    EXPECT_FALSE(player->RDExpInvul());
}

}  // namespace
}  // namespace Game::Scenarios
