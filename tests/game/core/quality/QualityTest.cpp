/*
 * Checks how a quality level turns into a far clip, a render preset and traffic densities, and
 * when each takes effect. Values are kept in two places: the stored settings, readable through
 * static calls at any time, and the live camera, render system and traffic. Most of the tests
 * start the manager first, let its start-up frames pass, and then compare the two sides after a
 * change. The sides may differ on purpose, since stored densities are clamped and the camera
 * changes late or not at all.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/quality/QualityButton.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/WaitingPanelController.h"
#include "game/core/save/BaseProfile.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// A gameplay scene with a camera, traffic, the waiting panel and the quality manager.
class Quality : public Harness::WorldTest {
protected:
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Traffic::TrafficManager& traffic = SceneObject::Create("Traffic").Add<Traffic::TrafficManager>();
    SceneObject& panel = SceneObject::Create("Waiting");
    WaitingPanelController& waiting = SceneObject::Create("Panels").Add<WaitingPanelController>();

    Quality() {
        waiting.PanelWaiting = panel;
        panel.SetActive(false);
    }

    // Runs 12 frames, past the ten for which a change shows the waiting panel, so a test begins
    // with start-up finished. Taking the errors also empties the list. Each accepts an empty list
    // too, so this limits which errors may occur and does not require one.
    void StartManager() {
        SceneObject::Create("Quality").Add<QualityManager>();
        AdvanceFrames(12);
        EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("Missing SerializedMap")))
            << "traffic has no roads here";
    }
};

TEST_F(Quality, ANewInstallHasTheStoredDefaultsUntilALevelIsSet) {
    EXPECT_EQ(QualityManager::QualityLevel(), 6);
    EXPECT_EQ(QualityManager::FarClipPlane(), 300) << "the stored default, not the low level's 200";
    EXPECT_EQ(QualityManager::CountVehicles(), 5);
    EXPECT_EQ(QualityManager::CountPedestrians(), 5);
    // The static reads above work with no manager in the scene, but Instance needs one and throws.
    EXPECT_THROW(QualityManager::Instance(), std::logic_error);

    StartManager();
    EXPECT_FLOAT_EQ(camera.FarClip, 300) << "the stored far clip is applied at start";
    EXPECT_FALSE(World::Get<RenderSystem>().Environment.FogEnabled) << "no fog at the low level";
    EXPECT_EQ(World::Get<RenderSystem>().Quality().Index, 6);
    // Starting applies the low level's density, so the stored 5 pedestrians become 7, yet the far
    // clip keeps its stored 300 and is not set to the level's 200.
    EXPECT_EQ(QualityManager::CountPedestrians(), 7);
}

TEST_F(Quality, EachLevelSetsItsFarClipPresetAndDensities) {
    StartManager();
    struct Level {
        // The stored pedestrian count stops at 10, but traffic is given an unclamped count that
        // includes the vehicles. Level 6 gives 7 + 5 = 12; levels 7 to 9 give 19, 20 and 21,
        // rising by one with each added vehicle.
        int Index, FarClip, PedestriansStored, PedestriansGiven, Vehicles;
    };
    const Level levels[] = {{6, 200, 7, 12, 5}, {7, 300, 10, 19, 7}, {8, 400, 10, 20, 8}, {9, 500, 10, 21, 9}};
    for (const Level& level : levels) {
        QualityManager::ChangeQuality(level.Index, true);
        // The camera follows two frames after the change, so three frames are enough to see it.
        AdvanceFrames(3);
        EXPECT_EQ(QualityManager::QualityLevel(), level.Index);
        EXPECT_EQ(QualityManager::FarClipPlane(), level.FarClip) << level.Index;
        EXPECT_FLOAT_EQ(camera.FarClip, static_cast<float>(level.FarClip)) << level.Index;
        EXPECT_EQ(World::Get<RenderSystem>().Quality().Index, level.Index);
        EXPECT_EQ(QualityManager::CountPedestrians(), level.PedestriansStored) << level.Index;
        EXPECT_EQ(traffic.MaxCountPedestrians, level.PedestriansGiven) << level.Index;
        EXPECT_EQ(QualityManager::CountVehicles(), level.Vehicles) << level.Index;
        EXPECT_EQ(traffic.MaxCountVehicles, level.Vehicles) << level.Index;
    }
    // An index outside the levels falls back to the lowest and not to the nearest: 12 gives 6, not
    // 9.
    for (int outside : {5, 12}) {
        QualityManager::ChangeQuality(outside, false);
        EXPECT_EQ(QualityManager::QualityLevel(), 6) << outside;
        EXPECT_EQ(QualityManager::FarClipPlane(), 200) << outside;
    }
    EXPECT_FLOAT_EQ(camera.FarClip, 500) << "without setNow the camera waits for the next start";

    // The stored count is held to 3..10, so 2 is stored as 3 and 11 as 10.
    QualityManager::SetCountVehicles(2);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
    EXPECT_EQ(traffic.MaxCountVehicles, 2) << "traffic gets the value unclamped";
    QualityManager::SetCountVehicles(11);
    EXPECT_EQ(QualityManager::CountVehicles(), 10);
}

TEST_F(Quality, TheWaitingPanelShowsForTenFramesAndTheViewChangesAfterTwo) {
    StartManager();
    // Counting from this call, the far clip is old after frame 1 and new after frame 2; the panel
    // is still up after frame 9 and gone after frame 10.
    QualityManager::ChangeQuality(QualityLvls::High, true);
    EXPECT_TRUE(panel.IsActive());
    AdvanceFrames(1);
    EXPECT_FLOAT_EQ(camera.FarClip, 300) << "still the start's far clip";
    AdvanceFrames(1);
    EXPECT_FLOAT_EQ(camera.FarClip, 400);
    AdvanceFrames(7);
    EXPECT_TRUE(panel.IsActive());
    AdvanceFrames(1);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Quality, ButtonsLightTheCurrentLevelAndSelectTheirOwn) {
    StartManager();
    std::vector<QualityButton*> buttons;
    for (QualityLvls level : {QualityLvls::Low, QualityLvls::Mid, QualityLvls::High, QualityLvls::Ultra}) {
        SceneObject& holder = SceneObject::Create("Button");
        // The button is activated only once its level and both state objects are set, because it
        // lights itself on activation with no further call.
        holder.SetActive(false);
        QualityButton& button = holder.Add<QualityButton>();
        button.QualityLvl = level;
        button.OnStateObject = holder.AddChild("On");
        button.OffStateObject = holder.AddChild("Off");
        holder.SetActive(true);
        buttons.push_back(&button);
    }
    EXPECT_TRUE(buttons[0]->OnStateObject->IsActive()) << "a stored 6 lights Low";
    EXPECT_FALSE(buttons[2]->OnStateObject->IsActive());

    buttons[2]->SetQualityLvl();
    EXPECT_EQ(QualityManager::QualityLevel(), 8);
    EXPECT_EQ(World::Get<RenderSystem>().Quality().Index, 8);
    EXPECT_TRUE(buttons[2]->OnStateObject->IsActive());
    EXPECT_TRUE(buttons[0]->OffStateObject->IsActive()) << "every button hears of the change";
    EXPECT_FLOAT_EQ(camera.FarClip, 300) << "without ApplyNow";
}

TEST_F(Quality, TheFarClipCanBeSetAlone) {
    StartManager();
    // No frame is advanced here: setting the far clip alone reaches the camera within the call,
    // without the two-frame wait of a level change. The fraction is dropped in both places.
    QualityManager::Instance().ChangeCameraCliping(437.6f);
    EXPECT_FLOAT_EQ(camera.FarClip, 437);
    EXPECT_EQ(QualityManager::FarClipPlane(), 437);
}

TEST_F(Quality, AnAbsurdStoredLevelStartsAsTheLowOneAndAnAbsurdFarClipIsHeldToTheSlider) {
    // Both values must be stored before the manager starts, since the start is what reads them.
    BaseProfile::StoreValue(std::numeric_limits<int>::min(), "QualityLevel");
    BaseProfile::StoreValue(std::numeric_limits<int>::min(), "FarClipPlane");
    StartManager();
    EXPECT_EQ(QualityManager::QualityLevel(), 6);
    EXPECT_EQ(QualityManager::CountPedestrians(), 7);
    EXPECT_EQ(traffic.MaxCountPedestrians, 12) << "the low level's traffic, not none";
    EXPECT_EQ(traffic.MaxCountVehicles, 5);
    // The far clip is held to the slider's range of 100 to 650, so the smallest int becomes 100.
    // The upper end below is enforced by the read itself, with no restart.
    EXPECT_FLOAT_EQ(camera.FarClip, 100);

    BaseProfile::StoreValue(100000, "FarClipPlane");
    EXPECT_EQ(QualityManager::FarClipPlane(), 650);
}

}  // namespace
}  // namespace Game
