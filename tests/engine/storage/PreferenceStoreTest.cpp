/*
 * Checks that the preference store keeps typed values on disk, through damage, blocked writes, a
 * lock held by another connection and processes killed while saving. Each test has its own
 * temporary folder, and many reopen a store there to see what was really saved. Errors are
 * gathered through a redirected log, so the tests can also demand how often a problem is reported.
 * The last test starts separate writer programs, reads the save numbers they print through a pipe,
 * kills them and compares those numbers with the store.
 */
#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStoreTest() {
        // mkdtemp writes the folder's real name over the X characters, so the pattern must be a
        // buffer that can be changed.
        std::string pattern = (std::filesystem::temp_directory_path() / "preferences-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Log::Redirect([this](Log::Level level, std::string_view line) {
            // Stores are also opened on the lane threads of the last test, so lines may arrive
            // from several threads at once.
            const std::scoped_lock guard(errorsLock);
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }

    ~PreferenceStoreTest() override {
        // The function given to the log captures this fixture, so it must be taken out before the
        // fixture goes.
        Log::Redirect({});
        std::filesystem::remove_all(folder);
    }

    std::vector<std::string> TakeErrors() {
        const std::scoped_lock guard(errorsLock);
        return std::exchange(errors, {});
    }

    std::filesystem::path File() const { return folder / PreferenceStore::FileName; }

    std::filesystem::path folder;
    std::mutex errorsLock;
    std::vector<std::string> errors;
};

TEST_F(PreferenceStoreTest, KeepsTypedValuesAcrossRunsOnceSaved) {
    {
        PreferenceStore store(folder);
        store.SetInt("Money", -42);
        store.SetFloat("Volume", 0.7f);
        store.SetFloat("Odd", std::numeric_limits<float>::quiet_NaN());
        // The s suffix keeps the zero byte and the tail; a plain literal would end at the zero.
        store.SetText("v1_3_Name", "{\"a\":\"\xC3\xA9\"}\0tail"s);
        store.SetText("", "empty key");
        EXPECT_TRUE(store.Save());
        // Set after the save, so it must be lost: destroying a store does not save it.
        store.SetInt("Unsaved", 1);
    }
    PreferenceStore store(folder);
    EXPECT_EQ(store.GetInt("Money"), -42);
    EXPECT_EQ(store.GetFloat("Volume"), 0.7f);
    EXPECT_TRUE(std::isnan(store.GetFloat("Odd")));
    EXPECT_EQ(store.GetText("v1_3_Name"), "{\"a\":\"\xC3\xA9\"}\0tail"s);
    EXPECT_EQ(store.GetText(""), "empty key");
    EXPECT_FALSE(store.Has("Unsaved"));
    EXPECT_EQ(store.Count(), 5u);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PreferenceStoreTest, AKeyOfAnotherTypeReadsAsTheFallback) {
    PreferenceStore store(folder);
    store.SetInt("Key", 3);
    EXPECT_EQ(store.GetFloat("Key", 1.5f), 1.5f);
    EXPECT_EQ(store.GetText("Key", "none"), "none");
    store.SetText("Key", "three");
    EXPECT_EQ(store.GetInt("Key", 7), 7);
    EXPECT_EQ(store.GetText("Key"), "three");
}

TEST_F(PreferenceStoreTest, DeletionsAreSavedToo) {
    {
        PreferenceStore store(folder);
        for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
        ASSERT_TRUE(store.Save());
        store.Delete("b");
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(folder);
        EXPECT_FALSE(store.Has("b"));
        EXPECT_TRUE(store.Has("a"));
        store.DeleteAll();
        store.SetInt("after", 2);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(folder);
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.GetInt("after"), 2);
}

// Damages the file in three ways, one after another in the same folder, so each round starts from
// the file the round before left. Opening must move the damaged file to a new name, log one error
// and start an empty store that works.
TEST_F(PreferenceStoreTest, AnUnreadableStoreIsMovedAsideNeverOverwritten) {
    const auto notAStore = [&] {
        std::ofstream(File(), std::ios::binary) << "not a store" << std::string(5000, '#');
        std::ofstream(File().string() + "-wal", std::ios::binary) << "no log either";
    };
    const auto damagedPages = [&] {
        {
            PreferenceStore store(folder);
            for (int i = 0; i < 300; ++i) store.SetText("Key" + std::to_string(i), std::string(40, 'v'));
            ASSERT_TRUE(store.Save());
        }
        std::fstream file(File(), std::ios::binary | std::ios::in | std::ios::out);
        // The first 4096 bytes, with the SQLite header, stay whole, so the file still looks like a
        // database and the damage shows only further in.
        file.seekp(4096);
        file << std::string(4096, '\xFF');
    };
    // A database, but not one of preferences: it would fail in the same way on every start.
    const auto anotherTable = [&] {
        sqlite3* connection = nullptr;
        sqlite3_open(File().c_str(), &connection);
        sqlite3_exec(connection, "DROP TABLE preference; CREATE TABLE preference (name TEXT, data BLOB)", nullptr,
                     nullptr, nullptr);
        sqlite3_close(connection);
    };
    const std::function<void()> damages[] = {notAStore, damagedPages, anotherTable};
    // The comma after each name matters: without it, .unreadable would also match .unreadable-2.
    const char* asideNames[] = {".unreadable,", ".unreadable-2,", ".unreadable-3,"};
    for (int damage = 0; damage < 3; ++damage) {
        damages[damage]();
        PreferenceStore store(folder);
        EXPECT_TRUE(store.IsKept());
        EXPECT_EQ(store.Count(), 0u);
        const auto logged = TakeErrors();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged[0], HasSubstr("could not be read"));
        EXPECT_THAT(logged[0], HasSubstr(asideNames[damage]));
        store.SetInt("fresh", damage);
        EXPECT_TRUE(store.Save());
    }
    std::ifstream first(File().string() + ".unreadable");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}).substr(0, 11), "not a store");
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".unreadable-2"));
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".unreadable-3"));
    EXPECT_EQ(PreferenceStore(folder).GetInt("fresh"), 2);
}

// Tries a folder below a plain file, a directory in the place of the store's file, and an empty
// path. The one error comes on opening; failed saves after it stay silent, and values are still
// kept in memory.
TEST_F(PreferenceStoreTest, AStoreThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    const auto blockedFolder = [&] {
        std::ofstream(folder / "file") << "x";
        return folder / "file" / "sub";
    };
    const auto folderIsFile = [&] {
        std::filesystem::create_directory(File());
        return folder;
    };
    const auto noFolder = [] { return std::filesystem::path(); };
    for (const auto& makeFolder :
         {std::function(blockedFolder), std::function(folderIsFile), std::function(noFolder)}) {
        PreferenceStore store(makeFolder());
        EXPECT_FALSE(store.IsKept());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("last until the program ends")));
        store.SetInt("Money", 10);
        EXPECT_FALSE(store.Save());
        store.SetInt("Money", 20);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetInt("Money"), 20);
        EXPECT_TRUE(TakeErrors().empty());
    }
}

/// Holds the store's write lock, as a second copy of the program in the middle of a save would.
class ForeignWriter {
public:
    explicit ForeignWriter(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &connection);
        // IMMEDIATE takes the write lock now; a plain BEGIN would take none until the first
        // statement that needs it.
        sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~ForeignWriter() {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(connection);
    }

private:
    sqlite3* connection = nullptr;
};

TEST_F(PreferenceStoreTest, AFailedSaveIsLoggedOnceAndItsChangesWaitForTheNext) {
    PreferenceStore store(folder);
    {
        ForeignWriter writer(File());
        store.SetInt("first", 1);
        EXPECT_FALSE(store.Save());
        // This key never reached the disk, so the later save must not bring it back.
        store.Delete("first");
        store.SetInt("second", 2);
        EXPECT_FALSE(store.Save());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    }
    EXPECT_TRUE(store.Save());
    PreferenceStore reopened(folder);
    EXPECT_FALSE(reopened.Has("first"));
    EXPECT_EQ(reopened.GetInt("second"), 2);
}

/// Starts the writer program and gives its output end.
pid_t StartWriter(const std::filesystem::path& folder, int& output) {
    // The writer program is expected beside the test's own executable, which /proc/self/exe leads
    // to whatever the working directory.
    const std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "preference-writer");
    int ends[2];
    // Writers of other lanes must not inherit this pipe, or its reader would wait for them too.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 does not inherit the close-on-exec flag, so the writer keeps its
    // standard output while the pipe's own ends close.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    const std::string folderText = folder.string();
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folderText.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, reading would never reach the end of the output.
    close(ends[1]);
    if (spawned != 0) throw std::runtime_error("Cannot start " + program);
    output = ends[0];
    return child;
}

/// Appends the saves reported in `text`.
void TakeReports(std::string text, std::vector<int>& saves) {
    std::size_t lineEnd;
    while ((lineEnd = text.find('\n')) != std::string::npos) {
        saves.push_back(std::stoi(text.substr(0, lineEnd)));
        text.erase(0, lineEnd + 1);
    }
}

/// Reads what a killed writer reported until its output closes, then reaps it.
std::string Finish(pid_t writer, int output, std::string text) {
    char buffer[4096];
    ssize_t got;
    while ((got = read(output, buffer, sizeof buffer)) > 0) text.append(buffer, got);
    close(output);
    int status = 0;
    waitpid(writer, &status, 0);
    // The writer must die by the kill; one that exits on its own would prove nothing about it.
    if (!WIFSIGNALED(status)) ADD_FAILURE() << "The writer stopped by itself with " << WEXITSTATUS(status);
    return text;
}

/// Kills a writer in `folder` `runs` times, each time checking that every save it reported is there.
void KillWritersIn(const std::filesystem::path& folder, int runs, unsigned seed, std::vector<int>& reported) {
    std::mt19937 random(seed);
    // The folder is used again for each run, so a new writer opens what a killed one left behind.
    for (int run = 0; run < runs; ++run) {
        int output;
        const pid_t writer = StartWriter(folder, output);
        std::string text;
        // Most runs die while saving; every fourth at a moment counted from its start, which may be while it opens.
        if (run % 4 != 0) {
            char buffer[4096];
            ssize_t got = 1;
            // Waits until the first full line arrives, or until the output closes because the
            // writer has ended.
            while (got > 0 && text.find('\n') == std::string::npos) {
                got = read(output, buffer, sizeof buffer);
                if (got > 0) text.append(buffer, got);
            }
        }
        // Waits up to 3 milliseconds, drawn from a generator with a fixed seed, so a lane draws
        // the same waits each time.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
        kill(writer, SIGKILL);
        // Marks where this run's saves begin, so the checks below skip those of former runs.
        const std::size_t before = reported.size();
        TakeReports(Finish(writer, output, std::move(text)), reported);

        PreferenceStore store(folder);
        for (std::size_t i = before; i < reported.size(); ++i) {
            ASSERT_EQ(store.GetInt("Save" + std::to_string(reported[i]), -1), reported[i]) << "Run " << run;
            // The text's length follows from the number too: save 301 must have 1 character.
            ASSERT_EQ(store.GetText("Text" + std::to_string(reported[i])).size(), reported[i] % 300u);
        }
        // The kill can fall between a save and its report, so Last may be ahead of the last number
        // read but not behind it.
        ASSERT_GE(store.GetInt("Last"), reported.empty() ? 0 : reported.back());
    }
}

TEST_F(PreferenceStoreTest, AWriterKilledAtAnyMomentLosesNoCompletedSave) {
    // Four stores side by side share the 200 kills, since starting a program is what takes the time.
    constexpr int Lanes = 4;
    // Sized before the threads start: each lane writes to its own element without a lock, which a
    // growing vector would break.
    std::vector<std::vector<int>> reported(Lanes);
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < Lanes; ++lane) {
        lanes.emplace_back(
            [&, lane] { KillWritersIn(folder / std::to_string(lane), 200 / Lanes, 7919 * lane, reported[lane]); });
    }
    for (std::thread& lane : lanes) lane.join();
    // Each lane makes 50 runs, so more than 50 saves mean that at least one writer got beyond its
    // first.
    for (const auto& saves : reported) EXPECT_GT(saves.size(), 200u / Lanes);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Engine
