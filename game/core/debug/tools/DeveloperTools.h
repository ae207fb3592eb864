#pragma once

#include <string>
#include <vector>

#include "engine/canvas/PointerEvent.h"
#include "game/Game.h"

namespace Engine {
class Label;
}

namespace Game {

/// Counts the frames of each measuring period, for a profiler to read.
class FPSCounter final : public Component {
public:
    float fpsMeasurePeriod = 0.5f;  ///< Seconds of real time.
    int fpsAccumulator = 0;         ///< Frames so far in this period.
    float fpsNextPeriod = 0;        ///< Real time at which the period ends.
    int LastCount = 0;              ///< Frames of the period that ended last.

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Reloads the scene it is in when tapped.
class LevelReset final : public Component, public PointerClickHandler {
private:
    void OnPointerClick(PointerEvent& pointer) override;
};

/// Shows one of its objects at a time, and steps to the next one on demand.
class CameraSwitch final : public Component {
public:
    std::vector<Ref<SceneObject>> objects;
    int currentActiveObject = 0;
    Ref<Label> text;  ///< Shows the name of the object that is on.

    void NextCamera();

private:
    void OnEnable() override;
    void ShowName();
};

/// Swaps the player for a copy of another model and back, for trying a model in the street.
class PlayerSwitchTest final : public Component {
public:
    Ref<const SceneObject> NewPlayerPref;

    void StartTest();
    void StopTest();
};

/// Lists the items of the catalogue, or empties it, for checking what a scene holds.
class TestItemSystem final : public Component {
public:
    bool ShowItems = false;
    bool ClearItems = false;

    void ShowAllItems();
    void ClearAllItems();
};

/// Exercises the interface: a feed line every second while `work`, and two elements turning.
class TestUI final : public Component {
public:
    Ref<Transform> UIObject;          ///< Turns 15 degrees a frame about z while `rotate`.
    Ref<Transform> UIObjectOnCanvas;  ///< Turns 10 degrees a frame while `rotateCanvas`.
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;
    float timer = 0;  ///< Seconds of game time to the next feed line.

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

private:
    void OnFrame() override;
};

namespace UITemplate {

/// Lines of developer output on a label of the screen, when one is set.
class Debug {
public:
    static inline Ref<Label> logText;

    static void InitLog() {}
    static void LogMessage(const std::string& message);
};

}  // namespace UITemplate

}  // namespace Game
