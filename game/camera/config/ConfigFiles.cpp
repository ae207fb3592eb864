/*
 * Moves a parameter set between its tables and JSON text. Reading takes a file in a development
 * build, or else the resource asset, and lays its entries over the tables already held, so a text
 * may name just the parameters it changes. One unreadable entry is logged and skipped while the
 * others are still read, and modes that lack keys are then filled from the first mode. Writing
 * walks the same ordered maps and adds the "$type" members that reading passes over.
 */
#include "engine/core/BuildKind.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DeveloperWindows.h"
#include "engine/scene/World.h"
#include "game/camera/config/Config.h"
#include "game/core/save/MerrovanSerializier.h"

// The JSON text of a parameter set: one member per config mode, each a map of parameter lists, then "Transitions".
namespace Game::Character::Config {

namespace {

using TaggedMap = OrderedMap<std::string, JsonValue>;

/// The persistent data folder, or none in a world that keeps no files.
std::optional<std::filesystem::path> DataFolder() {
    const std::filesystem::path& folder = World::Current().Options().DataFolder;
    if (folder.empty()) return std::nullopt;
    return folder;
}

/// A parameter's list of untyped values, tagged as the value text tags a list or read as a plain array.
ParamList ReadList(const JsonValue& entry) {
    // Both errors become ParamContentError, the one type ReadMode catches. Any other type would
    // leave Deserialize and stop the rest of the set from being read.
    try {
        return MerrovanSerializier::Read<Save::List<Save::AnyValue>>(entry);
    } catch (const Save::StoredTypeError& error) {
        throw ParamContentError(error.what());
    } catch (const JsonError& error) {
        throw ParamContentError(error.what());
    }
}

// The first element picks the kind, Make builds an empty parameter of it, and Deserialize fills
// that from the elements after it. The list "Range", 60, 20, 100 becomes a RangeParam with value
// 60, min 20 and max 100.
std::unique_ptr<Param> ReadParam(const JsonValue& entry) {
    const ParamList list = ReadList(entry);
    if (list.empty()) throw ParamContentError("The parameter's list is empty");
    const auto* kindName = std::get_if<std::string>(&list.front().Get());
    const std::optional<ConfigValue> kind = kindName ? ParseEnum<ConfigValue>(*kindName) : std::nullopt;
    if (!kind) throw ParamContentError("The parameter's list does not start with a kind of parameter");
    std::unique_ptr<Param> param = Param::Make(*kind);
    param->Deserialize(list);
    return param;
}

}  // namespace

// The empty path stands for "no data folder"; Deserialize takes it as a sign to go straight to the
// resource asset.
std::filesystem::path Config::DefaultConfigPath() const {
    const std::optional<std::filesystem::path> folder = DataFolder();
    if (!folder) return {};
    return *folder / "Prefabs/Managers/GameCamera/Resources/Config" / (SetName() + ".json");
}

void Config::RefreshResourceAsset() {
    ResourceAsset = Resources::LoadText(std::string(ResourceDirRel) + SetName());
}

void Config::Deserialize(const std::filesystem::path& path) {
    std::optional<std::string> text;
    if (BuildKind::IsDevelopment() && !path.empty()) text = Files::ReadAll(path);
    std::string source = path.string();
    if (!text) {
        // The asset's text is kept after the first load, so a changed resource is seen here only
        // once RefreshResourceAsset has run again.
        if (!ResourceAsset) RefreshResourceAsset();
        text = ResourceAsset;
        source = std::string(ResourceDirRel) + SetName();
    }
    // With no text from either place the tables stay exactly as they are, and CompleteModes does
    // not run.
    if (!text) return;

    JsonValue document;
    try {
        document = ParseJson(*text);
    } catch (const JsonError& error) {
        Log::Error("The camera parameters {} are not JSON text, so the defaults stay: {}", source, error.what());
        return;
    }
    if (!document.IsObject()) {
        Log::Error("The camera parameters {} hold no object of modes, so the defaults stay", source);
        return;
    }
    for (const auto& [name, value] : document.AsObject()) {
        if (name == "$type" || !value.IsObject()) continue;
        // This name is reserved: a config mode called "Transitions" could not be read back as a
        // mode.
        if (name == "Transitions") {
            ReadTransitions(value.AsObject(), source);
        } else {
            ReadMode(name, value.AsObject(), source);
        }
    }
    // Has to follow the loop, because the text may change the first mode too. If it sets FOV to 70
    // in "Default" and adds a mode without FOV, the new mode gets 70, while a mode that already
    // had its own FOV keeps it.
    CompleteModes();
}

void Config::ReadMode(const std::string& mode, const JsonObject& entries, std::string_view source) {
    for (const auto& [key, entry] : entries) {
        if (key == "$type") continue;
        try {
            std::unique_ptr<Param> param = ReadParam(entry);
            // The first mode is the reference for kinds, since blending two modes throws when a
            // key's kinds differ. A key the first mode lacks is accepted with any kind, and so is
            // the first entry read into an empty set.
            const Param* defaults = Params.empty() ? nullptr : Find(Params.begin()->first, key);
            if (defaults && defaults->Type() != param->Type()) {
                throw ParamContentError("its kind differs from that of \"Default\"");
            }
            // Stored only after each check has passed, so a rejected entry keeps its former value
            // and does not create its mode.
            Params[mode][key] = std::move(param);
        } catch (const ParamContentError& error) {
            Log::Error("The camera parameter \"{}\" of mode \"{}\" in {} is skipped: {}", key, mode, source,
                       error.what());
        }
    }
}

void Config::ReadTransitions(const JsonObject& entries, std::string_view source) {
    for (const auto& [mode, seconds] : entries) {
        if (mode == "$type") continue;
        try {
            // Times are stored without asking whether the mode exists in Params.
            Transitions[mode] = Save::To<float>(Save::AnyValue::FromJson(seconds));
        } catch (const std::exception& error) {
            Log::Error("The transition time of \"{}\" in {} is skipped: {}", mode, source, error.what());
        }
    }
}

// Gives each mode at least the keys of the first one. Keys found only in a later mode are not
// carried back.
void Config::CompleteModes() {
    if (Params.empty()) return;
    const Table& defaults = Params.begin()->second;
    for (auto& [mode, table] : Params) {
        for (const auto& [key, param] : defaults) {
            // The assignment makes a whole copy, so tuning one mode leaves the others alone. The
            // first mode holds all its own keys, so its table never grows while it is being
            // walked.
            if (!table.contains(key)) table[key] = param;
        }
        if (!Transitions.contains(mode)) Transitions[mode] = DefaultTransition;
    }
}

std::string Config::SerializeToText() const {
    // Every map is one of texts to values of the universal type, and so names that type as its last member.
    const std::string mapType = Save::Stored<TaggedMap>::TypeName();
    JsonObject document;
    for (const auto& [mode, table] : Params) {
        JsonObject entries;
        for (const auto& [key, param] : table) {
            const ParamList list = param->Serialize();
            entries.Append(key, MerrovanSerializier::Tagged(Save::List<Save::AnyValue>(list.begin(), list.end())));
        }
        entries.Append("$type", mapType);
        document.Append(mode, std::move(entries));
    }
    // A single mode has nothing to blend with, so no times are written; on reading, CompleteModes
    // gives DefaultTransition to a mode without one.
    if (Params.size() > 1) document.Append("Transitions", MerrovanSerializier::Tagged(Transitions));
    document.Append("$type", mapType);
    return WriteJson(document);
}

void Config::Serialize(const std::filesystem::path& path) const {
    const std::string text = SerializeToText();
    if (!text.empty()) Files::WriteAll(path, text);
}

void Config::SaveTheFile() const {
    if (!BuildKind::IsDevelopment()) return;
    const std::optional<std::filesystem::path> folder = DataFolder();
    if (!folder) {
        Log::Warning("The camera parameters {} are not written: this run keeps no files", SetName());
        return;
    }
    const std::filesystem::path path = *folder / (SetName() + ".txt");
    Log::Info("path: {}", path.string());
    Serialize(path);
}

void Config::SaveOnKey() const {
    // S also walks backwards on a desktop, so it writes only while a developer has the tuning windows open.
    const DeveloperWindows* windows = World::Find<DeveloperWindows>();
    if (windows && windows->Shown && World::Get<InputSystem>().KeyWentDown(Key::S)) SaveTheFile();
}

}  // namespace Game::Character::Config
