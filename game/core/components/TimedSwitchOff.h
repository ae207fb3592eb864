#pragma once

#include "game/Game.h"

namespace Game {

/// Switches its object off `disabledTime` seconds of real time after it was switched on, so also in a paused game.
class ObjectGetFalseWithTime final : public Component {
public:
    float disabledTime = 0;  ///< Seconds; 0 or less keeps the object on.

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

    Routine SwitchOffLater();
};

/// Switches its object off `timeDelay` seconds of game time after it was switched on.
class TurnOffIn10sec final : public Component {
public:
    float timeDelay = 5;  ///< Seconds.
    bool isTimerOn = false;
    float timer = 0;  ///< Seconds left.

private:
    void OnEnable() override;
    void OnFrame() override;
};

/// Puts its object back under its own parent and at its place there.
class BackToParent final : public Component {
public:
    Ref<Transform> parentTran;

    void SetParent();
};

/// Switches its object off `time` seconds of game time after it was switched on, first handing it back to its
/// parent when it carries a `BackToParent`.
class DisableWithTime final : public Component {
public:
    float time = 0;  ///< Seconds.

private:
    void OnEnable() override;
};

/// Destroy their objects a while after their first frame: seconds of game time.
class DestroyMe final : public Component {
public:
    int DestroyTime = 0;

private:
    void OnFirstFrame() override { Destroy(GetObject(), static_cast<float>(DestroyTime)); }
};

class DestroyObject final : public Component {
public:
    float time = 3;

private:
    void OnFirstFrame() override { Destroy(GetObject(), time); }
};

class waitAndDestroy final : public Component {
public:
    float waitTime = 5;

private:
    void OnFirstFrame() override { Destroy(GetObject(), waitTime); }
};

}  // namespace Game
