#pragma once

#include <string_view>

namespace Game::Character::Events {

/// A component that answers the named messages of a camera event.
class IMessageReceiver {
public:
    virtual void ReceiveMessage(std::string_view message) = 0;

protected:
    ~IMessageReceiver() = default;
};

}  // namespace Game::Character::Events
