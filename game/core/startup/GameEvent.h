#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"

namespace Game {

class GameEventListener;

/// An event channel that designers share as a data asset: raising it runs the response of every listener.
class GameEvent {
public:
    /// Runs the responses from the last registered listener to the first.
    void Raise() const;
    /// A listener registers once, however often it asks.
    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);

private:
    std::vector<Ref<GameEventListener>> eventListeners;
};

/// Listens to its channel while it is enabled.
class GameEventListener final : public Component {
public:
    std::shared_ptr<GameEvent> Event;
    Signal<> Response;  ///< The reactions wired in the scene.

    void OnEventRaised() { Response.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
