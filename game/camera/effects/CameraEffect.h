#pragma once

#include "game/Game.h"

namespace Engine {
class Camera;
}

namespace Game {

/// A short disturbance laid over the pose that the camera mode gave the camera this frame: it fades in, holds and
/// fades out over `Length` seconds of game time, or repeats with `Loop`. The effect manager advances it once a frame.
class CameraEffect : public Component {
public:
    enum class FadeState { FadeIn = 0, Full = 1, FadeOut = 2 };

    bool Loop = false;
    float Length = 1;      ///< Seconds.
    float FadeIn = 0.5f;   ///< Seconds from the start; clamped to the length on play.
    float FadeOut = 0.5f;  ///< Seconds before the end; clamped to the length on play.

    bool Playing() const { return playing; }
    void SetPlaying(bool on) { playing = on; }

    /// Starts from the beginning, also when already playing.
    void Play();
    void Stop();
    /// Stops it and finds the camera it moves.
    virtual void Init();
    /// Takes it off the manager's list.
    void Delete();
    /// One frame of the envelope, then the effect's own update.
    void PostUpdate();

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    /// The rendering camera, found on first use; null without one.
    Camera* RenderCamera();
    /// The amplitude `amplitude` under the envelope: rising in the fade-in, falling in the fade-out.
    float Envelope(float amplitude) const;
    /// Replaces last frame's rotation offset `diff` (Euler degrees) on the camera by `offset`, so that offsets never
    /// pile up.
    void OffsetRotation(Vec3& diff, Vec3 offset);

    float timeout = 0;  ///< Seconds since play.
    float timeoutNormalized = 0;
    float fadeInNormalized = 0;
    float fadeOutNormalized = 0;
    FadeState fadeState = FadeState::FadeIn;

private:
    void OnFirstFrame() override;
    void Restart();

    Ref<Camera> renderCamera;
    bool playing = false;
};

}  // namespace Game
