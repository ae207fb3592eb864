/*
 * Draws the tuning window of a parameter set and edits the set while it is in use. ShowLiveWindow
 * registers a callback under the set's name, and the callback runs GUIWindow, which draws one mode
 * or all of them and then the transition times. The rows write through references straight into
 * Params and Transitions, so a change needs no separate step to apply, and nothing here saves it
 * to a file.
 */
#include "engine/core/BuildKind.h"
#include "engine/render/DeveloperWindows.h"
#include "engine/scene/World.h"
#include "game/camera/config/Config.h"
#include "game/core/editor/GUIUtils.h"

// The live tuning window: every parameter of every config mode as an editing row.
namespace Game::Character::Config {

namespace {

constexpr float TitleHeight = 23;

/// One row for the parameter; true when the user changed it in place.
bool DrawParam(const std::string& key, Param& param) {
    // The switch on Type means that each As below asks for the kind the parameter really has, so
    // none of them throws.
    switch (param.Type()) {
        case ConfigValue::Bool: return GUIUtils::Toggle(key, As<BoolParam>(param).value);
        case ConfigValue::Range: {
            auto& range = As<RangeParam>(param);
            return GUIUtils::SliderEdit(key, range.min, range.max, range.value);
        }
        case ConfigValue::Vector3: return GUIUtils::Vector3(key, As<Vector3Param>(param).value);
        case ConfigValue::Vector2: return GUIUtils::Vector2(key, As<Vector2Param>(param).value);
        case ConfigValue::String: return GUIUtils::String(key, As<StringParam>(param).value);
        case ConfigValue::Selection: {
            auto& selection = As<SelectionParam>(param);
            // Cast before subtracting, because the size is unsigned and an empty list would wrap
            // round. Three options give a slider from 0 to 2, and none gives 0 to 0.
            const int last = std::max(0, static_cast<int>(selection.value.size()) - 1);
            const bool changed = GUIUtils::SliderEdit(key, 0, last, selection.index);
            Dev::SameLine();
            Dev::Text(selection.Selected());
            return changed;
        }
    }
    return false;
}

}  // namespace

void Config::ShowLiveWindow(bool on) {
    on = on && BuildKind::IsDevelopment();
    // Keeps a repeated call from adding the same window twice or removing it twice.
    if (on == *liveWindowShown) return;
    *liveWindowShown = on;
    if (on) {
        World::Get<DeveloperWindows>().Add(SetName(), [set = Ref<Config>(this)] {
            if (set) set->GUIWindow(0);
        });
    } else if (DeveloperWindows* windows = World::Find<DeveloperWindows>()) {
        windows->Remove(SetName());
    }
}

void Config::GUIWindow(int /*id*/) {
    if (!IsLoaded()) return;
    // Position 0 means all modes and the others count from 1, so with two modes the slider runs
    // from 0 to 2 and 2 is the second mode. That is why the name lookup below steps modeIndex - 1
    // places.
    Dev::SliderInt("Show modes", modeIndex, 0, static_cast<int>(Params.size()));
    Dev::SameLine();
    Dev::Text(modeIndex == 0 ? "All" : std::next(Params.begin(), modeIndex - 1)->first);
    int shown = 0;
    for (const auto& [mode, table] : Params) {
        ++shown;
        if (modeIndex == 0 || modeIndex == shown) DrawMode(mode);
    }
    // The same condition as in SerializeToText: one mode has no transition to tune.
    if (Params.size() > 1) DrawTransitions();
}

bool Config::DrawMode(const std::string& mode) {
    GUIUtils::Separator(mode, TitleHeight);
    const Dev::IdScope scope(mode);  // Every mode lists the same keys.
    for (auto& [key, param] : Params.at(mode)) {
        if (DrawParam(key, *param)) return true;  // The table changed under the loop: the rest waits a pass.
    }
    return false;
}

bool Config::DrawTransitions() {
    if (!showTransitions) GUIUtils::Separator("", 1);
    GUIUtils::Toggle("Show transitions", showTransitions);
    if (!showTransitions) return false;
    GUIUtils::Separator("Transitions", TitleHeight);
    for (auto& [mode, seconds] : Transitions) {
        if (GUIUtils::SliderEdit(mode, 0.0f, 2.0f, seconds)) return true;
    }
    return false;
}

}  // namespace Game::Character::Config
