#pragma once

#include <vector>

#include "game/character/stats/CharacterStatDisplay.h"

namespace Engine {
class TextMesh;
}

namespace Game {

/// A health bar floating over a character in the world: shown only while the stat is neither full nor empty, its
/// front sprite as long as the share left, with that share as "NN/100", turned to face the camera.
class WorldStatBar final : public CharacterStatDisplay {
public:
    static constexpr std::string_view ofHundredString = "/100";

    Ref<Transform> CamTrf;  ///< The main camera's when unset.
    Ref<Transform> SpriteFrontTrf;
    Ref<Engine::TextMesh> TextMesh;  ///< The first one below when unset.
    float percentage = 0;
    std::vector<Ref<SceneObject>> Children;  ///< Its direct children, switched with the bar.

    void UpdateDisplayValue() override;
    void OnChanged(float /*amount*/) override {}
    void SetStatBarActive(bool active);

private:
    void OnFirstFrame() override;

    bool isSetActive = true;
};

}  // namespace Game
