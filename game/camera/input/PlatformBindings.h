#pragma once

namespace Game::PlatformBindings {

/// Binds the platform's named axes that the presets read ("Horizontal", "Vertical" on WASD and the arrows, the
/// mouse's "Mouse X", "Mouse Y" and "Mouse ScrollWheel"), once in the current world.
void BindOnce();

}  // namespace Game::PlatformBindings
