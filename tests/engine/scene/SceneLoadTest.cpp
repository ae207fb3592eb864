/*
 * Checks when a requested scene takes over and what outlives the change. The fixture registers two
 * scenes as closures that build them and listens for the unloaded and loaded events, so the
 * journal mixes these with the hooks of the probes. A request changes nothing by itself: at the
 * end of a frame the old scene is torn down, the new one is built, and only then are its
 * components created and enabled.
 */
#include "engine/scene/Scenes.h"
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

using testing::ElementsAre;

class SceneLoads : public JournalTest {
protected:
    SceneLoads() {
        Scenes::Register("Town", [] { SceneObject::Create("Square").Add<Probe>("square"); });
        Scenes::Register("Harbour", [] {
            // The crane looks for the quay, which is built after it.
            SceneObject::Create("Crane").Add<Probe>("crane").OnCreateDo = [](Probe&) {
                // The quay can be found only if the Create hooks wait until the whole build has
                // run.
                Journal().push_back(FindObject("Quay") ? "quay found" : "quay missing");
            };
            SceneObject::Create("Quay").Add<Probe>("quay");
        });
        Scenes::Unloaded().Add([](const std::string& name) { Journal().push_back("unloaded " + name); });
        Scenes::Loaded().Add([](const std::string& name) { Journal().push_back("loaded " + name); });
    }
};

TEST_F(SceneLoads, ALoadTakesEffectAtTheEndOfTheFrameInItsOrder) {
    EnterScene("Town");
    TakeJournal();

    // Case does not matter in a request, and CurrentName gives the name as it was registered.
    Scenes::Load("HARBOUR");
    EXPECT_EQ(Scenes::CurrentName(), "Town");
    AdvanceFrames(1);
    EXPECT_EQ(Scenes::CurrentName(), "Harbour");
    // The old scene still gets its Frame before it goes. The new probes are enabled in this frame
    // but have to wait for the next one to get FirstFrame and Frame.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("square.Frame", "square.Disable(object)", "square.Destroy", "unloaded Town", "crane.Create",
                            "quay found", "quay.Create", "crane.Enable", "quay.Enable", "loaded Harbour"));
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("crane.FirstFrame", "quay.FirstFrame", "crane.Frame", "quay.Frame"));
}

TEST_F(SceneLoads, KeptObjectsTimeScaleAndGameTimeSurviveALoad) {
    EnterScene("Town");
    SceneObject& player = SceneObject::Create("Player");
    player.AddChild("Hat").KeepAcrossScenes();  // Keeps the whole tree.
    const Ref<SceneObject> square = FindObject("Square");
    Time::SetScale(0.5f);
    const float before = Time::Now();
    AdvanceSeconds(1);

    EnterScene("Harbour");
    EXPECT_TRUE(FindObject("Player/Hat"));
    EXPECT_FALSE(square);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // One second at scale 0.5 adds half a second of game time, which the load does not set back.
    // The time since the scene load does start over.
    EXPECT_GT(Time::Now(), before + 0.5f);
    EXPECT_LT(Time::SinceSceneLoad(), 0.02f);
}

TEST_F(SceneLoads, WhatABuildAddsToKeptObjectsWaitsForTheBuildToo) {
    SceneObject& player = SceneObject::Create("Player");
    player.KeepAcrossScenes();
    Scenes::Register("Shop", [&] {
        // The player is already active, so outside a build this would run Create and Enable at
        // once. Here "built" comes first, and both probes are created before either is enabled.
        player.Add<Probe>("bag");
        player.AddChild("Hat").Add<Probe>("hat");
        Journal().push_back("built");
    });
    Scenes::Load("Shop");
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("built", "bag.Create", "hat.Create", "bag.Enable", "hat.Enable", "loaded Shop"));
}

TEST_F(SceneLoads, ABackgroundLoadHeldBackReportsExactlyNineTenths) {
    EnterScene("Town");
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("harbour");
    ASSERT_TRUE(load);
    // Ten frames would be enough to finish the load, so the 0.9 it stops at means that only the
    // permission is missing. The value is exact, and callers can compare with 0.9f.
    load->AllowActivation = false;
    EXPECT_EQ(load->Progress(), 0);
    AdvanceFrames(10);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes::CurrentName(), "Town");

    load->AllowActivation = true;
    AdvanceFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::CurrentName(), "Harbour");
}

TEST_F(SceneLoads, ABackgroundLoadWaitsForTheEndOfTheNextFrame) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("Town");
    // A plain load would be in place after this frame; one in the background takes a frame more.
    // Until then the name is empty, as no scene was entered before.
    AdvanceFrames(1);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(Scenes::CurrentName().empty());
    AdvanceFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::CurrentName(), "Town");
}

TEST_F(SceneLoads, TheLatestRequestWinsAndUnknownNamesAreRefused) {
    EXPECT_TRUE(Scenes::Exists("town"));
    EXPECT_FALSE(Scenes::Exists("Moon"));
    EXPECT_FALSE(Scenes::LoadInBackground("Moon"));
    Scenes::Load("Moon");
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no scene named \"Moon\" to load"));

    Scenes::Load("Harbour");
    // Replaces the request for the harbour before a frame could act on it, so that scene is never
    // built and no crane exists.
    Scenes::Load("Town");
    AdvanceFrames(1);
    EXPECT_EQ(Scenes::CurrentName(), "Town");
    EXPECT_FALSE(FindObject("Crane"));
}

}  // namespace
}  // namespace Harness
