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

}  // namespace
}  // namespace Engine
