/*
 * Exercises whole-file reading and writing on a real temporary folder, then the lookup of the
 * persistent data folder. The fixture gives each test its own folder and collects error lines from
 * the log, so a test can check both the returned result and what was reported. Its destructor
 * undoes both.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/harness/Stage.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

class WholeFiles : public testing::Test {
protected:
    WholeFiles() {
        std::string pattern = (fs::temp_directory_path() / "files-XXXXXX").string();
        // mkdtemp fills in the X characters in place and returns a pointer into the same buffer,
        // so the pattern must be a writable string that is still alive here.
        folder = mkdtemp(pattern.data());
        Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    ~WholeFiles() override {
        // The redirect captures this fixture, so it has to go before the error list is destroyed.
        Log::Redirect({});
        fs::remove_all(folder);
    }

    fs::path folder;
    std::vector<std::string> errors;
};

TEST_F(WholeFiles, WriteWholeBytesIntoNewFoldersAndReadThemBack) {
    const fs::path path = folder / "deep" / "er" / "shot.bin";
    // The explicit length of 6 keeps the bytes after the embedded NUL; without it the string would
    // be just "a".
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(Files::WriteAll(path, bytes));
    EXPECT_THAT(Files::ReadAll(path), Optional(bytes));

    ASSERT_TRUE(Files::WriteAll(path, "shorter"));
    EXPECT_THAT(Files::ReadAll(path), Optional(std::string("shorter")));
    EXPECT_THAT(std::vector(fs::directory_iterator(path.parent_path()), {}), SizeIs(1)) << "no temporary file is left";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WholeFiles, ReadNothingFromWhatIsNoReadableFile) {
    EXPECT_EQ(Files::ReadAll(folder / "missing.txt"), std::nullopt);
    EXPECT_EQ(Files::ReadAll(folder), std::nullopt);
    // An empty file reads as an empty string, which callers can tell from the nullopt of a missing
    // file or a folder.
    ASSERT_TRUE(Files::WriteAll(folder / "empty.txt", ""));
    EXPECT_THAT(Files::ReadAll(folder / "empty.txt"), Optional(std::string()));
}

TEST_F(WholeFiles, AFailedWriteIsReportedAndKeepsTheOldContents) {
    const fs::path blocker = folder / "plain";
    ASSERT_TRUE(Files::WriteAll(blocker, "old"));
    // The parent is a plain file, so no folder can be made there.
    EXPECT_FALSE(Files::WriteAll(blocker / "inside.txt", "new"));
    EXPECT_THAT(errors, SizeIs(1));

    // A folder in the file's place cannot be replaced; the write fails without touching it.
    const fs::path occupied = folder / "occupied";
    fs::create_directories(occupied / "child");
    EXPECT_FALSE(Files::WriteAll(occupied, "new"));
    EXPECT_TRUE(fs::is_directory(occupied / "child"));
    EXPECT_FALSE(fs::exists(folder / "occupied.writing"));
    EXPECT_THAT(Files::ReadAll(blocker), Optional(std::string("old")));
}

TEST(PersistentDataFolder, IsTheWorldsDataFolder) {
    {
        const Harness::Stage stage;
        EXPECT_EQ(Files::PersistentDataFolder(), stage.DataFolder());
    }
    // Default options name no data folder, and the call throws instead of returning an empty path.
    const World folderless{WorldOptions{}};
    EXPECT_THROW(Files::PersistentDataFolder(), std::logic_error);
}

}  // namespace
}  // namespace Engine
