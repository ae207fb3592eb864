#pragma once

/// Starting the gameplay scene's long synthesised sounds early, side by side.
namespace Content::Sounds {

/// Starts making the ambient loops, the radio's songs and the music on worker threads, so that they are ready, or
/// nearly, by the time the scene being built asks for them. Each is made once, by whichever thread asks first; a
/// thread that asks while another makes it waits for that one, and an error in the making reaches the one who asks.
void MakeAhead();

}  // namespace Content::Sounds
