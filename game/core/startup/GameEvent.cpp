/*
 * Listeners join a channel when they are enabled and leave it when disabled; raising the channel
 * walks them newest first.
 */
#include "game/core/startup/GameEvent.h"

#include <algorithm>

namespace Game {

void GameEvent::Raise() const {
    // The walk uses a copy because a response may enable or disable listeners, which would change
    // the member vector in the middle of the loop.
    const std::vector<Ref<GameEventListener>> listeners = eventListeners;
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if (*listener) (*listener)->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    if (std::ranges::find(eventListeners, Ref(listener)) == eventListeners.end()) eventListeners.emplace_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener) {
    std::erase(eventListeners, Ref(listener));
}

void GameEventListener::OnEnable() {
    if (Event) Event->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
    if (Event) Event->UnregisterListener(*this);
}

}  // namespace Game
