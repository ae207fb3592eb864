// The game killed at random moments of play, and started again on the same data folder, keeps the money, gems and
// purchases that it had shown. The player is the shopper program beside the tests: it picks up cash and buys in the
// shop through the real scene, and reports its wealth after every frame that changed it.
//
// What must hold: a frame's change that the game reported has reached the disk, so the next start shows the last
// reported wealth, or, when the kill fell inside the frame of the next change, that change whole: the price and the
// item together, never one without the other. The next change is found by playing the killed run again, from a copy
// of the folder as it started, up to the frame after its last report: the same seed and folder give the same play.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// One report of the shopper: the frame it came after (-1 for the start) and the wealth shown.
struct Report {
    long Frame = -1;
    std::string Wealth;
};

Report Parse(const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::string head = line.substr(0, space);
    return {head == "start" ? -1 : std::stol(head), line.substr(space + 1)};
}

/// The shopper on a folder, with its reports as they come.
class Shopper {
public:
    Shopper(const fs::path& folder, int seed, const fs::path& errors) {
        const std::string program = (fs::canonical("/proc/self/exe").parent_path() / "shopper").string();
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string folderText = folder.string(), seedText = std::to_string(seed);
        char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folderText.c_str()),
                             const_cast<char*>(seedText.c_str()), nullptr};
        const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (spawned != 0) throw std::runtime_error("Cannot start " + program);
        output = ends[0];
    }
    Shopper(const Shopper&) = delete;
    ~Shopper() {
        if (child > 0) Kill();
    }

    /// The next whole report, waiting at most `seconds`; none when none came.
    std::optional<Report> Next(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        std::size_t end;
        while ((end = text.find('\n')) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd ready{output, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char buffer[4096];
            const ssize_t got = read(output, buffer, sizeof buffer);
            if (got <= 0) return std::nullopt;
            text.append(buffer, got);
        }
        const std::string line = text.substr(0, end);
        text.erase(0, end + 1);
        return Parse(line);
    }

    /// Kills it, then takes every report it finished before it died; a line cut off is no report.
    std::vector<Report> Kill() {
        kill(child, SIGKILL);
        char buffer[4096];
        ssize_t got;
        while ((got = read(output, buffer, sizeof buffer)) > 0) text.append(buffer, got);
        close(output);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) ADD_FAILURE() << "The shopper stopped by itself with " << WEXITSTATUS(status);
        child = 0;
        std::vector<Report> rest;
        std::size_t end;
        while ((end = text.find('\n')) != std::string::npos) {
            rest.push_back(Parse(text.substr(0, end)));
            text.erase(0, end + 1);
        }
        return rest;
    }

private:
    pid_t child = 0;
    int output = -1;
    std::string text;
};

std::string ErrorsIn(const fs::path& log) {
    std::ifstream in(log);
    std::string line, errors;
    while (std::getline(in, line)) {
        if (line.starts_with("error: ")) errors += line + "\n";
    }
    return errors;
}

class KilledMidPlay : public testing::Test {
protected:
    fs::path root;

    KilledMidPlay() {
        std::string pattern = (fs::temp_directory_path() / "merrovan-killed-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        root = pattern;
    }
    ~KilledMidPlay() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    /// The first report after `frame` of the shopper started on `folder` with `seed`, which must repeat `before`.
    std::optional<Report> NextChangeAfter(const fs::path& folder, int seed, const std::vector<Report>& before,
                                          long frame) {
        Shopper again(folder, seed, root / "replay.log");
        for (std::size_t i = 0;; ++i) {
            const std::optional<Report> report = again.Next(30);
            if (!report) return std::nullopt;
            if (i < before.size()) {
                EXPECT_EQ(report->Frame, before[i].Frame) << "the replay plays as the run did";
                EXPECT_EQ(report->Wealth, before[i].Wealth) << "the replay plays as the run did";
            }
            if (report->Frame > frame) return report;
        }
    }
};

/// The money and gems of a report, without the items.
std::string Items(const std::string& wealth) {
    return wealth.substr(wealth.find(' ', wealth.find(' ') + 1) + 1);
}

TEST_F(KilledMidPlay, TheNextStartShowsTheWealthTheGameLastReportedOrTheNextChangeWhole) {
    constexpr int Runs = 6;
    const fs::path folder = root / "data";
    std::mt19937 random(20261229);
    int changes = 0, purchases = 0;
    // The run before: the folder as it found it, its seed and what it reported.
    fs::path killedFrom;
    int killedSeed = 0;
    std::vector<Report> killedReports;

    // The start must show the killed run's last report, or its next change whole.
    const auto checkStart = [&](const Report& start, int run) {
        if (killedReports.empty() || start.Wealth == killedReports.back().Wealth) return;
        const fs::path replay = root / "replay";
        fs::remove_all(replay);
        if (fs::exists(killedFrom)) fs::copy(killedFrom, replay, fs::copy_options::recursive);
        const std::optional<Report> next =
            NextChangeAfter(replay, killedSeed, killedReports, killedReports.back().Frame);
        ASSERT_TRUE(next) << "the killed run's play could not be repeated";
        EXPECT_EQ(start.Wealth, next->Wealth) << "run " << run << " started with neither the wealth last reported ("
                                              << killedReports.back().Wealth << ") nor the next change whole";
    };

    for (int run = 0; run < Runs; ++run) {
        const int seed = run + 1;
        const fs::path from = root / ("before" + std::to_string(run));
        if (fs::exists(folder)) fs::copy(folder, from, fs::copy_options::recursive);
        const fs::path log = root / ("run" + std::to_string(run) + ".log");

        Shopper shopper(folder, seed, log);
        const std::optional<Report> start = shopper.Next(60);
        ASSERT_TRUE(start && start->Frame == -1) << "run " << run << " did not start";
        checkStart(*start, run);

        // Half the kills come at a moment counted from the start, half just after a report, in the frames that
        // follow a change, where a purchase's saves may be under way.
        std::vector<Report> reports{*start};
        if (run % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(300, 1500)(random)));
        } else {
            const int wanted = std::uniform_int_distribution(3, 12)(random);
            while (static_cast<int>(reports.size()) <= wanted) {
                const std::optional<Report> report = shopper.Next(30);
                ASSERT_TRUE(report) << "run " << run << " reported no change for 30 s";
                reports.push_back(*report);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
        }
        for (Report& report : shopper.Kill()) reports.push_back(std::move(report));
        EXPECT_EQ(ErrorsIn(log), "") << "run " << run;
        changes += static_cast<int>(reports.size()) - 1;
        for (std::size_t i = 1; i < reports.size(); ++i) {
            if (Items(reports[i].Wealth) != Items(reports[i - 1].Wealth)) ++purchases;
        }
        killedFrom = from;
        killedSeed = seed;
        killedReports = std::move(reports);
    }
    // One more start checks the last kill.
    const fs::path log = root / "last.log";
    Shopper last(folder, Runs + 1, log);
    const std::optional<Report> start = last.Next(60);
    ASSERT_TRUE(start);
    checkStart(*start, Runs);
    EXPECT_EQ(ErrorsIn(log), "");
    EXPECT_GT(changes, 3 * Runs) << "the runs picked up and spent";
    EXPECT_GT(purchases, 0) << "the runs bought";
}

}  // namespace
