/*
 * Turns a label sent by an interface object into an event from a table shared by the run. A helper
 * fills the table as it is created, performers send their label on enable or on a click, and the
 * static send looks it up. A label sent before the table is filled finds nothing and is dropped.
 */
#include "game/monetisation/analytics/AnalyticsEvents.h"

#include <map>

#include "engine/canvas/CanvasButton.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"

namespace Game::Analytics {
namespace {

/// The run's table of events by label.
struct EventTable final : System {
    std::map<EventsLabels, AnalyticsEvent> Events;
    bool Filled = false;
};

}  // namespace

void AnalyticsEventHelper::OnCreate() {
    EventTable& table = World::Get<EventTable>();
    if (table.Filled) return;
    // Set even when the helper's list is empty, so later helpers add nothing. Where a label occurs
    // twice in the list, emplace keeps the first event.
    table.Filled = true;
    for (const AnalyticsEvent& event : Events) table.Events.emplace(event.EventLabel, event);
}

// No analytics service is linked, so an event goes only to the debug log, as the dummy manager has it.
void AnalyticsEventHelper::SendAnalyticsEvent(EventsActionsTypes actionType, EventsLabels label) {
    if (label == EventsLabels::Disabled) return;
    const EventTable& table = World::Get<EventTable>();
    const auto found = table.Events.find(label);
    if (found == table.Events.end()) return;
    if (!EnableDisableDebugsLogs::EnableDebugLogs()) return;
    // Action T with value name "Level" and value "3" is logged as 'T.Level = 3'.
    Log::Info("Analytics: Dummy event hit. '{}.{} = {}'", NameOf(actionType), found->second.ValueName,
              found->second.Value);
}

void AnalyticsEventPerformer::OnEnable() {
    if (SendEventOnEnable) SendAnalyticsEvent();
    if (!SendEventOnClick) return;
    if (const Ref<CanvasButton> button = Find<CanvasButton>()) {
        // Removed before it is added, so an object enabled several times still sends one event per
        // click.
        button->Clicked.Remove(this, &AnalyticsEventPerformer::SendAnalyticsEvent);
        button->Clicked.Add(this, &AnalyticsEventPerformer::SendAnalyticsEvent);
    }
}

}  // namespace Game::Analytics
