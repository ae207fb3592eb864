/*
 * Holds the frame rate and vertical sync wishes in one function-local static; nothing here waits
 * or presents.
 */
#include "engine/core/FramePacing.h"

namespace Engine::FramePacing {
namespace {

struct Settings {
    int TargetFrameRate = 0;  ///< Frames a second; 0 for none.
    bool VerticalSync = true;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

int TargetFrameRate() {
    return Current().TargetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    // Negative rates are stored as 0, so readers meet one value for no cap.
    Current().TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : 0;
}

bool VerticalSync() {
    return Current().VerticalSync;
}
void SetVerticalSync(bool on) {
    Current().VerticalSync = on;
}

}  // namespace Engine::FramePacing
