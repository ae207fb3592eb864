#include "content/panels/ChooseWeaponScreen.h"
#include "content/panels/PausePanel.h"
#include "content/panels/UpgradeScreen.h"
#include "tests/scenarios/shop/LoadoutScene.h"
#include "tools/harness/PanelFit.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

using namespace Content::Panels;

/// Every screen a phone or tablet has, held sideways: 4:3, 16:9 and 21:9, all 1080 units high.
constexpr int Widths[] = {1440, 1920, 2520};

class LoadoutLayout : public LoadoutScene {
protected:
    /// Opens the panel with its button, at each width in turn, lists what a player would call badly laid out, and
    /// closes it again with its own button.
    void ExpectNoFaults(const char* button, const char* panel, const char* close) {
        for (const int width : Widths) {
            Harness::Picture::Draw(width, 1080);
            AdvanceFrames(1);
            TapOn(button);
            const Ref<SceneObject> open = FindObject(panel);
            ASSERT_TRUE(open) << panel << " at " << width;
            EXPECT_THAT(Harness::LayoutFaults(*open), testing::IsEmpty()) << panel << " at " << width;
            TapOn(close);
            EXPECT_FALSE(Shown(panel));
        }
    }
};

TEST_F(LoadoutLayout, NoTextIsCutAndNoControlOverlapsOrLeavesTheScreenFromFourByThreeToTwentyOneByNine) {
    ExpectNoFaults(ChooseWeaponButtonName, ChooseWeaponPanelName, "ChooseWeaponPanel/Card/Close");
    ExpectNoFaults("UI/Canvas/Game/HUD/Level", UpgradePanelName, "UpgradePanel/Header/Close");
    ExpectNoFaults(PauseButtonName, PausePanelName, ResumeButtonName);
}

}  // namespace
}  // namespace Game::Scenarios
