#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/JsonValue.h"
#include "engine/core/OrderedMap.h"
#include "game/camera/config/ConfigParam.h"

namespace Game::Character::Config {

/// The tuning of a camera mode or of the occlusion service: for each named situation (a config mode such as
/// "Default", "Aim" or "Sprint") a table of typed parameters. Selecting another config mode blends the numbers over
/// that mode's transition time along an eased curve; flags, texts and choices switch at once.
///
/// Subclasses build their tables in `LoadDefault`, which the shipped JSON resource "Config/" + class name may then
/// override. Every config mode holds the keys of "Default", each of the same kind, and has a transition time.
class Config : public Component {
public:
    using Table = OrderedMap<std::string, OwnedParam>;

    static constexpr std::string_view ResourceDirRel = "Config/";
    static constexpr float DefaultTransition = 0.25f;  ///< Seconds.

    /// The target values per config mode; modes and keys in the order they were first added, "Default" first.
    OrderedMap<std::string, Table> Params;
    /// Seconds of blend per config mode.
    OrderedMap<std::string, float> Transitions;
    /// The shipped JSON text, loaded on demand; none when there is no resource.
    std::optional<std::string> ResourceAsset;
    /// (config mode, blend position) while a blend is under way.
    Signal<const std::string&, float> TransitCallback;
    /// (old config mode, new config mode) when the selection changes.
    Signal<const std::string&, const std::string&> TransitionStartCallback;
    int ModeIndex = 0;  ///< The editor's selection.
    Vec2 WindowPos{10, 10};
    Vec2 WindowSize{400, 800};

    /// Builds the tables, applies the overrides and selects "Default". The base only does the selection.
    virtual void LoadDefault();
    /// Whether a `LoadDefault` has filled the tables.
    bool IsLoaded() const { return !Params.empty(); }

    // Selection and blending.

    /// False, with no change, for an unknown name or the one already selected.
    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// How far the blend into `mode` has come, 0..1; 1 for a transition time of 0.
    float GetTransitionTime(const std::string& mode) const;
    /// One blend step over this frame's time.
    void Update();

    // The current config mode: blended values for numbers and vectors, the selected table for the rest. A missing
    // key throws `std::out_of_range`, another kind `ParamTypeError`.

    float GetFloat(const std::string& key) const;
    float GetFloatMin(const std::string& key) const;
    float GetFloatMax(const std::string& key) const;
    Vec3 GetVector3(const std::string& key) const;
    Vec2 GetVector2(const std::string& key) const;
    Vec3 GetVector3Direct(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    std::string GetSelection(const std::string& key) const;
    /// Whether the blended table has the key, of any kind.
    bool IsFloat(const std::string& key) const { return currParams.contains(key); }
    bool IsVector3(const std::string& key) const { return currParams.contains(key); }
    /// Whether the selected config mode has the key, of any kind.
    bool IsBool(const std::string& key) const;

    // A named config mode's target table. Getters answer their fallback for a missing mode or key, setters do
    // nothing then; another kind throws `ParamTypeError`.

    float GetFloat(const std::string& mode, const std::string& key) const;
    float GetFloatMin(const std::string& mode, const std::string& key) const;
    float GetFloatMax(const std::string& mode, const std::string& key) const;
    Vec3 GetVector3(const std::string& mode, const std::string& key) const;
    Vec2 GetVector2(const std::string& mode, const std::string& key) const;
    bool GetBool(const std::string& mode, const std::string& key) const;
    std::string GetString(const std::string& mode, const std::string& key) const;
    std::string GetSelection(const std::string& mode, const std::string& key) const;
    /// Neither clamps nor touches the bounds.
    void SetFloat(const std::string& mode, const std::string& key, float value);
    void SetBool(const std::string& mode, const std::string& key, bool value);
    void SetVector3(const std::string& mode, const std::string& key, float x, float y, float z);
    void SetVector2(const std::string& mode, const std::string& key, float x, float y);
    void SetString(const std::string& mode, const std::string& key, const std::string& value);
    void SetSelection(const std::string& mode, const std::string& key, int index);
    /// Selects the first option equal to the text; nothing when none is.
    void SetSelection(const std::string& mode, const std::string& key, const std::string& option);

    // Editing.

    /// A copy of "Default" with the default transition time. Throws `std::invalid_argument` for a name in use.
    void AddMode(const std::string& name);
    void DeleteMode(const std::string& name);
    void EnableLiveGUI(bool on) { enableLiveGUI = on; }

    // Files.

    /// The class name, which names the resource and the developer files.
    std::string SetName() const;
    /// The developers' copy of the shipped resource, which a development build reads first.
    std::filesystem::path DefaultConfigPath() const;
    void RefreshResourceAsset();
    /// Overrides the tables from the file at `path` (development builds) or else the resource. Entries that cannot
    /// be read are logged and skipped; every config mode then gets the keys of "Default" it lacks.
    void Deserialize(const std::filesystem::path& path);
    /// The tables as JSON text, as the resource holds them.
    std::string SerializeToText() const;
    void Serialize(const std::filesystem::path& path) const;
    /// Writes the tables to the data folder, in development builds only.
    void SaveTheFile() const;
    /// The live tuning window's contents.
    void GUIWindow(int id);
    /// Shows or hides the live tuning window among the developer windows (development builds only).
    void ShowLiveWindow(bool on);

protected:
    /// Takes freshly built tables, gives every mode the default transition time, applies the overrides and selects
    /// "Default": what every subclass's `LoadDefault` does with its own tables.
    void LoadTables(OrderedMap<std::string, Table> tables);
    /// Writes the developer file when S went down this frame.
    void SaveOnKey() const;

    void OnCreate() override { LoadDefault(); }
    void OnFrame() override { Update(); }

private:
    const Table& SelectedTable() const;
    const Param& Current(const std::string& key) const;
    const Param& Target(const std::string& key) const;
    const Param* Find(const std::string& mode, const std::string& key) const;
    Param* Find(const std::string& mode, const std::string& key);
    void Replace(const std::string& mode, const std::string& key, std::unique_ptr<Param> param);
    static void CopyTable(const Table& from, Table& to);

    void ReadMode(const std::string& mode, const JsonObject& entries, std::string_view source);
    void ReadTransitions(const JsonObject& entries, std::string_view source);
    void CompleteModes();
    bool DrawMode(const std::string& mode);
    bool DrawTransitions();

    std::string currentMode;
    float transitionTime = 0;  ///< Seconds since the selection last changed.
    Table currParams;          ///< The values in effect.
    Table oldParams;           ///< The values in effect when the selection last changed: the blend's start.
    bool enableLiveGUI = false;
    int modeIndex = 0;  ///< The live window's choice: 0 for all modes, else one.
    bool showTransitions = false;
    Transient<bool> liveWindowShown;
};

}  // namespace Game::Character::Config
