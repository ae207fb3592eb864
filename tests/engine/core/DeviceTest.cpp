/*
 * Checks four queries about the device and build: network reachability, memory size, wall clock
 * and build kind. Reachability is tested as a pure function over route table text, so no network
 * is needed. The other three are compared with the real system or build first, then with a value
 * set by the test. That replacement is global state, so each of these tests clears it again before
 * it ends.
 */
#include <chrono>
#include <fstream>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/BuildKind.h"
#include "engine/core/Reachability.h"
#include "engine/core/SystemMemory.h"
#include "engine/core/WallClock.h"

namespace Engine {
namespace {

#define IPV4_HEADER "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"

// One pair of route tables in the kernel's text layout, with the expected answer; the description
// is printed on failure.
struct RouteCase {
    const char* Description;
    std::string_view Ipv4;
    std::string_view Ipv6;
    bool Reachable;
};

TEST(Reachability, NeedsAUsableDefaultRouteOffLoopback) {
    // Flags decide between the first and third rows: 0003 has the up bit 0001, while 0002 lacks
    // it. The second row is up, but its destination and mask are not zero, so it is no default
    // route.
    const RouteCase cases[] = {
        {"an IPv4 default route through a gateway",
         IPV4_HEADER "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", "", true},
        {"only the local network", IPV4_HEADER "eth0\t0002A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "",
         false},
        {"a default route that is down", IPV4_HEADER "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n",
         "", false},
        {"the IPv6 table's rejecting default on loopback", "",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
         "ffffffff 00000001 00000000 00200200       lo\n",
         false},
        {"an IPv6 default route on a wireless device", "",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
         "00000400 00000001 00000000 00450003    wlan0\n",
         true},
        {"nothing at all", "", "", false},
        {"garbage", "not a table\n\t\t\n", "zz zz zz", false},
    };
    for (const RouteCase& route : cases) {
        EXPECT_EQ(Reachability::HasDefaultRoute(route.Ipv4, route.Ipv6), route.Reachable) << route.Description;
    }
}

TEST(SystemMemory, CountsWholeMegabytesOfTheKernelsTotal) {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long kilobytes = 0;
    meminfo >> key >> kilobytes;
    ASSERT_EQ(key, "MemTotal:");
    // The kernel reports kilobytes, so 2,048,000 would give 2000; the margin of 1 allows for
    // rounding.
    EXPECT_NEAR(SystemMemory::Megabytes(), kilobytes / 1024, 1);

    SystemMemory::Override(512);
    EXPECT_EQ(SystemMemory::Megabytes(), 512);
    SystemMemory::Override(std::nullopt);
    EXPECT_NEAR(SystemMemory::Megabytes(), kilobytes / 1024, 1);
}

TEST(WallClock, ReadsMillisecondsSinceTheEpochUnlessASourceIsInjected) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // Whole seconds drop up to 999 ms, hence the margin of two seconds.
    EXPECT_NEAR(static_cast<double>(WallClock::Milliseconds()), seconds.count() * 1000.0, 2000.0);

    std::int64_t now = 1'700'000'000'000;
    // The source reads the local by reference, so the later += 16 shows up in the next reading. It
    // must be cleared before that local goes out of scope.
    WallClock::SetSource([&] { return now; });
    now += 16;
    EXPECT_EQ(WallClock::Milliseconds(), 1'700'000'000'016);
    WallClock::SetSource({});
    EXPECT_NEAR(static_cast<double>(WallClock::Milliseconds()), seconds.count() * 1000.0, 2000.0);
}

TEST(BuildKind, TestBuildsAreDevelopmentBuildsAndTheAnswerCanBeOverridden) {
    EXPECT_TRUE(BuildKind::IsDevelopment());
    BuildKind::Override(false);
    EXPECT_FALSE(BuildKind::IsDevelopment());
    BuildKind::Override(std::nullopt);
    EXPECT_TRUE(BuildKind::IsDevelopment());
}

}  // namespace
}  // namespace Engine
