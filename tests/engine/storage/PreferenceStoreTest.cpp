#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStoreTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "preferences-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }

    ~PreferenceStoreTest() override {
        Log::Redirect({});
        std::filesystem::remove_all(folder);
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::filesystem::path File() const { return folder / PreferenceStore::FileName; }

    std::filesystem::path folder;
    std::vector<std::string> errors;
};

TEST_F(PreferenceStoreTest, KeepsTypedValuesAcrossRunsOnceSaved) {
    {
        PreferenceStore store(folder);
        store.SetInt("Money", -42);
        store.SetFloat("Volume", 0.7f);
        store.SetFloat("Odd", std::numeric_limits<float>::quiet_NaN());
        store.SetText("v1_3_Name", std::string("{\"a\":\"\xC3\xA9\"}\0tail", 17));
        store.SetText("", "empty key");
        EXPECT_TRUE(store.Save());
        store.SetInt("Unsaved", 1);
    }
    PreferenceStore store(folder);
    EXPECT_EQ(store.GetInt("Money"), -42);
    EXPECT_EQ(store.GetFloat("Volume"), 0.7f);
    EXPECT_TRUE(std::isnan(store.GetFloat("Odd")));
    EXPECT_EQ(store.GetText("v1_3_Name"), std::string("{\"a\":\"\xC3\xA9\"}\0tail", 17));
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

TEST_F(PreferenceStoreTest, AnUnreadableStoreIsMovedAsideNeverOverwritten) {
    for (int damaged = 1; damaged <= 2; ++damaged) {
        std::ofstream(File(), std::ios::binary) << "not a store " << damaged << std::string(5000, '#');
        PreferenceStore store(folder);
        EXPECT_TRUE(store.IsKept());
        EXPECT_EQ(store.Count(), 0u);
        const auto logged = TakeErrors();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged[0], HasSubstr("could not be read"));
        EXPECT_THAT(logged[0], HasSubstr(damaged == 1 ? ".unreadable," : ".unreadable-2,"));
        store.SetInt("fresh", damaged);
        EXPECT_TRUE(store.Save());
    }
    std::ifstream first(File().string() + ".unreadable");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}).substr(0, 13), "not a store 1");
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".unreadable-2"));
    EXPECT_EQ(PreferenceStore(folder).GetInt("fresh"), 2);
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    const auto blockedFolder = [&] {
        std::ofstream(folder / "file") << "x";
        return folder / "file" / "sub";
    };
    const auto folderIsFile = [&] {
        std::filesystem::create_directory(File());
        return folder;
    };
    for (const auto& makeFolder : {std::function(blockedFolder), std::function(folderIsFile)}) {
        PreferenceStore store(makeFolder());
        EXPECT_FALSE(store.IsKept());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be kept")));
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
    const std::filesystem::path program =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "preference-writer";
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execl(program.c_str(), program.c_str(), folder.c_str(), nullptr);
        _exit(127);
    }
    close(ends[1]);
    output = ends[0];
    return child;
}

/// The saves reported in `text`, and the unfinished rest of the last line stays there.
void TakeReports(std::string& text, std::vector<int>& saves) {
    std::size_t lineEnd;
    while ((lineEnd = text.find('\n')) != std::string::npos) {
        saves.push_back(std::stoi(text.substr(0, lineEnd)));
        text.erase(0, lineEnd + 1);
    }
}

TEST_F(PreferenceStoreTest, AWriterKilledAtAnyMomentLosesNoCompletedSave) {
    std::mt19937 random(20260101);
    std::vector<int> reported;
    for (int run = 0; run < 200; ++run) {
        int output;
        const pid_t writer = StartWriter(folder, output);
        std::string text;
        char buffer[4096];
        // Most runs die while saving; every fourth at a moment counted from its start, which may be while it opens.
        const bool fromStart = run % 4 == 0;
        if (!fromStart) {
            while (text.find('\n') == std::string::npos) {
                const ssize_t got = read(output, buffer, sizeof buffer);
                ASSERT_GT(got, 0) << "The writer ended without saving";
                text.append(buffer, got);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
        kill(writer, SIGKILL);
        ssize_t got;
        while ((got = read(output, buffer, sizeof buffer)) > 0) text.append(buffer, got);
        close(output);
        int status;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "The writer stopped by itself with " << WEXITSTATUS(status);
        const std::size_t before = reported.size();
        TakeReports(text, reported);

        PreferenceStore store(folder);
        for (std::size_t i = before; i < reported.size(); ++i) {
            ASSERT_EQ(store.GetInt("Save" + std::to_string(reported[i]), -1), reported[i]) << "Run " << run;
        }
        ASSERT_GE(store.GetInt("Last"), reported.empty() ? 0 : reported.back());
    }
    PreferenceStore store(folder);
    for (const int save : reported) ASSERT_EQ(store.GetText("Text" + std::to_string(save)).size(), save % 300u);
    EXPECT_GT(reported.size(), 200u);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Engine
