#pragma once

#include <string>

namespace Playtest {

struct BenchOptions {
    bool Draw = false;          ///< Draws every frame off screen at 1280 x 720.
    int QualityLevel = 6;       ///< 6 (low) to 9 (ultra).
    std::string PictureFolder;  ///< With `Draw`: keeps a drawn frame every few seconds there, outside the timing.
};

/// Plays the fixed route through the gameplay scene in frames of 1/60 s, prints what it cost and ends with one line
/// of JSON. Returns the process's exit code.
int RunBench(const BenchOptions& options);

}  // namespace Playtest
