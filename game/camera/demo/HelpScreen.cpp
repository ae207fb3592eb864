/*
 * Draws the demo's help and the notice for a dead camera target, both through DemoGui. Each frame
 * the H key and the toggles are handled first, and the boxes are then drawn from the resulting
 * flags. The text is put together again on each frame that shows it, so a change of camera mode
 * appears without any notification.
 */
#include "game/camera/demo/HelpScreen.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/CameraManager.h"
#include "game/camera/demo/DemoGui.h"
#include "game/camera/modes/CameraMode.h"
#include "game/character/damage/HitEntity.h"

namespace Game {

namespace {

using Character::Modes::Type;

constexpr float ToggleWidth = 150;
constexpr float ToggleHeight = 34;
constexpr Vec2 BoxSize{300, 200};
constexpr Vec2 DeadBoxSize{300, 50};

/// Whether what the camera follows is a body that has died.
bool TargetIsDead() {
    // A missing manager, target or HitEntity counts as not dead, so the notice stays away until
    // there is a body to ask.
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager || !manager->CameraTarget) return false;
    const Ref<HitEntity> body = manager->CameraTarget->Find<HitEntity>();
    return body && body->IsDead();
}

// Appends to the caller's list, so the general lines stay on top. Modes without a case add
// nothing.
void AddModeLines(Type type, std::vector<std::string>& lines) {
    switch (type) {
        case Type::ThirdPerson:
        case Type::ThirdPersonBig:
        case Type::FPS:
            lines.insert(lines.end(), {"WASD - move around the scene", "Right mouse button - Aim",
                                       "Left mouse button - Shoot", "Space - jump", "C - crouch", "LShift - Sprint",
                                       "CapsLock - Walk", "You can use gamepad as well!"});
            break;
        case Type::RTS:
        case Type::RPG:
            lines.insert(lines.end(),
                         {"Left mouse button - set a waypoint", "Click an enemy to attack it",
                          "Use '[' and ']' to rotate the camera.", "Middle mouse button - pan", "Mouse wheel - zoom"});
            break;
        case Type::LookAt: lines.emplace_back("Randomly choose camera position and target."); break;
        case Type::Orbit:
            lines.insert(lines.end(), {"Right mouse button - rotate", "R or a middle double click - reset",
                                       "Middle mouse button - pan", "Mouse wheel - zoom"});
            break;
        case Type::Dead: lines.emplace_back("Camera without controls, just rotating around"); break;
        default: break;
    }
}

}  // namespace

std::vector<std::string> HelpScreen::Lines() {
    std::vector<std::string> lines{"Press Tab to lock mouse cursor", "Press Escape to unlock it",
                                   "Press 'H' to show/hide this window"};
    const Ref<CameraManager> manager = CameraManager::Instance();
    const Ref<CameraManager::CameraMode> mode = manager ? manager->GetCurrentCameraMode() : nullptr;
    if (mode) AddModeLines(mode->Type(), lines);
    return lines;
}

void HelpScreen::OnFrame() {
    if (PlatformInput::KeyWentDown(Key::H)) show = !show;
    DemoGui::Toggle({guiPos.x, guiPos.y, ToggleWidth, ToggleHeight}, show, "Help");
    // The value from before the toggle is kept so that the mode is written to only on the frame of
    // a flip; on other frames its EnableLiveGUI is left as it is.
    const bool wasLive = showLiveGUI;
    DemoGui::Toggle({showLiveGUIPos.x, showLiveGUIPos.y, ToggleWidth, ToggleHeight}, showLiveGUI, "Live configuration");
    const Ref<CameraManager> manager = CameraManager::Instance();
    const Ref<CameraManager::CameraMode> mode = manager ? manager->GetCurrentCameraMode() : nullptr;
    if (mode && wasLive != showLiveGUI) mode->EnableLiveGUI = showLiveGUI;
    // With the default positions this is 50 + 34 + 6 = 90. The notice then lies at 90 + 200 + 6 =
    // 296 under the open help, or moves up to 90 when the help is hidden.
    const float top = showLiveGUIPos.y + ToggleHeight + 6;
    if (show) DemoGui::Box({guiPos.x, top, BoxSize.x, BoxSize.y}, Lines());
    if (TargetIsDead()) {
        const std::string line = "Press 'R' to resurect player.";
        // The pointer and the count pass one string as a list of one line, so `line` must be a
        // variable that outlives the call.
        DemoGui::Box({guiPos.x, top + (show ? BoxSize.y + 6 : 0), DeadBoxSize.x, DeadBoxSize.y}, {&line, 1});
    }
}

}  // namespace Game
