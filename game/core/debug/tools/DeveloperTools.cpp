#include "game/core/debug/tools/DeveloperTools.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace Game {

void FPSCounter::OnFirstFrame() {
    fpsNextPeriod = Time::RealNow() + fpsMeasurePeriod;
}

void FPSCounter::OnFrame() {
    ++fpsAccumulator;
    if (Time::RealNow() <= fpsNextPeriod) return;
    LastCount = fpsAccumulator;
    fpsAccumulator = 0;
    fpsNextPeriod += fpsMeasurePeriod;
}

void LevelReset::OnPointerClick(PointerEvent& /*pointer*/) {
    Scenes::LoadInBackground(Scenes::CurrentName());
}

void CameraSwitch::OnEnable() {
    ShowName();
}

void CameraSwitch::NextCamera() {
    if (objects.empty()) return;
    currentActiveObject = (currentActiveObject + 1) % static_cast<int>(objects.size());
    for (int index = 0; index < static_cast<int>(objects.size()); ++index)
        if (objects[index]) objects[index]->SetActive(index == currentActiveObject);
    ShowName();
}

void CameraSwitch::ShowName() {
    if (!text || objects.empty()) return;
    const int index = std::clamp(currentActiveObject, 0, static_cast<int>(objects.size()) - 1);
    if (objects[index]) text->SetText(objects[index]->Name());
}

void UITemplate::Debug::LogMessage(const std::string& message) {
    if (logText) logText->SetText(logText->Text() + "\n" + message);
}

}  // namespace Game
