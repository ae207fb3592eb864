/*
 * Runs coroutines on behalf of components and resumes each one when the wait it sits in is over.
 * Awaiting a `Wait` leads to `Suspend`, which files the routine's id in the queue for that kind of
 * wait, and `ResumeWaiting` later works through one queue. `resuming` names the record being run,
 * which is how `Suspend` knows whose wait it is. Each resumption ends in `Settle`, which may erase
 * the record, so a record must not be touched after `Resume` returns.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    Runtime::Get().routines.Suspend(waiter, *this);
}

// Runs the routine up to its first wait before returning, so the id may already belong to a
// finished routine.
RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().IsActive()) {
        Log::Error("{}: a routine cannot start while the object is switched off", owner.Path());
        return {};
    }
    const std::uint64_t id = ++lastId;
    // References into an unordered_map survive rehashing, so this one holds even if the routine
    // starts others while it runs.
    Record& record = records.try_emplace(id, id, std::move(routine), owner).first->second;
    Resume(record, Top(record));
    return RoutineId{id};
}

void RoutineScheduler::Stop(const Component& owner, RoutineId id) {
    const auto found = records.find(static_cast<std::uint64_t>(id));
    if (found == records.end() || found->second.Owner.Id() != owner.Id()) return;
    // Erasing leaves the id in its wait queue, where `ResumeWaiting` drops ids that have no
    // record.
    found->second.Stopped = true;
    // A routine that stops itself is ended once it yields.
    if (!found->second.Executing) records.erase(found);
}

bool RoutineScheduler::IsRunning(const Component& owner, RoutineId id) const {
    const auto found = records.find(static_cast<std::uint64_t>(id));
    return found != records.end() && found->second.Owner.Id() == owner.Id() && IsAlive(found->second);
}

void RoutineScheduler::Suspend(std::coroutine_handle<> waiter, const Wait& wait) {
    if (!resuming) throw std::logic_error("Only a routine started by a component can wait");
    Record& record = *resuming;
    record.Waiter = waiter;
    record.WaitsFor = wait.WaitsFor();
    record.Frame = clock.frames;
    // Physics-step and end-of-frame waits get a value here too, but `IsDue` ignores it for them.
    record.Due =
        wait.WaitsFor() == Wait::Kind::GameTime ? clock.GameNow() + wait.Duration() : clock.realNow + wait.Duration();
    record.Waiting = true;
    waiting[static_cast<int>(wait.WaitsFor())].push_back(record.Id);
}

void RoutineScheduler::ResumeTimed() {
    ResumeWaiting(Wait::Kind::GameTime);
    ResumeWaiting(Wait::Kind::RealTime);
}

void RoutineScheduler::Clear() {
    std::vector<std::uint64_t> ids;
    for (const auto& entry : records) ids.push_back(entry.first);
    // Ids only grow, so sorted order is starting order, which the map itself does not keep.
    std::ranges::sort(ids);
    for (std::uint64_t id : ids) records.erase(id);
    for (auto& queue : waiting) queue.clear();
}

bool RoutineScheduler::IsAlive(const Record& record) const {
    const Component* owner = record.Owner.Get();
    // A change in the owner's epoch ends all routines it started before, without a walk through
    // the records.
    return !record.Stopped && owner && owner->life->RoutineEpoch == record.Epoch;
}

bool RoutineScheduler::IsDue(const Record& record) const {
    switch (record.WaitsFor) {
        case Wait::Kind::GameTime:
            // A wait of 0 seconds begun in frame 7 is due in frame 8 at the earliest. At a time
            // scale of 0 even that one holds.
            return clock.scale > 0 && clock.frames > record.Frame && clock.HasReached(clock.gameNow, record.Due);
        case Wait::Kind::RealTime: return clock.frames > record.Frame && clock.HasReached(clock.realNow, record.Due);
        case Wait::Kind::PhysicsStep:
        case Wait::Kind::EndOfFrame: return true;
    }
    return true;
}

/// Those that begin waiting again meanwhile are appended, and wait for the next round.
void RoutineScheduler::ResumeWaiting(Wait::Kind kind) {
    std::vector<std::uint64_t>& queue = waiting[static_cast<int>(kind)];
    // Fixed before the loop, because a resumed routine may append to this queue.
    const std::size_t count = queue.size();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const auto found = records.find(queue[index]);
        if (found == records.end()) continue;
        Record& record = found->second;
        if (!IsAlive(record)) {
            records.erase(found);
        } else if (!IsDue(record)) {
            // Ids that stay are moved to the front in order. From [4, 5, 6], where only 5 is due
            // and waits again, the queue becomes [4, 6, 6, 5], and the erase below leaves [4, 6,
            // 5].
            queue[kept++] = record.Id;
        } else {
            Resume(record, record.Waiter);
        }
    }
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept), queue.begin() + static_cast<std::ptrdiff_t>(count));
}

void RoutineScheduler::Resume(Record& record, std::coroutine_handle<> handle) {
    const Component& owner = *record.Owner;
    // A routine may start another while it runs, so the outer record is put back afterwards for
    // its own next wait.
    Record* outer = std::exchange(resuming, &record);
    record.Waiting = false;
    record.Executing = true;
    handle.resume();
    record.Executing = false;
    resuming = outer;
    Settle(record, owner);
}

/// The owner may have been destroyed by the routine itself; its memory lasts until the end of the frame.
void RoutineScheduler::Settle(Record& record, const Component& owner) {
    const auto frame = record.Body.frame;
    if (frame.done()) {
        if (const std::exception_ptr failure = frame.promise().Failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                LogFailure(owner, error);
            }
        }
        records.erase(record.Id);
    } else if (!record.Waiting) {
        // Neither finished nor in a queue, it would never be resumed.
        Log::Error("{}: a routine awaited something other than a wait, and was ended", owner.Path());
        records.erase(record.Id);
    } else if (!IsAlive(record)) {
        records.erase(record.Id);
    }
}

}  // namespace Engine
