#pragma once

#include "game/Game.h"
#include "game/npc/factions/Faction.h"

namespace Engine {
class Slider;
}

namespace Game::UI {

/// The player's standing with one faction as a gauge: inverted and clamped, it counts half a pip for each point of
/// standing below zero, so that the police's growing anger fills it.
class CurrentRelationsView final : public Component {
public:
    Ref<Slider> RelationSlider;     ///< Whole pips.
    Ref<Slider> RelationSubSlider;  ///< The exact share, halves included.
    bool m_ClampInverted = true;
    Factions::Faction m_ObservedFaction = Factions::Faction::Police;

    void Setup();
    void UpdateValues();

private:
    void OnCreate() override { Setup(); }
    void OnEnable() override { UpdateValues(); }
};

}  // namespace Game::UI
