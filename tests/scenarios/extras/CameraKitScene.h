#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CameraManager.h"
#include "game/camera/demo/DummyPlayer.h"
#include "game/camera/modes/CameraMode.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// One of the camera kit's demonstration scenes on a 1280 x 720 screen, a second after it started.
class CameraKitScene : public Harness::WorldTest {
protected:
    static constexpr Vec2 Screen{1280, 720};

    void Enter(std::string_view scene) {
        World::Get<RenderSystem>().AssumeScreenSize({int(Screen.x), int(Screen.y)});
        Content::RegisterScenes();
        EnterScene(scene);
        AdvanceSeconds(1);
        camera = &*FindInScene<Camera>();
        dummy = &*FindInScene<DummyPlayer>();
    }

    Transform& View() const { return camera->GetTransform(); }
    Vec3 CameraPosition() const { return View().Position(); }
    Vec3 DummyPosition() const { return dummy->GetTransform().Position(); }
    Character::Modes::Type ModeType() const { return CameraManager::Instance()->GetCurrentCameraMode()->Type(); }

    /// The centre of the demo menu's mode button of that index, in pixels from the bottom left.
    static Vec2 ModeButton(int index) { return {170 + 75, Screen.y - (10 + 40 * float(index + 1) + 17)}; }
    static Vec2 EffectButton(int index) { return {10 + 75, Screen.y - (10 + 40 * float(index + 1) + 17)}; }
    static constexpr Vec2 EffectsToggle{10 + 75, 720 - 27};

    Camera* camera = nullptr;
    DummyPlayer* dummy = nullptr;
    Harness::Fingers fingers{*this};
};

}  // namespace Game::Scenarios
