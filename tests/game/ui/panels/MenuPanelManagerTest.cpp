/*
 * Tests of a switcher that keeps one menu panel open at a time. The fixture gives it three
 * inactive panels, a click sound and a first panel to open, then switches it on and lets one frame
 * pass. Each panel is judged by two things: whether its object is active, and whether its
 * animator's "Open" flag is up. Opening raises the flag, while switching shows a panel without
 * raising it and works as a toggle back to the first.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "game/ui/panels/MenuPanelManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// A graph with nothing but the "Open" flag, as a panel's opening and closing animation has.
std::shared_ptr<const AnimatorGraph> PanelGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddParameter("Open", ParameterKind::Bool);
    graph->AddLayer("Base").AddState("Shown");
    return graph;
}

class Panels : public Harness::WorldTest {
protected:
    Panels() {
        SceneObject& holder = SceneObject::Create("Menu");
        // Kept off until the first panel and the sound are in place, so the switcher does not
        // start up half wired.
        holder.SetActive(false);
        switcher = holder.Add<MenuPanelManager>();
        click = holder.Add<AudioSource>();
        // 44100 samples at 44100 a second make one second of sound, long enough to be still
        // playing when a test looks at its position half a second in.
        click->SetClip(AudioClip("Click", std::vector<float>(44100, 0.1f), 44100));
        for (const char* name : {"Main", "Settings", "Store"}) {
            Animator& panel = holder.AddChild(name).Add<Animator>();
            panel.SetGraph(PanelGraph());
            panel.GetObject().SetActive(false);
            panels.push_back(panel);
        }
        // This panel has no "Open" flag to set, so the switcher has to cope with an animator that
        // has no graph.
        panels[2]->SetGraph(nullptr);  // shown and hidden alone
        switcher->FirstOpen = panels[0];
        holder.SetActive(true);
        AdvanceFrames(1);
    }

    bool IsOpen(int index) const { return panels[index]->GetObject().IsActive(); }
    bool Flag(int index) const { return panels[index]->Bool("Open"); }

    Ref<MenuPanelManager> switcher;
    Ref<AudioSource> click;
    std::vector<Ref<Animator>> panels;
};

TEST_F(Panels, TheFirstPanelOpensOnItsOwnAndOpeningClosesTheOneBefore) {
    EXPECT_TRUE(IsOpen(0));
    EXPECT_TRUE(Flag(0));
    switcher->OpenPanel(panels[1]);
    EXPECT_FALSE(IsOpen(0));
    EXPECT_TRUE(IsOpen(1));
    EXPECT_TRUE(Flag(1));
    switcher->OpenPanel(panels[2]);
    EXPECT_TRUE(IsOpen(2)) << "a panel without a graph is only shown";
    EXPECT_EQ(switcher->GetCurrentPanel(), panels[2]);
}

TEST_F(Panels, OpeningTheOpenPanelReplaysNeitherItsAnimationNorTheSound) {
    switcher->OpenPanel(panels[1]);
    AdvanceSeconds(0.5);
    panels[1]->SetBool("Open", false);  // as if its closing had begun from elsewhere
    switcher->OpenPanel(panels[1]);
    // A second opening would have raised the flag again and put the sound back to its start. The
    // flag stays down and the position is past 0.4 s, so neither happened.
    EXPECT_FALSE(Flag(1));
    EXPECT_GT(click->PlayPosition(), 0.4f) << "the click was not started again";
}

TEST_F(Panels, SwitchingToTheOpenPanelGoesBackToTheFirstOne) {
    switcher->SwitchPanel(panels[1]);
    EXPECT_TRUE(IsOpen(1));
    EXPECT_FALSE(Flag(1)) << "a switch leaves the flag down";
    // Asking for the panel that is already open closes it and returns to the first one, where
    // OpenPanel would have done nothing.
    switcher->SwitchPanel(panels[1]);
    EXPECT_FALSE(IsOpen(1));
    EXPECT_TRUE(IsOpen(0));
    EXPECT_EQ(switcher->GetCurrentPanel(), panels[0]);
}

}  // namespace
}  // namespace Game
