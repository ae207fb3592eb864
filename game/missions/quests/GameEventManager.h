#pragma once

#include "game/missions/quests/GameEvents.h"

namespace Game {

class Qwest;

/// The quest hub: every game event passes through it to the quests and achievements that listen.
class GameEventManager final : public Component {
public:
    /// The hub of the scene, which each one makes itself as it is created; none when the scene has none.
    static Ref<GameEventManager> Instance();

    /// Hands the event to every listener, in the order they subscribed.
    void Event(const IEvent& event) { EventRaised.Raise(event); }

    /// Re-points the quest arrow at the current task's target, or hides it.
    void RefreshQwestArrow() { ArrowRefreshed.Raise(); }

    Ref<Qwest> MarkedQwest;  ///< The quest the player has marked, or none.

    Signal<const IEvent&> EventRaised;
    Signal<> ArrowRefreshed;

private:
    void OnCreate() override { instance = this; }

    static inline Ref<GameEventManager> instance;
};

}  // namespace Game
