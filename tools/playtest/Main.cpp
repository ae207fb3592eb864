/*
 * Turns the command line into one of three runs and the outcome into the process's exit code. The
 * first argument picks the handler, which reads its own arguments from index 2 on and finishes
 * checking them before it starts the run. A malformed command line prints the usage on stderr and
 * exits with 2, while a std::exception that escapes a run is reported and exits with 1. Bench and
 * soak pass on their run's result as the exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tools/playtest/Bench.h"
#include "tools/playtest/Gallery.h"
#include "tools/playtest/Soak.h"

namespace {

constexpr const char* Usage =
    "usage: playtest gallery FOLDER [PREFIX]\n"
    "       playtest bench [--draw [--pictures FOLDER]] [--quality 6..9]\n"
    "       playtest soak --seed N --minutes M\n";

int Fail() {
    std::fputs(Usage, stderr);
    return 2;
}

/// A whole number of the argument after `index`, which is consumed; none when it is missing or not a number.
std::optional<long> NumberAfter(int& index, int argc, char** argv) {
    if (index + 1 >= argc) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(argv[++index], &end, 10);
    // An argument without digits leaves end where it began, and one like 12x leaves it on the x;
    // both are refused.
    if (end == argv[index] || *end != '\0') return std::nullopt;
    return value;
}

// playtest gallery FOLDER [PREFIX]: draws the pictures of the scenes, then the registered pictures of content, whose
// names start with PREFIX, into FOLDER.
int Gallery(int argc, char** argv) {
    if (argc < 3) return Fail();
    const std::string prefix = argc > 3 ? argv[3] : "";
    const int drawn = Playtest::DrawGallery(argv[2], prefix);
    // 0 and 3 give exit code 0; 0 and 0 give 1.
    return drawn + Playtest::MakeGallery(argv[2], prefix) > 0 ? 0 : 1;
}

int Bench(int argc, char** argv) {
    Playtest::BenchOptions options;
    for (int index = 2; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--draw") {
            options.Draw = true;
        } else if (argument == "--pictures" && index + 1 < argc) {
            options.PictureFolder = argv[++index];
        } else if (argument == "--quality") {
            const std::optional<long> level = NumberAfter(index, argc, argv);
            if (!level || *level < 6 || *level > 9) return Fail();
            options.QualityLevel = static_cast<int>(*level);
        } else {
            return Fail();
        }
    }
    // Checked after the loop, so that --pictures may come before --draw.
    if (!options.PictureFolder.empty() && !options.Draw) return Fail();
    return Playtest::RunBench(options);
}

int Soak(int argc, char** argv) {
    Playtest::SoakOptions options;
    for (int index = 2; index < argc; ++index) {
        const std::string argument = argv[index];
        const std::optional<long> value = NumberAfter(index, argc, argv);
        // Negatives must go before the cast to unsigned, where -1 would become
        // 18446744073709551615. Zero passes here as a seed, but as minutes it ends in the usage.
        if (!value || *value < 0) return Fail();
        if (argument == "--seed") {
            options.Seed = static_cast<std::uint64_t>(*value);
        } else if (argument == "--minutes" && *value > 0) {
            options.Minutes = static_cast<double>(*value);
        } else {
            return Fail();
        }
    }
    return Playtest::RunSoak(options);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "gallery") return Gallery(argc, argv);
        if (command == "bench") return Bench(argc, argv);
        if (command == "soak") return Soak(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "error: %s\n", failure.what());
        return 1;
    }
    return Fail();
}
