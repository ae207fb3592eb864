#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/core/pools/IInitable.h"
#include "game/npc/combat/ActionType.h"
#include "game/npc/voice/TalkingObject.h"

namespace Engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Game::Enemy {

class SpecificNPCLinks;

/// Dresses a pooled NPC as one of several people each time it is taken, so that one pool of bodies walks the streets
/// as a varied crowd. The look is drawn at random; its body, voice and temper replace the copy's own.
class Wardrobe final : public Component, public IInitable {
public:
    struct Look {
        std::shared_ptr<Engine::Mesh> Body;  ///< Skinned to the model's rig.
        std::vector<TalkingObject::Phrase> Phrases;
        ActionType Temper = ActionType::Coward;
    };

    std::vector<Look> Looks;
    Ref<SkinnedMeshRenderer> Skin;  ///< The model's renderer.
    Ref<TalkingObject> Voice;
    Ref<SpecificNPCLinks> Links;

    void Init() override;
    void DeInit() override {}

    /// Puts on the look of that index: its body, its phrases and its temper.
    void Wear(std::size_t index);
    /// The look put on last; 0 before the first.
    std::size_t Worn() const { return worn; }

private:
    std::size_t worn = 0;
};

}  // namespace Game::Enemy
