/*
 * Takes a label from the pool for each message, fills it and queues it inactive; each frame then
 * shows at most one queued line and starts its removal timer. A shown line leaves when its timer
 * ends or when too many are on screen. Both ways go through `RemoveNow`, which keeps the shown
 * list and the timer map in step and hands the label back to the pool.
 */
#include "game/ui/feed/InGameLogManager.h"

#include <stdexcept>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/timing/MainThreadDispatcher.h"

namespace Game::GlobalComponent {
namespace {

struct Preset {
    std::string_view Format;
    Color Colour;
};

/// By `MessageType`.
constexpr Preset Presets[] = {
    {"{0}$", {0.8f, 1, 0.8f, 1}},
    {"+{0}HP", {1, 0.8f, 0.8f, 1}},
    {"{0}", {0.7f, 0.4f, 0.7f, 1}},
    {"{0} ammo", {0.8f, 0.8f, 0.8f, 1}},
    {"{0}", {0.8f, 0.8f, 1, 1}},
    {"'{0}' starting.", {1, 1, 0.8f, 1}},
    {"'{0}' complete!", {1, 1, 0.8f, 1}},
    {"'{0}' failed!", {1, 0, 0, 1}},
    {"{0}", {1, 0.8f, 0.1f, 1}},
    {"+{0} seconds", {1, 0.5f, 0.5f, 1}},
    {"{0}", {0, 0.5f, 1, 1}},
    {"+{0} enegry", {1, 0.5f, 1, 1}},
    {"+{0} EXP", {0, 0.8f, 0, 1}},
    {"+{0} Gems", {1, 1, 1, 1}},
    {"+{0}", {1, 1, 1, 1}},
    {"{0}$", {1, 0, 0, 1}},
};

// The enum's number is the row in the table, so a new kind needs its preset at the same position.
// A number past the end throws.
const Preset& PresetOf(MessageType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(Presets)) throw std::out_of_range("No message preset for this type");
    return Presets[index];
}

}  // namespace

InGameLogManager& InGameLogManager::Instance() {
    if (!instance) throw std::logic_error("InGameLogManager is not initialized");
    return *instance;
}

// A newer feed may already have taken the pointer, and then it keeps it.
void InGameLogManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string InGameLogManager::Format(MessageType type, std::string_view text) {
    std::string line(PresetOf(type).Format);
    // Every preset must contain the slot, since `replace` throws when it is not found. For
    // `Bullets`, "30" gives "30 ammo"; the text goes in as it is, braces included.
    const std::size_t slot = line.find("{0}");
    return line.replace(slot, 3, text);
}

Color InGameLogManager::ColorOf(MessageType type) {
    return PresetOf(type).Colour;
}

void InGameLogManager::RegisterNewMessage(MessageType type, std::string_view text) {
    Label& line = PoolManager::Instance().GetFromPool(*TextSample);
    Transform& transform = line.GetTransform();
    transform.SetParent(InGameLogPanel->GetTransform(), Keep::LocalPose);
    transform.SetLocalScale(Vec3(1));
    line.SetText(Format(type, text));
    line.SetColor(ColorOf(type));
    line.GetObject().SetActive(false);
    messageStack.push_back(line);
}

bool InGameLogManager::LogFree() const {
    // The initial minus infinity lets the first line through without a wait.
    return Time::Now() > lastMessageShowedTime + StartedShowTime;
}

void InGameLogManager::OnFrame() {
    if (!StartTextPosition || !StartTextPosition->GetObject().IsActive()) return;
    if (!messageStack.empty() && LogFree()) ShowNext();
    // Runs after `ShowNext`, so with a limit of 4 the fourth line removes the first in the same
    // frame and three stay. At the default spacing and life, a steady queue gets here before the
    // first timer ends.
    if (static_cast<int>(showedMessage.size()) >= MaxMessageCount) {
        // A copy, not a reference into the list: `RemoveNow` erases that element and still needs
        // the label afterwards.
        const Ref<Label> oldest = showedMessage.front();
        // The timer has to stop before the label is pooled; otherwise it could fire after the
        // label is reused and cut a newer message short.
        if (const auto routine = coroutineList.find(oldest); routine != coroutineList.end())
            StopRoutine(routine->second);
        RemoveNow(oldest);
    }
}

void InGameLogManager::ShowNext() {
    const Ref<Label> line = messageStack.front();
    messageStack.erase(messageStack.begin());
    // The time of the last line stays unchanged here, so the next one in the queue can show on the
    // next frame.
    if (!line) return;  // destroyed while it waited
    CanvasRect* rect = CanvasRect::Of(line->GetObject());
    if (rect) rect->SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    line->GetObject().SetActive(true);
    showedMessage.push_back(line);
    const RoutineId removal = StartRoutine(RemoveAfter(line, MessageLifeTime));
    if (coroutineList.contains(line)) {
        Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", line->Text());
        return;
    }
    coroutineList.emplace(line, removal);
    lastMessageShowedTime = Time::Now();
}

Routine InGameLogManager::RemoveAfter(Ref<Label> line, float delay) {
    if (!line || !line->GetObject().IsActive()) co_return;
    co_await MainThreadDispatcher::GetWaitForSeconds(delay);
    RemoveNow(line);
}

void InGameLogManager::RemoveNow(const Ref<Label>& line) {
    std::erase(showedMessage, line);
    coroutineList.erase(line);
    if (line) PoolManager::Instance().ReturnToPool(line->GetObject());
}

}  // namespace Game::GlobalComponent
