/*
 * Advances each tween once per frame and lets handles reach it by id. Start queues a record, and
 * AfterFrameHooks passes it to Advance, which uses up the delay, runs the set-up once and then
 * hands over to ApplyProgress, or to Finish at the end. Ending a tween only marks its record Dead;
 * the sweep after the pass removes it. Game code called from here may start or kill tweens, so the
 * code guards against records moving or ending during a call.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneMember.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

TweenSystem* Tweens() {
    return World::Find<TweenSystem>();
}

/// Game code runs inside tweens: a failure is logged and ends only that call, as in hooks.
template <class Call>
void Guard(const Ref<Tracked>& target, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        if (const auto member = target.As<SceneMember>()) {
            LogFailure(*member, failure);
        } else {
            Log::Error("A tween failed: {}", failure.what());
        }
    }
}

}  // namespace

// The set-up is stored, not run, so settings chained onto the returned handle take effect before
// the first Advance. A negative duration becomes 0, and such a tween finishes on its first step
// unless it loops for ever.
TweenHandle TweenSystem::Start(const Ref<Tracked>& target, float seconds, Setup setup) {
    Record record;
    record.Id = ++lastId;
    record.Target = target;
    record.Begin = std::move(setup);
    record.Duration = std::max(seconds, 0.0f);
    (advancing ? started : records).push_back(std::move(record));
    return TweenHandle(lastId);
}

// The binary search needs both lists sorted by id. Ids only grow, new records go to the back, and
// the sweep keeps their order. Dead records count as missing, which is what makes handles of ended
// tweens do nothing.
TweenSystem::Record* TweenSystem::Find(std::uint64_t id) {
    for (std::vector<Record>* list : {&records, &started}) {
        const auto found = std::ranges::lower_bound(*list, id, {}, &Record::Id);
        if (found != list->end() && found->Id == id && !found->Dead) return &*found;
    }
    return nullptr;
}

int TweenSystem::KillAll(const Ref<Tracked>& target, bool complete) {
    int killed = 0;
    for (std::vector<Record>* list : {&records, &started}) {
        // By index and id: a completion may start tweens, which moves the records.
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].Dead || (*list)[i].Target != target) continue;
            ++killed;
            if (complete) {
                TweenHandle((*list)[i].Id).Kill(true);
            } else {
                (*list)[i].Dead = true;
            }
        }
    }
    return killed;
}

int TweenSystem::CountOf(const Ref<Tracked>& target) const {
    int count = 0;
    for (const std::vector<Record>* list : {&records, &started}) {
        count += static_cast<int>(std::ranges::count_if(
            *list, [&](const Record& record) { return !record.Dead && record.Target == target; }));
    }
    return count;
}

// A tween whose target is gone still counts until the next pass marks it Dead.
int TweenSystem::Count() const {
    const auto alive = [](const Record& record) { return !record.Dead; };
    return static_cast<int>(std::ranges::count_if(records, alive) + std::ranges::count_if(started, alive));
}

void TweenSystem::AfterFrameHooks() {
    const float gameDelta = Time::Delta(), realDelta = Time::RealDelta();
    // While this is set, Start appends to the other list, so the Record references held during the
    // walk stay valid.
    advancing = true;
    for (std::size_t i = 0; i < records.size(); ++i) {
        Record& record = records[i];
        if (record.Dead) continue;
        if (!record.Target) {
            record.Dead = true;
            continue;
        }
        Advance(record, record.RealTime ? realDelta : gameDelta);
    }
    advancing = false;
    // Ended tweens leave only here, so that handles and loops over the records never see them move otherwise.
    std::erase_if(records, [](const Record& record) { return record.Dead; });
    for (Record& record : started) {
        if (!record.Dead) records.push_back(std::move(record));
    }
    started.clear();
}

void TweenSystem::Advance(Record& record, float seconds) {
    if (record.Delay > 0) {
        record.Delay -= seconds;
        if (record.Delay > 0) return;
        // Time left over from the delay goes into play: with 0.010 s of delay left and a 0.016 s
        // frame, the tween starts 0.006 s in.
        seconds = -record.Delay;
        record.Delay = 0;
    }
    if (!record.Apply) {
        Guard(record.Target, [&] { record.Apply = record.Begin(); });
        // A set-up that threw or returned no function ends the tween here, without calling its
        // completion.
        if (!record.Apply) {
            record.Dead = true;
            return;
        }
    }
    record.Elapsed += seconds;
    // The end counts as reached within a tenth of a microsecond, so that sixty frames of 1/60 s make a second.
    const bool finite = record.Plays >= 0;
    if (finite && record.Elapsed >= double(record.Duration) * record.Plays - 1e-7) {
        Finish(record);
    } else {
        ApplyProgress(record);
    }
}

void TweenSystem::ApplyProgress(Record& record) {
    // Only an endless tween gets here with no duration; returning avoids a division by zero.
    if (record.Duration <= 0) return;
    // Example: 0.7 s into plays of 0.5 s gives one whole play and t = 0.4, which a yoyo turns into
    // 0.6. The small nudge can round up to the next play just before its start, so the remainder
    // is clamped at 0.
    const double plays = std::floor(record.Elapsed / record.Duration + 1e-7);
    float t = float(std::max(record.Elapsed - plays * record.Duration, 0.0) / record.Duration);
    if (record.Kind == Loop::Yoyo && std::fmod(plays, 2.0) == 1) t = 1 - t;
    const float eased = Eased(record.Curve, t);
    Guard(record.Target, [&] { record.Apply(eased); });
}

void TweenSystem::Finish(Record& record) {
    // A yoyo that played an even number of times ends back where it started.
    const float end = record.Kind == Loop::Yoyo && record.Plays % 2 == 0 ? 0.0f : 1.0f;
    // Marked before any game code runs, so a completion that kills its own tween or target cannot
    // finish it twice.
    record.Dead = true;
    // Game code may start tweens, which can move the record: work on what it held.
    const Ref<Tracked> target = record.Target;
    const std::function<void(float)> apply = std::move(record.Apply);
    const std::function<void()> completed = std::move(record.Completed);
    // Guarded apart from the completion, which therefore still runs when setting the end value
    // throws.
    if (apply) Guard(target, [&] { apply(end); });
    if (completed) Guard(target, completed);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* record = Tweens() ? Tweens()->Find(id) : nullptr) record->Curve = ease;
    return *this;
}

// On a tween already playing, this holds it for the given time and then continues without a second
// set-up.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* record = Tweens() ? Tweens()->Find(id) : nullptr) record->Delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, Loop kind) {
    if (auto* record = Tweens() ? Tweens()->Find(id) : nullptr) {
        // Any negative count means endless, and 0 is raised to one play.
        record->Plays = count < 0 ? -1 : std::max(count, 1);
        record->Kind = kind;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool realTime) {
    if (auto* record = Tweens() ? Tweens()->Find(id) : nullptr) record->RealTime = realTime;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
    if (auto* record = Tweens() ? Tweens()->Find(id) : nullptr) record->Completed = std::move(call);
    return *this;
}

bool TweenHandle::IsAlive() const {
    TweenSystem* system = Tweens();
    // The target is checked too, because a record outlives its target until the next pass.
    return system && system->Find(id) && system->Find(id)->Target;
}

void TweenHandle::Kill(bool complete) const {
    TweenSystem* system = Tweens();
    TweenSystem::Record* record = system ? system->Find(id) : nullptr;
    if (!record) return;
    if (!complete || !record->Target) {
        record->Dead = true;
    } else {
        if (!record->Apply) {
            // Copied because the set-up may start tweens, and a growing list would move the record
            // while its own function runs.
            const TweenSystem::Setup begin = record->Begin;
            std::function<void(float)> apply;
            Guard(record->Target, [&] { apply = begin(); });
            record = system->Find(id);  // The set-up is game code too.
            if (!record) return;
            record->Apply = std::move(apply);
        }
        system->Finish(*record);
    }
}

}  // namespace Engine
