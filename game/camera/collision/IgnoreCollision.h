#pragma once

#include <vector>

#include "game/Game.h"
#include "game/camera/modes/ModesType.h"

namespace Game {

/// Marks an object that the camera looks through instead of closing in, in every camera mode or only in some.
class IgnoreCollision final : public Component {
public:
    /// The modes in which the object is ignored; empty for all.
    std::vector<Character::Modes::Type> NeededCameraMods;

    bool IsWorkingForCurrentCamera() const;
};

/// Marks an object that fades while it stands between the camera and what it looks at.
class TransparentCollision final : public Component {};

}  // namespace Game
