/*
 * Starts one of the hero's special moves, cuts it short by death, a car or water, and checks that
 * he is left in plain control. Each case is a pair of move and interruption: Begin brings him into
 * the move and waits until the motor reports it, Interrupt breaks it off and sees the interruption
 * through to its end. After two more seconds no rope, glide or climb may remain, the camera must
 * be the third-person one and the stick must move him.
 */
#include "content/city/CityBuilder.h"
#include "content/city/StreetPlan.h"
#include "content/ui/ControlPanels.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "tests/scenarios/powers/PowersScene.h"

namespace Game::Scenarios {
namespace {

// The values index the name tables in Name, so a new one needs its word at the same place there.
enum class Move { RopeFlight, Cling, Flight, Glide };
enum class Interruption { Death, Car, Water };

struct Case {
    Move move;
    Interruption interruption;
};

// Builds the test's name from the pair: Flight with Car gives "FlightThenCar".
std::string Name(const testing::TestParamInfo<Case>& info) {
    static const char* moves[] = {"RopeFlight", "Cling", "Flight", "Glide"};
    static const char* interruptions[] = {"Death", "Car", "Water"};
    return std::string(moves[int(info.param.move)]) + "Then" + interruptions[int(info.param.interruption)];
}

/// Whatever cuts a move short, the hero comes out of it on his own two feet, with the walking camera and the stick
/// his again.
class InterruptedMoves : public PowersScene, public testing::WithParamInterface<Case> {
protected:
    void Begin(Move move, Interruption interruption) {
        switch (move) {
            case Move::RopeFlight:
            case Move::Cling:
                WallAhead(14, 9);
                LookUp(400);
                Tap(Key::Q);
                ASSERT_TRUE(AdvanceUntil([&] { return motor->RopeState() == RopeShootState::Flying; }, 2));
                // Clinging begins as a rope flight, so this case only waits longer, until the rope
                // has brought him to the wall.
                if (move == Move::Cling) {
                    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsWallClimbing(); }, 4));
                }
                break;
            case Move::Flight:
                Tap(Key::V);
                ASSERT_TRUE(AdvanceUntil([&] { return motor->IsSuperFlying; }, 1));
                // Only a flyer skimming the ground can take a car's door.
                if (interruption != Interruption::Car) FlyToHeight(3);
                break;
            case Move::Glide:
                Tap(Key::V);
                // Height first: the second tap ends flight, and the glide needs a fall to grow out
                // of.
                FlyToHeight(25);
                Tap(Key::V);
                ASSERT_TRUE(AdvanceUntil([&] { return motor->IsGliding(); }, 3));
                break;
        }
    }

    void Interrupt(Interruption interruption) {
        switch (interruption) {
            case Interruption::Death:
                // Far more damage than he has health, with no one named as the shooter.
                player->OnHit(DamageType::Bullet, nullptr, 10'000, Position(), Vec3(0, 0, 1));
                ASSERT_TRUE(AdvanceUntil([&] { return player->Dead; }, 1));
                // Waits through the death to his return, since the checks that follow are about
                // the hero alive again.
                ASSERT_TRUE(AdvanceUntil([&] { return !player->Dead; }, 15)) << "he comes round";
                break;
            case Interruption::Car: GetInAndOut(); break;
            case Interruption::Water: {
                const Content::City::StreetPlan plan = Content::City::StreetPlan::Generate(Content::City::CitySeed);
                // The plan is flat: its y is the world's z, as the position below uses it.
                const Vec2 beach = plan.NodePosition(3, 0);
                // Carried out over the sea and into it, as a flight or a fall that ends in the water.
                player->GetTransform().SetPosition({beach.x, Content::City::WaterLevel - 2, beach.y - 90});
                // A flyer skims the surface; anyone else drops in and swims.
                ASSERT_TRUE(AdvanceUntil([&] { return player->IsSwiming || motor->IsSuperFlying; }, 5));
                AdvanceSeconds(1);
                EXPECT_NEAR(Position().y, Content::City::WaterLevel, 2) << "in the sea";
                break;
            }
        }
    }

    /// A car pulls up beside him; he gets in with its button and out again.
    void GetInAndOut() {
        auto& interactions = *PlayerInteractionsManager::Instance();
        SceneObject& car = *FindObject("ParkedCar");
        const Vec3 side = Normalized(Flat(player->GetTransform().Right()));
        // The car stands 2.2 metres to his right and faces as he does, which turns its left side
        // to him.
        car.GetTransform().SetPose(WithY(Position() + side * 2.2f, 0.2f),
                                   LookRotation(Normalized(Flat(player->GetTransform().Forward()))));
        ASSERT_TRUE(AdvanceUntil([&] { return interactions.GetInVehicleButton->IsActive(); }, 4))
            << "the get-in button shows beside the car";
        const Vec2 button = Vec2(1920, 0) + Content::Interface::VehicleButtonCentre;
        fingers.Tap(button);
        ASSERT_TRUE(AdvanceUntil([&] { return interactions.IsDrivingAVehicle(); }, 12)) << "he gets in";
        // Getting in and out share one spot on the screen, so the second tap has to wait until the
        // get-out button is the one showing.
        ASSERT_TRUE(AdvanceUntil([&] { return interactions.GetOutVehicleButton->IsActive(); }, 8));
        fingers.Tap(button);
        ASSERT_TRUE(AdvanceUntil([&] { return !interactions.IsDrivingAVehicle(); }, 8)) << "and out";
    }
};

TEST_P(InterruptedMoves, LeaveHimControllable) {
    Begin(GetParam().move, GetParam().interruption);
    Interrupt(GetParam().interruption);
    AdvanceSeconds(2);
    EXPECT_FALSE(motor->IsRopeFlying());
    EXPECT_FALSE(motor->IsGliding());
    EXPECT_FALSE(motor->IsWallClimbing());
    EXPECT_EQ(CameraType(), Character::Modes::Type::ThirdPerson);
    EXPECT_TRUE(AnswersTheStick()) << "he walks or swims off";
}

// The car is paired with flight alone; the other three moves meet death and water.
INSTANTIATE_TEST_SUITE_P(EveryMove, InterruptedMoves,
                         testing::Values(Case{Move::RopeFlight, Interruption::Death},
                                         Case{Move::RopeFlight, Interruption::Water},
                                         Case{Move::Cling, Interruption::Death}, Case{Move::Cling, Interruption::Water},
                                         Case{Move::Flight, Interruption::Death}, Case{Move::Flight, Interruption::Car},
                                         Case{Move::Flight, Interruption::Water},
                                         Case{Move::Glide, Interruption::Death},
                                         Case{Move::Glide, Interruption::Water}),
                         Name);

}  // namespace
}  // namespace Game::Scenarios
