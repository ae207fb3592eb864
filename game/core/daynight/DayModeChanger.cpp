/*
 * Applies one setting's sky and light as the scene is created and, outside story mode, also moves
 * the player to a spawn point. The two indices are looked up separately, so the player can start
 * at one entry's spawn point under another entry's sky. With an empty list nothing changes.
 */
#include "game/core/daynight/DayModeChanger.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/missions/story/StoryModeController.h"

namespace Game {

void DayModeChanger::OnCreate() {
    if (enviormentSetting.empty()) return;
    if (!StoryModeController::isStoryMode) {
        ChangeStateOfDay();
        return;
    }
    // A story mission keeps the player where the scene put him, in the first setting.
    enviornmentDaySettingIndex = spawnPositionIndex = 0;
    Show(enviormentSetting.front());
}

// Callers check first that the list is not empty, because the fallback to element 0 needs one to
// exist. With three settings, index 2 gives the last, while 3 or -1 gives the first.
const Enviornment_Day_Setting& DayModeChanger::Setting(int index) const {
    const bool known = index >= 0 && index < static_cast<int>(enviormentSetting.size());
    return enviormentSetting[known ? static_cast<std::size_t>(index) : 0];
}

void DayModeChanger::ChangeStateOfDay() {
    if (enviormentSetting.empty()) return;
    Show(Setting(enviornmentDaySettingIndex));
    const Enviornment_Day_Setting& spawn = Setting(spawnPositionIndex);
    if (!Character || !spawn.SpawnPosition) return;
    const Transform& at = spawn.SpawnPosition->GetTransform();
    Character->GetTransform().SetPosition(at.Position());
    Character->GetTransform().SetLocalRotation(at.LocalRotation());
}

void DayModeChanger::Show(const Enviornment_Day_Setting& setting) {
    Environment& environment = World::Get<RenderSystem>().Environment;
    environment.SkyZenith = setting.skybox.Zenith;
    environment.SkyHorizon = setting.skybox.Horizon;
    environment.SkyGround = setting.skybox.Ground;
    if (setting.light) setting.light->GetObject().SetActive(true);
}

}  // namespace Game
