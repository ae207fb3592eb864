#include "game/weapons/powers/PowerGuidedMove.h"

namespace Game::Weapons {

void PowerGuidedMove::OnFrame() {
    Transform& self = GetTransform();
    const float dt = Time::Delta();
    if (target) {
        self.SetPosition(Lerp(self.Position(), target->Position() + Offset, Clamp01(speed * dt)));
    } else {
        self.Move(self.Forward() * speed * 5.0f * dt);
    }
}

}  // namespace Game::Weapons
