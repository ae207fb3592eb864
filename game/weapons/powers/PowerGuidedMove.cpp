#include "game/weapons/powers/PowerGuidedMove.h"

#include <algorithm>

namespace Game::Weapons {

void PowerGuidedMove::OnFrame() {
    Transform& self = GetTransform();
    const float dt = Time::Delta();
    // A target put away (a body gone back to its pool) is lost like one destroyed: its object may come out again
    // anywhere in the city.
    if (target && target->GetObject().IsActive()) {
        hadTarget = true;
        lastTargetPoint = target->Position() + Offset;
    }
    if (hadTarget) {
        const Vec3 from = self.Position();
        self.SetPosition(from + (lastTargetPoint - from) * std::clamp(speed * dt, 0.0f, 1.0f));
    } else {
        self.Move(self.Forward() * speed * 5.0f * dt);
    }
}

}  // namespace Game::Weapons
