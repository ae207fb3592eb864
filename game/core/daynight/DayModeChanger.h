#pragma once

#include <vector>

#include "game/Game.h"
#include "game/core/daynight/Day_Part.h"
#include "game/core/daynight/Weather_Condition.h"

namespace Engine {
class Light;
}

namespace Game {

/// The sky that an environment setting shows: the scene's sky gradient. Colours are as a paint program shows them.
struct Skybox {
    Color Zenith, Horizon, Ground;
};

/// One authored look of the gameplay scene, with the place where the player starts in it.
struct Enviornment_Day_Setting {
    Skybox skybox;
    Day_Part datPart = Day_Part::Morning;                           ///< Describes the setting; read by nothing.
    Weather_Condition weatherCondition = Weather_Condition::Plane;  ///< Describes the setting; read by nothing.
    Ref<Light> light;
    Ref<SceneObject> SpawnPosition;
};

/// Applies the environment setting and the spawn point that the main menu chose as the gameplay scene is created.
class DayModeChanger final : public Component {
public:
    Ref<SceneObject> Character;  ///< The player, moved to the chosen spawn point.
    std::vector<Enviornment_Day_Setting> enviormentSetting;

    /// Set by the main menu before it loads the gameplay scene; they survive scene loads.
    static inline int enviornmentDaySettingIndex = 0;
    static inline int spawnPositionIndex = 0;

    /// Shows the chosen setting and puts the player at the chosen spawn point. An index without a setting takes the
    /// first one.
    void ChangeStateOfDay();

private:
    void OnCreate() override;

    const Enviornment_Day_Setting& Setting(int index) const;
    static void Show(const Enviornment_Day_Setting& setting);
};

}  // namespace Game
