#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// The ears of the scene, on the camera's object. When several are on, the one switched on last hears; with none,
/// sound is heard from the origin, facing +z.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
