#pragma once

/// How often frames are presented. Game code states its wish; the platform layer's frame loop reads it.
namespace Engine::FramePacing {

/// Frames a second; 0 or less means no cap beyond what vertical sync imposes.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// On by default, as a display does it.
bool VerticalSync();
void SetVerticalSync(bool on);

}  // namespace Engine::FramePacing
