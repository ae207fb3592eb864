#pragma once

#include <functional>

#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace Engine {

/// Runs the program in a window until it is asked to quit: opens the window, makes a world, calls `start` to build
/// the first scene, then pumps events and runs frames by the wall clock. Returns the program's exit code: 0 after a
/// quit, 1 when there is no display or no OpenGL ES, which it says in one line on the standard error stream.
/// Vertical sync and the frame-rate cap follow `FramePacing` from frame to frame.
int RunInWindow(const WindowOptions& window, const WorldOptions& world, const std::function<void()>& start);

}  // namespace Engine
