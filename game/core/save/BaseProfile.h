#pragma once

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "game/core/save/MerrovanSerializier.h"

namespace Game {

/// The game's store of progress and settings: every value lies in the preferences under "v1_3_" and the caller's key,
/// as value text that names its type, and every change is saved at once. Main thread only.
class BaseProfile {
public:
    static constexpr std::string_view SerializationPrefix = "v1_3_";
    /// An array named N keeps its count under N + "Length" and element i under N + i.
    static constexpr std::string_view ArrayLengthInteline = "Length";

    /// A value that `GetValue` needs is absent, unreadable or null.
    class NullValueStoredExeption : public std::exception {};

    /// Values that belong together, such as a price paid and the item it bought, or an array's count and elements:
    /// the stores made while a group lives are saved together when the outermost group ends, so that a program
    /// killed in between keeps all of them or none.
    class SaveGroup {
    public:
        SaveGroup();

    private:
        Engine::PreferenceStore::SaveGroup group;
    };

    template <Save::Storable T>
    static void StoreValue(const T& value, std::string_view name) {
        WriteText(name, MerrovanSerializier::JSONSerialize(value));
    }
    static void StoreValue(std::string_view text, std::string_view name) { StoreValue(std::string(text), name); }
    static void StoreValue(const char* text, std::string_view name) { StoreValue(std::string(text), name); }

    /// The stored value; an absent, unreadable or null one, or one that does not convert to T, is replaced by the
    /// fallback, which is stored. A stored record that is no T throws `StoredTypeError`.
    template <Save::Storable T>
    static T ResolveValue(std::string_view name, const T& fallback) {
        try {
            if (std::optional<T> value = Read<T>(name)) return std::move(*value);
        } catch (const Engine::JsonError&) {
        } catch (const Save::ConversionError&) {
        }
        StoreValue(fallback, name);
        return fallback;
    }

    /// The stored value, without storing anything. An absent or unreadable value is logged and reads as the empty T
    /// (zero, false, empty text, none); a conversion that fails throws `ConversionError`, a record that is no T
    /// `StoredTypeError`.
    template <Save::Storable T>
    static T ResolveValueWitoutDefault(std::string_view name) {
        try {
            if (std::optional<T> value = Read<T>(name)) return std::move(*value);
        } catch (const Engine::JsonError&) {
            LogUnreadable(name);
        }
        return T{};
    }

    /// The stored value; throws `NullValueStoredExeption` when it is absent, unreadable or null.
    template <Save::Storable T>
    static T GetValue(std::string_view name) {
        try {
            if (std::optional<T> value = Read<T>(name)) return std::move(*value);
        } catch (const Engine::JsonError&) {
        }
        throw NullValueStoredExeption();
    }

    /// The game's own reads, which must start and play on any store: as `ResolveValue`, except that a stored value of
    /// another type, which that passes to its caller, is replaced by the fallback too, and logged with its key.
    template <Save::Storable T>
    static T LoadValue(std::string_view name, const T& fallback) {
        if (std::optional<T> value = ReadOrNone<T>(name, false)) return std::move(*value);
        StoreValue(fallback, name);
        return fallback;
    }

    /// The stored value without a default, storing nothing: none when it is absent, unreadable, null, does not convert
    /// to T or is of another type; the last is logged with its key.
    template <Save::Storable T>
    static std::optional<T> LoadValue(std::string_view name) {
        return ReadOrNone<T>(name, false);
    }

    /// The count, then each element, saved together. Elements beyond the count that a longer array left behind stay in
    /// the store.
    template <Save::Storable T>
    static void StoreArray(const std::vector<T>& values, std::string_view name) {
        const SaveGroup together;
        StoreValue(static_cast<int>(values.size()), LengthKey(name));
        for (std::size_t i = 0; i < values.size(); ++i) StoreValue(T(values[i]), ElementKey(name, i));
    }

    template <Save::Storable T>
    static void StoreLastElementOfArray(const T& value, std::string_view name) {
        const SaveGroup together;
        const int count = StoredCount(name);
        StoreValue(count + 1, LengthKey(name));
        StoreValue(value, ElementKey(name, count));
    }

    /// None for a count of 0 (also a negative or absent one, which is then stored as 0) rather than an empty array.
    /// An element that cannot be read is logged and reads as the empty T.
    template <Save::Storable T>
    static std::optional<std::vector<T>> ResolveArray(std::string_view name) {
        const int count = StoredCount(name);
        if (count == 0) return std::nullopt;
        std::vector<T> values;
        values.reserve(count);
        for (int i = 0; i < count; ++i) values.push_back(ResolveValueWitoutDefault<T>(ElementKey(name, i)));
        return values;
    }

    /// As `ResolveArray`, except that an element that does not convert to T or is of another type, which that passes
    /// to its caller, is logged with its key and reads as the empty T too.
    template <Save::Storable T>
    static std::optional<std::vector<T>> LoadArray(std::string_view name) {
        const int count = StoredCount(name);
        if (count == 0) return std::nullopt;
        std::vector<T> values;
        values.reserve(count);
        for (int i = 0; i < count; ++i) values.push_back(ReadOrNone<T>(ElementKey(name, i), true).value_or(T{}));
        return values;
    }

    /// Deletes the elements and stores a count of 0; an array whose count is 0 is left as it is.
    static void ClearArray(std::string_view name);

    /// Deletes the value, and saves that at once.
    static void ClearValue(std::string_view name);
    static bool HasKey(std::string_view name);
    /// Deletes every preference of the game, with or without the prefix.
    static void ClearProfile();
    /// The reset of a new game: progress goes, the system settings stay.
    static void ClearBaseProfileWithoutSystemSettings();
    /// As for a new game, but the player's money, gems and experience stay.
    static void ClearBaseDataAtlastLevel();

    /// 0 to 1; stored as a double.
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    /// 0 to 1.
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    /// Whether tutorial hints are off.
    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

    /// The preference key of a save-store name.
    static std::string Key(std::string_view name) { return std::string(SerializationPrefix) + std::string(name); }

private:
    /// None for a stored null. A stored primitive is converted with `To`. Throws `JsonError` for an absent or
    /// unreadable value (a failed conversion inside a record included), `ConversionError` for a stored primitive
    /// that does not convert to T and `StoredTypeError` for a stored value of another type.
    template <Save::Storable T>
    static std::optional<T> Read(std::string_view name) {
        const Engine::JsonValue json = Engine::ParseJson(ReadText(name));
        if (json.IsNull()) return std::nullopt;
        if (IsPrimitive(json)) {
            const Save::AnyValue value = Save::AnyValue::FromJson(json);
            if constexpr (Save::Convertible<T>) {
                return Save::To<T>(value);
            } else {
                throw Save::ConversionError(
                    fmt::format("A stored {} is no {}", value.TypeName(), Save::Stored<T>::TypeName()));
            }
        }
        return MerrovanSerializier::Read<T>(json);
    }

    /// `Read`, with none for a value that is absent, unreadable, does not convert to T or is of another type. A value
    /// of another type is logged with its key and why; so are the others when `logUnreadable` is set.
    template <Save::Storable T>
    static std::optional<T> ReadOrNone(std::string_view name, bool logUnreadable) {
        try {
            return Read<T>(name);
        } catch (const Engine::JsonError&) {
            if (logUnreadable) LogUnreadable(name);
        } catch (const Save::ConversionError& error) {
            if (logUnreadable) LogUnreadable(name, error.what());
        } catch (const Save::StoredTypeError& error) {
            LogUnreadable(name, error.what());
        }
        return std::nullopt;
    }

    static bool IsPrimitive(const Engine::JsonValue& json);
    static std::string ReadText(std::string_view name);
    /// Sets the preference and saves the store.
    static void WriteText(std::string_view name, const std::string& text);
    static void LogUnreadable(std::string_view name);
    static void LogUnreadable(std::string_view name, std::string_view reason);
    static std::string LengthKey(std::string_view name) { return std::string(name) + std::string(ArrayLengthInteline); }
    static std::string ElementKey(std::string_view name, std::size_t index) {
        return std::string(name) + std::to_string(index);
    }
    /// The stored count of an array, never below 0 and never above the number of preferences there are. A count of
    /// another type reads as 0 as an unreadable one does: no caller of the array can mend the store's own count.
    static int StoredCount(std::string_view name);
    static void DeleteProgress();
};

}  // namespace Game
