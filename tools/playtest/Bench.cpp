#include "tools/playtest/Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <time.h>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/core/sectors/SectorManager.h"
#include "tools/harness/Picture.h"
#include "tools/playtest/Play.h"
#include "tools/playtest/RouteLegs.h"

namespace Playtest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int PictureWidth = 1280, PictureHeight = 720;
constexpr double TrafficSamplePeriod = 1;  ///< Seconds of game time between counts of the traffic, outside the timing.
constexpr double PicturePeriod = 4;        ///< Seconds of game time between kept pictures, outside the timing.
constexpr double LeastSeconds = 60;        ///< Of game time that the bench plays, however soon the route ends.
constexpr double MostSeconds = 260;        ///< The sum of the legs' limits, for the room the timings take.

/// Processor seconds spent so far by the calling thread (`CLOCK_THREAD_CPUTIME_ID`) or by the whole process
/// (`CLOCK_PROCESS_CPUTIME_ID`), the rasteriser's threads included.
double ProcessorSeconds(clockid_t whose) {
    timespec spent{};
    clock_gettime(whose, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// The value below which `share` of the samples lie; the samples are sorted in place.
double Percentile(std::vector<double>& samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())) - 1);
    return samples[std::min(index, samples.size() - 1)];
}

/// What the route saw besides the timings.
struct RouteLog {
    std::set<int> Sectors;
    double Distance = 0;  ///< Metres the hero covered, along his path.
    double VehicleSum = 0, PedestrianSum = 0;
    int TrafficSamples = 0;
    int Errors = 0;
};

void Observe(RouteLog& log, const Ref<Game::Player>& hero, Vec3& lastAt) {
    if (!hero) return;
    const Vec3 at = hero->GetTransform().Position();
    log.Distance += Distance(at, lastAt);
    lastAt = at;
    if (const Ref<Game::SectorManager> sectors = Game::SectorManager::Instance())
        log.Sectors.insert(sectors->GetSector(at));
}

/// Saves a drawn frame as "SSS-LEG.png", by the second of game time it shows and the leg under way.
void Keep(const Harness::Picture& picture, const std::string& folder, std::string leg, double now) {
    std::ranges::replace(leg, ' ', '-');
    std::filesystem::create_directories(folder);
    picture.Save(std::filesystem::path(folder) / fmt::format("{:03.0f}-{}.png", now, leg));
}

}  // namespace

int RunBench(const BenchOptions& options) {
    const Clock::time_point launched = Clock::now();
    RouteLog log;
    Log::Redirect([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) ++log.Errors;
        fmt::print(stderr, "{}{}\n", level == Log::Level::Error ? "error: " : "", message);
    });

    Harness::Stage stage;
    GrantFlightInTheProfile();
    EnterGamePlay(stage, options.QualityLevel);
    if (options.Draw) (void)Harness::Picture::Draw(PictureWidth, PictureHeight);
    const double loadSeconds = SecondsBetween(launched, Clock::now());

    BenchRoute route(stage);
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<std::size_t>(MostSeconds / FrameSeconds));
    const Ref<Game::Player> hero = FindHero();
    Vec3 lastAt = hero ? hero->GetTransform().Position() : Vec3(0);
    double timedSeconds = 0;
    double nextSample = 0;
    double nextPicture = 0;
    double threadSeconds = 0, processSeconds = 0;  ///< Of processor time within the timed part of the frames.
    int frames = 0;
    for (; frames * FrameSeconds < LeastSeconds || !route.Finished(); ++frames) {
        const double now = frames * FrameSeconds;
        route.Apply(now);
        const double threadBefore = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID),
                     processBefore = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const Clock::time_point start = Clock::now();
        stage.AdvanceFrames(1);
        std::optional<Harness::Picture> picture;
        if (options.Draw) picture = Harness::Picture::Draw(PictureWidth, PictureHeight);
        const double spent = SecondsBetween(start, Clock::now());
        threadSeconds += ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
        processSeconds += ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        timedSeconds += spent;
        frameMs.push_back(spent * 1000);
        Observe(log, hero, lastAt);
        if (picture && !options.PictureFolder.empty() && now >= nextPicture) {
            Keep(*picture, options.PictureFolder, route.LegName(), now);
            nextPicture += PicturePeriod;
        }
        if (now >= nextSample) {
            const Traffic traffic = CountTraffic();
            log.VehicleSum += traffic.Vehicles;
            log.PedestrianSum += traffic.Pedestrians;
            ++log.TrafficSamples;
            nextSample += TrafficSamplePeriod;
        }
    }
    // Processor time a frame, which a machine busy with other work changes far less than the time on the clock.
    const double threadMs = threadSeconds * 1000 / std::max(frames, 1);
    const double processMs = processSeconds * 1000 / std::max(frames, 1);
    const double gameSeconds = frames * FrameSeconds;
    const double samples = std::max(log.TrafficSamples, 1);
    const double p50 = Percentile(frameMs, 0.5);
    const double p999 = Percentile(frameMs, 0.999);
    const std::vector<std::string> legs = route.Summaries();
    const std::vector<std::string> broken = route.Broken();
    stage.Quit();
    Log::Redirect({});

    for (const std::string& leg : legs) fmt::print("{}\n", leg);
    fmt::print("route: {:.0f} s of game time, {} frames, {:.0f} m covered through {} sectors, quality {}{}\n",
               gameSeconds, frames, log.Distance, log.Sectors.size(), options.QualityLevel,
               options.Draw ? ", drawn at 1280x720" : "");
    fmt::print("processor time a frame: {:.2f} ms on the main thread, {:.2f} ms in all\n", threadMs, processMs);
    if (log.Errors > 0) fmt::print("{} errors were logged\n", log.Errors);
    for (const std::string& leg : broken) fmt::print("the route broke: the {} did not do what it came for\n", leg);
    fmt::print(
        "{{\"realtime_factor\": {:.2f}, \"fps\": {:.1f}, \"frame_ms_p50\": {:.3f}, \"frame_ms_p999\": {:.3f}, "
        "\"load_s\": {:.3f}, \"peak_rss_mb\": {:.1f}, \"vehicles\": {:.2f}, \"pedestrians\": {:.2f}}}\n",
        gameSeconds / timedSeconds, frames / timedSeconds, p50, p999, loadSeconds, PeakResidentMegabytes(),
        log.VehicleSum / samples, log.PedestrianSum / samples);
    return log.Errors > 0 || !broken.empty() ? 1 : 0;
}

}  // namespace Playtest
