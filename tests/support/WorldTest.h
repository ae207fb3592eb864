#pragma once

#include <mutex>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "tools/harness/Stage.h"

namespace Harness {

/// A test with a world of its own. Any logged error fails it, an exception that escaped a hook included, unless the
/// test takes the error with `TakeErrors`.
class WorldTest : public testing::Test, public Stage {
protected:
    /// The world's shared random source starts from `seed`.
    explicit WorldTest(std::uint64_t seed = 1);
    ~WorldTest() override;

    /// The lines of that level logged since the last call.
    std::vector<std::string> TakeLog(Log::Level level);
    std::vector<std::string> TakeErrors() { return TakeLog(Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return TakeLog(Log::Level::Warning); }

private:
    std::mutex logLock;
    std::map<Log::Level, std::vector<std::string>> logged;
};

/// `EXPECT_THAT(position, IsNear(Vec3(1, 0, 0), 0.01))`
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 0.001f);

}  // namespace Harness

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm
