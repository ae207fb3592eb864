/*
 * Draws one look at random on each initialisation and hands its parts to whichever of the
 * renderer, voice and links are set.
 */
#include "game/npc/looks/Wardrobe.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/npc/shell/SpecificNPCLinks.h"

namespace Game::Enemy {

void Wardrobe::Init() {
    if (!Looks.empty()) Wear(static_cast<std::size_t>(Random().Range(0, static_cast<int>(Looks.size()))));
}

void Wardrobe::Wear(std::size_t index) {
    // Thrown before anything changes, so a bad index leaves the current look whole.
    if (index >= Looks.size()) throw std::out_of_range(fmt::format("{} has no look {}", Name(), index));
    const Look& look = Looks[index];
    worn = index;
    // A look without a body keeps the mesh already on the renderer.
    if (Skin && look.Body) Skin->Mesh = look.Body;
    if (Voice) Voice->Phrases = look.Phrases;
    if (Links) Links->SmartActionType = look.Temper;
}

}  // namespace Game::Enemy
