#pragma once

/// The clocks of the current world, in seconds. All of them advance with frames, never with the wall clock.
namespace Engine::Time {

inline constexpr float PhysicsStep = 0.02f;

/// Game time covered by this frame, or by the step while one runs. 0 in a paused game.
float Delta();

/// Game time since the world began; inside a physics step, the time of that step.
float Now();
float SinceSceneLoad();

/// The real-time clocks ignore the time scale.
float RealDelta();
float RealNow();

/// 0 pauses the game: no physics steps and no game-time waits.
float Scale();
void SetScale(float scale);

int FrameCount();
int StepCount();
bool InPhysicsStep();

/// How far the frame lies past the latest physics step, in 0..1 of a step.
float StepFraction();

}  // namespace Engine::Time
