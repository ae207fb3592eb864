#pragma once

/// The size and density of the screen the game is shown on. The platform layer reports them whenever they change;
/// until it does, or without a window at all, they read 0.
namespace Engine::Screen {

/// Pixels.
int Width();
int Height();

/// Dots per inch; 0 when the platform does not know.
float DotsPerInch();

void SetSize(int width, int height);
void SetDotsPerInch(float dotsPerInch);

}  // namespace Engine::Screen
