/*
 * Tests how Resources turns a name without extension into a shipped file's text, and which names
 * it refuses. The fixture points the shared resource root at a fresh temporary folder and collects
 * logged errors; Ship fills that folder. The last test uses no fixture and checks the default
 * root, so it relies on the fixture's destructor having reset it.
 */
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::Optional;
using testing::SizeIs;

class ResourcesByName : public testing::Test {
protected:
    ResourcesByName() {
        std::string pattern = (fs::temp_directory_path() / "resources-XXXXXX").string();
        root = mkdtemp(pattern.data());
        Resources::SetRoot(root);
        Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    ~ResourcesByName() override {
        Log::Redirect({});
        Resources::SetRoot({});
        fs::remove_all(root);
    }

    // A failed assertion here ends only this helper, not the calling test, though the test is
    // still marked as failed.
    void Ship(const fs::path& relative, std::string_view text) { ASSERT_TRUE(Files::WriteAll(root / relative, text)); }

    fs::path root;
    std::vector<std::string> errors;
};

TEST_F(ResourcesByName, FindTheFileWithoutExtensionFirstThenJsonThenText) {
    Ship("Config/ThirdPersonConfig.json", "{}");
    Ship("Config/MobileLayouts/ThirdPersonLayout.txt", "layout");
    Ship("Both.json", "json");
    Ship("Both", "bare");

    EXPECT_THAT(Resources::LoadText("Config/ThirdPersonConfig"), Optional(std::string("{}")));
    EXPECT_THAT(Resources::LoadText("Config/MobileLayouts/ThirdPersonLayout"), Optional(std::string("layout")));
    EXPECT_THAT(Resources::LoadText("Both"), Optional(std::string("bare")));
    EXPECT_EQ(Resources::LoadText("Config/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Config"), std::nullopt) << "a folder is no resource";
}

TEST_F(ResourcesByName, NamesThatLeadOutOfTheFolderFindNothing) {
    const std::string outside = root.filename().string() + "-outside";
    // The file really exists beside the root, so finding nothing shows that the name was refused
    // and not merely missing.
    ASSERT_TRUE(Files::WriteAll(root.parent_path() / (outside + ".json"), "private"));
    // The third name starts inside the root, but its two steps up cancel "Config" and then leave
    // the folder.
    const std::vector<std::string> names = {"../" + outside, "/etc/hostname", "Config/../../" + outside, ""};
    for (const std::string& name : names) EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
    EXPECT_THAT(errors, SizeIs(names.size()));
    // The fixture removes only the root, so this sibling has to be deleted by hand.
    fs::remove(root.parent_path() / (outside + ".json"));
}

TEST(ResourcesBesideTheProgram, HoldWhatTheBuildShips) {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(Resources::Root(), program.parent_path() / "resources");
    EXPECT_TRUE(Resources::Locate("fonts/Roboto-Medium.ttf").has_value());
}

}  // namespace
}  // namespace Engine
