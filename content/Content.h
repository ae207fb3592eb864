#pragma once

#include "game/Game.h"

/// What the game is made of: meshes, textures, clips, sounds, templates, panels and scenes.
namespace Content {
using namespace Game;

/// Registers the game's scenes with the current world.
void RegisterScenes();
}  // namespace Content
