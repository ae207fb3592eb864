#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Typed preferences (integers, floats and texts by key) of one folder. Changes are kept in memory until `Save`, which
/// writes them all in one transaction to a database in write-ahead mode, so a save that has returned survives the
/// program being killed at any moment after it. Nothing here throws or stops play: an unreadable store is moved
/// aside and replaced by a fresh one, and a store that cannot be written is reported once and kept in memory.
class PreferenceStore {
public:
    static constexpr std::string_view FileName = "preferences.db";

    /// Opens the store of `folder`, making the folder and the store when they are missing. Without a folder the store
    /// lives in memory only.
    explicit PreferenceStore(const std::filesystem::path& folder);
    PreferenceStore(const PreferenceStore&) = delete;
    /// Closes without saving.
    ~PreferenceStore();

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetText(std::string_view key, std::string_view value);

    // Each gives the fallback for a missing key and for a key that holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();
    std::size_t Count() const { return values.size(); }
    /// Every key, in order.
    std::vector<std::string> Keys() const;

    /// Writes the changes since the last save. False when they could not be written: they are then kept for the next
    /// save, and the first failure after a success is logged as an error. Inside a `SaveGroup` it only notes that a
    /// save is due.
    bool Save();

    /// Changes that belong together, such as a price paid and the item it bought: while a group lives, saves wait,
    /// and the end of the outermost group writes everything in one transaction, so that a program killed meanwhile
    /// leaves all of them or none.
    class SaveGroup {
    public:
        explicit SaveGroup(PreferenceStore& store) : store(store) { ++store.groups; }
        SaveGroup(const SaveGroup&) = delete;
        SaveGroup& operator=(const SaveGroup&) = delete;
        ~SaveGroup() {
            if (--store.groups == 0 && store.saveDue) store.Save();
        }

    private:
        PreferenceStore& store;
    };
    bool HasUnsavedChanges() const { return deleteAll || !changed.empty(); }
    /// The last save could not be written.
    bool IsFailing() const { return failing; }

    /// False when the store lives in memory only, because its folder or file cannot be used.
    bool IsKept() const { return database != nullptr; }
    const std::filesystem::path& FilePath() const { return filePath; }

private:
    using Value = std::variant<int, float, std::string>;
    class Database;

    void Open();
    void OpenAndLoad();
    void StartAfresh(std::string_view reason);
    void KeepInMemory(std::string_view reason);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path filePath;
    std::unique_ptr<Database> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changed;  ///< Keys set or deleted since the last save.
    bool deleteAll = false;  ///< Whether the saved keys are to be dropped before `changed` is written.
    bool failing = false;    ///< The last save failed, and that has been logged.
    int groups = 0;          ///< Save groups alive.
    bool saveDue = false;    ///< A save was asked for inside a group.
};

}  // namespace Engine
