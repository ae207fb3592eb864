#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/canvas/Sprite.h"

/// Symbols that the panels draw as pictures rather than text: white, to be tinted by the image that shows them.
namespace Content::Panels::Icons {

/// A plus: an empty slot to fill, or a level to add.
std::shared_ptr<const Sprite> Plus();

}  // namespace Content::Panels::Icons
