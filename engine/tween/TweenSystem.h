#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/System.h"
#include "engine/tween/Easing.h"

namespace Engine {

/// What a tween does at the end of each play but the last.
enum class Loop {
    Restart,  ///< Jumps back to the start.
    Yoyo,     ///< Runs back, and forth again on the next play.
};

/// Names a tween. Its setters adjust the tween while it lives and do nothing once it has ended, so a handle may be
/// kept freely; each returns the handle, so that settings chain onto the call that starts the tween.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Tweens start with `Ease::OutQuad`.
    TweenHandle& SetEase(Ease ease);
    /// Seconds before the first play, on the tween's own clock. The start value is read when the delay is over.
    TweenHandle& SetDelay(float seconds);
    /// `count` plays in all; -1 plays forever and never completes.
    TweenHandle& SetLoops(int count, Loop kind = Loop::Restart);
    /// Counts real time, so that it moves while the game is paused, as the interface does.
    TweenHandle& SetRealTime(bool realTime = true);
    /// Called once after the last play has reached its end value.
    TweenHandle& OnComplete(std::function<void()> call);

    bool IsAlive() const;
    /// Stops it where it is, or with `complete` puts it at its end value and calls its completion first.
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenSystem;
    explicit TweenHandle(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

/// Runs the tweens after the frame hooks, routines and delayed calls. A tween has a target: it ends silently when the
/// target is destroyed, and `KillAll` stops every tween of a target. Tweens of one frame run in the order they were
/// started; one started by a completion waits for the next frame.
class TweenSystem final : public System {
public:
    /// Makes the function that sets the tweened value from an eased progress (0 at the start value, 1 at the end
    /// one; Back and Elastic pass beyond). It is called when the delay is over, so it reads the start value then.
    using Setup = std::function<std::function<void(float)>()>;

    TweenHandle Start(const Ref<Tracked>& target, float seconds, Setup setup);

    /// Returns how many were stopped. With `complete` each first jumps to its end value and calls its completion.
    int KillAll(const Ref<Tracked>& target, bool complete = false);
    int CountOf(const Ref<Tracked>& target) const;
    int Count() const;

private:
    friend class TweenHandle;

    struct Record {
        std::uint64_t Id = 0;
        Ref<Tracked> Target;
        Setup Begin;
        std::function<void(float)> Apply;  ///< Made by `Begin` when the delay is over.
        std::function<void()> Completed;
        float Duration = 0;
        float Delay = 0;
        double Elapsed = 0;  ///< Seconds played, over all loops; double, so that many frames add up exactly enough.
        Ease Curve = Ease::OutQuad;
        int Plays = 1;  ///< -1 for ever.
        Loop Kind = Loop::Restart;
        bool RealTime = false;
        bool Dead = false;
    };

    void AfterFrameHooks() override;
    void Advance(Record& record, float seconds);
    void Finish(Record& record);
    void ApplyProgress(Record& record);
    Record* Find(std::uint64_t id);

    std::vector<Record> records;  ///< In the order started, so by id. Ended ones leave at the end of each pass.
    std::vector<Record> started;  ///< Started while `records` is being walked; they join it afterwards.
    std::uint64_t lastId = 0;
    bool advancing = false;
};

}  // namespace Engine
