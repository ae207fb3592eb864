#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

using PreferencesTest = Harness::WorldTest;

TEST_F(PreferencesTest, AreSavedWhenTheProgramGoesToTheBackgroundAndWhenItQuits) {
    Preferences::Store().SetInt("Money", 10);
    EXPECT_FALSE(PreferenceStore(DataFolder()).Has("Money"));
    World::Current().SetInBackground(true);
    EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("Money"), 10);

    World::Current().SetInBackground(false);
    Preferences::Store().SetText("Name", "after");
    Restart();
    EXPECT_EQ(Preferences::Store().GetText("Name"), "after");
    EXPECT_EQ(Preferences::Store().FilePath(), DataFolder() / PreferenceStore::FileName);
}

// A plain key set by itself is on the disk once the frame that set it is over, so a run killed after that frame keeps
// it; a save group's changes wait for the group to end, then go together.
TEST_F(PreferencesTest, AChangeLeftUnsavedReachesTheDiskAtTheEndOfItsFrameAndAGroupAtItsEnd) {
    Preferences::Store().SetInt("Money", 10);
    AdvanceFrames(1);
    EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("Money"), 10);

    {
        const PreferenceStore::SaveGroup together(Preferences::Store());
        Preferences::Store().SetInt("Money", 4);
        EXPECT_TRUE(Preferences::Store().Save());
        Preferences::Store().SetInt("Rounds", 24);
        EXPECT_TRUE(Preferences::Store().Save());
        const PreferenceStore onDisk(DataFolder());
        EXPECT_EQ(onDisk.GetInt("Money"), 10) << "nothing of the group before its end";
        EXPECT_FALSE(onDisk.Has("Rounds"));
    }
    const PreferenceStore onDisk(DataFolder());
    EXPECT_EQ(onDisk.GetInt("Money"), 4);
    EXPECT_EQ(onDisk.GetInt("Rounds"), 24);
}

}  // namespace
}  // namespace Engine
