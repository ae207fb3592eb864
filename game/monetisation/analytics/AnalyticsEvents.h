#pragma once

#include <string>

#include "game/Game.h"

namespace Game::Analytics {

/// The kind of an event; its name is what is sent.
enum class EventsActionsTypes { UN = 0, T = 1, M = 2, P = 3, AM = 4, AS = 5, U = 6 };

enum class EventsLabels {
    Disabled = 0,
    GamePlayed20sec = 1,
    MoneyEarned = 2,
    MoneySpent = 3,
    TotalTimeInGame = 4,
    ExitToMenu = 5,
    Settings = 6,
    Quests = 7,
    Upgrades = 8,
    Achievments = 9,
    Shop = 10,
    BackToGame = 11,
    InAppGems = 12,
    Weapon = 13,
    Skins = 14,
    Bonuses = 15,
    Money = 16,
    Patrons = 17,
    Superpowers = 18,
    Vehicles = 19,
};

/// A labelled event, as the interface's objects send it.
struct AnalyticsEvent {
    std::string Name;
    EventsActionsTypes ActionType = EventsActionsTypes::UN;
    EventsLabels EventLabel = EventsLabels::Disabled;
    std::string ValueName;
    std::string Value;
};

/// The events that interface objects send by label: the first helper to wake puts its list into a table shared by
/// the run.
class AnalyticsEventHelper final : public Component {
public:
    std::vector<AnalyticsEvent> Events;

    /// Sends the table's event for the label under the action's name; nothing for `Disabled` or an unknown label.
    static void SendAnalyticsEvent(EventsActionsTypes actionType, EventsLabels label);

private:
    void OnCreate() override;
};

/// Sends its labelled event when it is switched on, or when its object's button is clicked, as set.
class AnalyticsEventPerformer final : public Component {
public:
    EventsActionsTypes ActionType = EventsActionsTypes::UN;
    EventsLabels Label = EventsLabels::Disabled;
    bool SendEventOnEnable = false;
    bool SendEventOnClick = false;

    void SendAnalyticsEvent() { AnalyticsEventHelper::SendAnalyticsEvent(ActionType, Label); }

private:
    void OnEnable() override;
};

}  // namespace Game::Analytics
