#include <string>

#include <gmock/gmock.h>

#include "engine/audio/SoundDevice.h"

namespace Engine {
namespace {

// A machine without a sound card makes the sound library and the system layer below it complain; the player should
// see only the game's own line about it, so opening the output prints nothing whether or not it succeeds.
TEST(SoundDevice, OpeningTheOutputPrintsNothingOfTheLibrariesOwn) {
    testing::internal::CaptureStderr();
    const auto device = SoundDevice::OpenOutput();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
}

}  // namespace
}  // namespace Engine
