#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace Engine {
class Label;
}

namespace Game {

/// Converts, once per device, the money and experience that an older version saved, at exchange rates set on the
/// scene object, and marks the device with this build's version text so that it is not converted again.
class SyncStoredData final : public Component {
public:
    static constexpr std::string_view VersionKeyHesh = "VersionKey";  ///< Plain preference of the version text.
    static constexpr int OldWeaponPrice = 3000;  ///< Money given back for each weapon bought under the old layout.
    static constexpr float PanelTime = 5;        ///< Seconds the message stays up.

    bool work = false;  ///< Whether to look at the saves at all.
    std::string VersionKey;
    float MoneyExchangeRate = 1;
    float ExpExchangeRate = 1;
    Ref<Label> debug;        ///< Where the message is written.
    Ref<SceneObject> Panel;  ///< Shows the message, and is switched off after `PanelTime`.

    /// What the panel says.
    const std::string& Message() const { return message; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    bool HasActualVersion() const;
    /// Answers whether there was anything to convert.
    bool Migrate();
    void MarkVersion() const;
    void ShowMessage(std::string text);

    std::string message;
    int currentMoney = 0;
    int currentSP = 0;
    int currentExp = 0;
    int newMoney = 0;
    int newExp = 0;
    std::vector<std::string> WeaponsNames;
};

}  // namespace Game
