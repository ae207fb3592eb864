#pragma once

#include <bitset>
#include <vector>

namespace Engine {

/// Keys or buttons that are held or not, fed by changes that take effect at the next frame's start. A switch that
/// went down since the last frame is held for that frame even if it came up again at once: the release waits for the
/// frame after, and so does a press that follows a release within one frame.
template <int Count>
class SwitchStates {
public:
    void Change(int code, bool down) {
        if (code >= 0 && code < Count) queue.push_back({code, down});
    }

    /// Releases whatever is held, at the next frame's start.
    void ReleaseAll() {
        for (int code = 0; code < Count; ++code) {
            if (held[code]) queue.push_back({code, false});
        }
    }

    void BeginFrame() {
        wentDown.reset();
        wentUp.reset();
        std::bitset<Count> waiting;
        std::erase_if(queue, [&](const Pending& change) {
            if (!waiting[change.Code] && Apply(change)) return true;
            waiting[change.Code] = true;
            return false;
        });
    }

    bool IsHeld(int code) const { return held[code]; }
    bool WentDown(int code) const { return wentDown[code]; }
    bool WentUp(int code) const { return wentUp[code]; }

private:
    struct Pending {
        int Code;
        bool Down;
    };

    /// False when the change has to wait for the next frame.
    bool Apply(const Pending& change) {
        if (change.Down == held[change.Code]) return true;  // A repeat, or a release of what was never held.
        if (change.Down ? wentUp[change.Code] : wentDown[change.Code]) return false;
        held[change.Code] = change.Down;
        (change.Down ? wentDown : wentUp)[change.Code] = true;
        return true;
    }

    std::bitset<Count> held;
    std::bitset<Count> wentDown;
    std::bitset<Count> wentUp;
    std::vector<Pending> queue;
};

}  // namespace Engine
