/*
 * Holds small, independent test components: a frame counter, a scene reloader, switchers for
 * objects and player models, a catalogue lister and an interface exerciser. They share no state;
 * each acts on its own fields or on the manager it looks up.
 */
#include "game/core/debug/tools/DeveloperTools.h"

#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/character/player/PlayerManager.h"
#include "game/economy/items/ItemsManager.h"
#include "game/ui/feed/InGameLogManager.h"

namespace Game {

void FPSCounter::OnFirstFrame() {
    fpsNextPeriod = Time::RealNow() + fpsMeasurePeriod;
}

void FPSCounter::OnFrame() {
    ++fpsAccumulator;
    if (Time::RealNow() <= fpsNextPeriod) return;
    LastCount = fpsAccumulator;
    fpsAccumulator = 0;
    // The next end is counted from the last end, not from now, so late frames don't make the
    // periods drift: ends at 10.5 and 11.0 stay so even if the first is noticed at 10.52. With
    // half-second periods, a `LastCount` of 30 means 60 frames a second.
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
    // With three objects, index 2 wraps to 0. An empty entry keeps its place in the cycle:
    // stepping to it switches the others off and leaves the label as it was.
    currentActiveObject = (currentActiveObject + 1) % static_cast<int>(objects.size());
    for (int index = 0; index < static_cast<int>(objects.size()); ++index)
        if (objects[index]) objects[index]->SetActive(index == currentActiveObject);
    ShowName();
}

void CameraSwitch::ShowName() {
    if (!text || objects.empty()) return;
    // The index is a public field and may lie outside the list. The check for an empty list comes
    // first because the clamp needs an upper bound of at least 0.
    const int index = std::clamp(currentActiveObject, 0, static_cast<int>(objects.size()) - 1);
    if (objects[index]) text->SetText(objects[index]->Name());
}

void PlayerSwitchTest::StartTest() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && NewPlayerPref) players->SwitchPlayer(*NewPlayerPref);
}

void PlayerSwitchTest::StopTest() {
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->ResetPlayer();
}

void TestItemSystem::ShowAllItems() {
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    if (!items) return;
    Log::Info("{}", items->Items.size());
    for (const auto& [id, item] : items->Items)
        if (item) Log::Info("name {} ID {}", item->Name(), id);
}

void TestItemSystem::ClearAllItems() {
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    if (!items) return;
    // Empties the manager's own container, not a copy, so whatever reads the catalogue afterwards
    // finds nothing in it.
    items->Items.clear();
    Log::Info("{}", items->Items.size());
}

void TestUI::OnFrame() {
    // The timer keeps falling while `work` is off, so switching it on after a second or more posts
    // a line on the next frame.
    if (timer <= 0 && work) {
        GlobalComponent::InGameLogManager::Instance().RegisterNewMessage(GlobalComponent::MessageType::Gems,
                                                                         "geeeeems");
        timer = 1;
    } else {
        timer -= Time::Delta();
    }
    // The turn is not scaled by the frame time: at 60 frames a second, 15 degrees a frame makes
    // 900 degrees a second.
    if (rotate && UIObject) UIObject->TurnLocally(FromEuler(0, 0, 15));
    if (rotateCanvas && UIObjectOnCanvas) UIObjectOnCanvas->TurnLocally(FromEuler(0, 0, 10));
}

void UITemplate::Debug::LogMessage(const std::string& message) {
    if (logText) logText->SetText(logText->Text() + "\n" + message);
}

}  // namespace Game
