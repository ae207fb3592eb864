/*
 * Keeps what the world logs, by level, echoes it to stderr, and turns any error left at the end
 * into a test failure. A matcher and printers for vectors make position checks readable.
 */
#include "tests/support/WorldTest.h"

#include <cstdio>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>

namespace Harness {

WorldTest::WorldTest(std::uint64_t seed) : Stage(seed) {
    Log::Redirect([this](Log::Level level, std::string_view message) {
        // A `string_view` need not end in a zero, so the length is passed with the text.
        std::fprintf(stderr, "%s%.*s\n", level == Log::Level::Error ? "error: " : "", static_cast<int>(message.size()),
                     message.data());
        const std::scoped_lock guard(logLock);
        logged[level].emplace_back(message);
    });
}

WorldTest::~WorldTest() {
    Quit();  // Errors of the quit and destroy hooks count too.
    // The log callback captures `this`, so it is taken out before the members it writes to are
    // destroyed.
    Log::Redirect({});
    for (const std::string& line : logged[Log::Level::Error]) ADD_FAILURE() << "Unexpected error: " << line;
}

std::vector<std::string> WorldTest::TakeLog(Log::Level level) {
    const std::scoped_lock guard(logLock);
    // Leaves an empty list behind, so errors taken here no longer fail the test in the destructor.
    return std::exchange(logged[level], {});
}

namespace {

class NearMatcher : public testing::MatcherInterface<Vec3> {
public:
    NearMatcher(Vec3 expected, float tolerance) : expected(expected), tolerance(tolerance) {}

    bool MatchAndExplain(Vec3 actual, testing::MatchResultListener* listener) const override {
        const float distance = Distance(actual, expected);
        *listener << "which is " << distance << " away";
        // A distance equal to the tolerance still matches.
        return distance <= tolerance;
    }
    void DescribeTo(std::ostream* out) const override {
        *out << "is within " << tolerance << " of " << glm::to_string(expected);
    }

private:
    Vec3 expected;
    float tolerance;
};

}  // namespace

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    // The matcher made by `MakeMatcher` owns the new object and deletes it.
    return testing::MakeMatcher(new NearMatcher(expected, tolerance));
}

}  // namespace Harness

namespace glm {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the vector's own
// namespace.
void PrintTo(const vec2& v, std::ostream* out) {
    *out << glm::to_string(v);
}
void PrintTo(const vec3& v, std::ostream* out) {
    *out << glm::to_string(v);
}
}  // namespace glm
