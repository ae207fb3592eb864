#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

struct Clock;

/// Runs the routines of all components: each is resumed by the kind of wait it is in, in the order it began waiting.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock(clock) {}
    RoutineScheduler(const RoutineScheduler&) = delete;

    RoutineId Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineId id);
    bool IsRunning(const Component& owner, RoutineId id) const;

    /// Called by a `Wait` that the routine being resumed awaits.
    void Suspend(std::coroutine_handle<> waiter, const Wait& wait);

    /// Game-time and real-time waits, after the frame hooks.
    void ResumeTimed();
    void ResumeAfterStep() { ResumeWaiting(Wait::Kind::PhysicsStep); }
    void ResumeAtEndOfFrame() { ResumeWaiting(Wait::Kind::EndOfFrame); }

    /// Ends every routine, oldest first.
    void Clear();

private:
    struct Record {
        Record(std::uint64_t id, Routine body, Component& owner)
            : Id(id), Body(std::move(body)), Owner(owner), Epoch(owner.life->RoutineEpoch) {}

        std::uint64_t Id;
        Routine Body;
        Ref<Component> Owner;
        unsigned Epoch;                  ///< The owner's routine epoch when it started.
        std::coroutine_handle<> Waiter;  ///< The innermost routine of the chain, which awaits the wait.
        Wait::Kind WaitsFor = Wait::Kind::RealTime;
        double Due = 0;  ///< Seconds on the clock of its wait.
        int Frame = 0;   ///< When it began waiting, since a timed wait lasts into the next frame.
        bool Waiting = false;
        bool Stopped = false;
        bool Executing = false;
    };

    bool IsAlive(const Record& record) const;
    bool IsDue(const Record& record) const;
    void ResumeWaiting(Wait::Kind kind);
    void Resume(Record& record, std::coroutine_handle<> handle);
    void Settle(Record& record, const Component& owner);
    static std::coroutine_handle<> Top(const Record& record) { return record.Body.frame; }

    const Clock& clock;
    std::unordered_map<std::uint64_t, Record> records;  ///< Keyed by id; walked only to end them all.
    std::array<std::vector<std::uint64_t>, 4> waiting;  ///< Ids by the kind of wait, in the order they began.
    Record* resuming = nullptr;
    std::uint64_t lastId = 0;
};

}  // namespace Engine
