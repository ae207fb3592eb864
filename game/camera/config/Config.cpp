/*
 * Keeps the target tables of all config modes and blends a working copy towards the selected one.
 * `LoadTables` fills the targets, `SetCameraMode` freezes the values in effect as the blend's
 * start, and `Update` moves the working copy from there to the target each frame. Getters without
 * a mode read the working copy for numbers and vectors and the selected table for the rest; those
 * with a mode read the targets directly. Setters change targets only, so a changed number shows
 * after the next `Update`, a changed flag or text at once.
 */
#include "game/camera/config/Config.h"

#include "engine/core/Text.h"

namespace Game::Character::Config {

namespace {

// Being `[[noreturn]]`, it lets callers dereference the pointer right after their null check.
[[noreturn]] void FailMissing(const std::string& mode, const std::string& key) {
    throw std::out_of_range(fmt::format("The camera parameter \"{}\" is not in config mode \"{}\"", key, mode));
}

}  // namespace

void Config::LoadDefault() {
    currentMode = "Default";
    if (const Table* defaults = Params.Find(currentMode)) CopyTable(*defaults, currParams);
    // Start and current values are made equal, so the first `Update` has nothing to blend from but
    // "Default" itself.
    if (const Table* selected = Params.Find(currentMode)) CopyTable(*selected, oldParams);
}

void Config::LoadTables(OrderedMap<std::string, Table> tables) {
    Params = std::move(tables);
    Transitions.clear();
    // Every mode needs an entry before the overrides are read, since `GetTransitionTime` throws
    // for a mode without one.
    for (const auto& [mode, table] : Params) Transitions[mode] = DefaultTransition;
    Deserialize(DefaultConfigPath());
    // The qualified call bypasses virtual dispatch. A plain `LoadDefault()` would run the
    // subclass's version, which calls this method again without end. It comes after `Deserialize`
    // so that the copies hold the overridden values.
    Config::LoadDefault();
}

// Copies parameter by parameter, cloning where needed, so that blending into `to` leaves the
// target tables alone. Keys found only in `to` stay.
void Config::CopyTable(const Table& from, Table& to) {
    for (const auto& [key, param] : from) {
        if (OwnedParam* existing = to.Find(key); existing && (*existing)->Type() == param->Type()) {
            (*existing)->Set(*param);
        } else if (existing) {
            *existing = param->Clone();
        } else {
            to[key] = param->Clone();
        }
    }
}

bool Config::SetCameraMode(const std::string& mode) {
    if (!Params.contains(mode) || mode == currentMode) return false;
    // Raised before the switch, so a listener that asks `GetCurrentMode` still gets the old mode.
    TransitionStartCallback.Raise(currentMode, mode);
    currentMode = mode;
    transitionTime = 0;
    // The blend starts from the values in effect, not from the old mode's targets. If a blend from
    // 2 to 4 is interrupted at 3, the next one starts at 3 and nothing jumps.
    CopyTable(currParams, oldParams);
    return true;
}

float Config::GetTransitionTime(const std::string& mode) const {
    const float* seconds = Transitions.Find(mode);
    if (!seconds) throw std::out_of_range(fmt::format("Config mode \"{}\" has no transition time", mode));
    // A zero time is reached at once, also in a paused frame that adds no time.
    if (*seconds <= 0) return 1;
    // With the default 0.25 seconds, 0.1 seconds after the switch gives 0.4. The timer is shared
    // by all modes, so the result describes a blend only for the selected one.
    return std::min(transitionTime / *seconds, 1.0f);
}

void Config::Update() {
    if (!IsLoaded()) return;
    transitionTime += Time::Delta();
    const float t = GetTransitionTime(currentMode);
    // Not raised at 0 or 1, so listeners get no call for the end of a blend. They run before the
    // values move and still read those of the previous step.
    if (t > 0 && t < 1) TransitCallback.Raise(currentMode, t);
    const Table& target = SelectedTable();
    // The loop also runs once the blend is over, at `t` = 1, which is how later edits of the
    // target numbers reach the working copy.
    for (const auto& [key, defaults] : Params.begin()->second) {
        const OwnedParam* goal = target.Find(key);
        if (!goal) FailMissing(currentMode, key);
        currParams.at(key)->Interpolate(*oldParams.at(key), **goal, t);
    }
}

const Config::Table& Config::SelectedTable() const {
    const Table* table = Params.Find(currentMode);
    if (!table) throw std::out_of_range(fmt::format("There is no config mode \"{}\"", currentMode));
    return *table;
}

const Param& Config::Current(const std::string& key) const {
    const OwnedParam* param = currParams.Find(key);
    if (!param) FailMissing(currentMode, key);
    return **param;
}

// Reads the selected table, past any blend: for bounds, flags, texts and choices, and for the end
// value of a vector.
const Param& Config::Target(const std::string& key) const {
    const OwnedParam* param = SelectedTable().Find(key);
    if (!param) FailMissing(currentMode, key);
    return **param;
}

float Config::GetFloat(const std::string& key) const {
    return As<RangeParam>(Current(key)).value;
}

float Config::GetFloatMin(const std::string& key) const {
    return As<RangeParam>(Target(key)).min;
}

float Config::GetFloatMax(const std::string& key) const {
    return As<RangeParam>(Target(key)).max;
}

Vec3 Config::GetVector3(const std::string& key) const {
    return As<Vector3Param>(Current(key)).value;
}

Vec2 Config::GetVector2(const std::string& key) const {
    return As<Vector2Param>(Current(key)).value;
}

Vec3 Config::GetVector3Direct(const std::string& key) const {
    return As<Vector3Param>(Target(key)).value;
}

bool Config::GetBool(const std::string& key) const {
    return As<BoolParam>(Target(key)).value;
}

std::string Config::GetString(const std::string& key) const {
    return As<StringParam>(Target(key)).value;
}

std::string Config::GetSelection(const std::string& key) const {
    return As<SelectionParam>(Target(key)).Selected();
}

bool Config::IsBool(const std::string& key) const {
    const Table* table = Params.Find(currentMode);
    return table && table->contains(key);
}

const Param* Config::Find(const std::string& mode, const std::string& key) const {
    const Table* table = Params.Find(mode);
    const OwnedParam* param = table ? table->Find(key) : nullptr;
    return param ? param->Get() : nullptr;
}

Param* Config::Find(const std::string& mode, const std::string& key) {
    // `as_const` picks the const overload; without it this would call itself. Casting the const
    // away is valid because this object is not const here.
    return const_cast<Param*>(std::as_const(*this).Find(mode, key));
}

float Config::GetFloat(const std::string& mode, const std::string& key) const {
    const Param* param = Find(mode, key);
    // -1 can also be a real value, for instance of a parameter ranging from -80 to 0, so it does
    // not prove that the key is missing.
    return param ? As<RangeParam>(*param).value : -1;
}

float Config::GetFloatMin(const std::string& mode, const std::string& key) const {
    const Param* param = Find(mode, key);
    return param ? As<RangeParam>(*param).min : -1;
}

float Config::GetFloatMax(const std::string& mode, const std::string& key) const {
    const Param* param = Find(mode, key);
    return param ? As<RangeParam>(*param).max : -1;
}

Vec3 Config::GetVector3(const std::string& mode, const std::string& key) const {
    const Param* param = Find(mode, key);
    return param ? As<Vector3Param>(*param).value : Vec3(0);
}

Vec2 Config::GetVector2(const std::string& mode, const std::string& key) const {
    const Param* param = Find(mode, key);
    return param ? As<Vector2Param>(*param).value : Vec2(0);
}

bool Config::GetBool(const std::string& mode, const std::string& key) const {
    const Param* param = Find(mode, key);
    return param && As<BoolParam>(*param).value;
}

std::string Config::GetString(const std::string& mode, const std::string& key) const {
    const Param* param = Find(mode, key);
    return param ? As<StringParam>(*param).value : std::string();
}

std::string Config::GetSelection(const std::string& mode, const std::string& key) const {
    const Param* param = Find(mode, key);
    return param ? As<SelectionParam>(*param).Selected() : std::string();
}

void Config::Replace(const std::string& mode, const std::string& key, std::unique_ptr<Param> param) {
    Table* table = Params.Find(mode);
    OwnedParam* entry = table ? table->Find(key) : nullptr;
    if (!entry) return;
    // The kind is checked before the swap because every mode must hold a key in the same kind for
    // blending and typed reads to work. A successful swap destroys the old parameter, so pointers
    // from `Find` must not be kept across it.
    if ((*entry)->Type() != param->Type()) throw ParamTypeError(fmt::format("\"{}\" is of another kind", key));
    *entry = std::move(param);
}

void Config::SetFloat(const std::string& mode, const std::string& key, float value) {
    // Changed in place, unlike the setters that go through `Replace`, so the parameter keeps its
    // bounds.
    if (Param* param = Find(mode, key)) As<RangeParam>(*param).value = value;
}

void Config::SetBool(const std::string& mode, const std::string& key, bool value) {
    Replace(mode, key, std::make_unique<BoolParam>(value));
}

void Config::SetVector3(const std::string& mode, const std::string& key, float x, float y, float z) {
    Replace(mode, key, std::make_unique<Vector3Param>(Vec3(x, y, z)));
}

void Config::SetVector2(const std::string& mode, const std::string& key, float x, float y) {
    Replace(mode, key, std::make_unique<Vector2Param>(Vec2(x, y)));
}

void Config::SetString(const std::string& mode, const std::string& key, const std::string& value) {
    Replace(mode, key, std::make_unique<StringParam>(value));
}

void Config::SetSelection(const std::string& mode, const std::string& key, int index) {
    if (Param* param = Find(mode, key)) As<SelectionParam>(*param).index = index;
}

void Config::SetSelection(const std::string& mode, const std::string& key, const std::string& option) {
    Param* param = Find(mode, key);
    if (!param) return;
    auto& selection = As<SelectionParam>(*param);
    const auto found = std::ranges::find(selection.value, option);
    // The index is the option's position: "Volumetric" in {"Simple", "Spherical", "Volumetric"}
    // gives 2.
    if (found != selection.value.end()) selection.index = static_cast<int>(found - selection.value.begin());
}

void Config::AddMode(const std::string& name) {
    if (Params.contains(name)) throw std::invalid_argument(fmt::format("Config mode \"{}\" exists already", name));
    Table copy;
    // With no modes yet, the new one starts empty and becomes the first, whose keys `Update`
    // walks.
    if (!Params.empty()) copy = Params.begin()->second;
    Params[name] = std::move(copy);
    Transitions[name] = DefaultTransition;
}

void Config::DeleteMode(const std::string& name) {
    Params.erase(name);
    Transitions.erase(name);
    // Removing a mode shifts those after it, so an old index could mean another mode or none.
    ModeIndex = 0;
}

std::string Config::SetName() const {
    // `typeid` of the dereferenced object gives the run-time class, so each subclass gets its own
    // resource and file name.
    return ClassName(typeid(*this));
}

}  // namespace Game::Character::Config
