#pragma once

#include "engine/scene/Scene.h"

/// The rules of the game, written in the engine's vocabulary.
namespace Game {
using namespace Engine;
}
