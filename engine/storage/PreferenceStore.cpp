/*
 * Keeps the preferences in a map in memory and mirrors them to a table in an SQLite file. Getters
 * read the map alone; setters and deletions change it and note the key, and `Save` writes the
 * noted keys in one transaction. Opening has two ways out of trouble: an unreadable file is moved
 * aside and a new one begun, while a file that cannot be reached is left alone and the store lives
 * in memory. `SqliteError` carries the result code that decides between them and is caught within
 * the store's methods.
 */
#include "engine/storage/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

/// How long a save waits for another program that holds the store, such as a second copy of the game. Saves run on
/// the main thread, so this stays short; a save that gives up is retried with the next one.
constexpr int BusyMilliseconds = 50;

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The file is there but is no store, or a damaged one, or a database whose table is not the store's (which the
    /// statements of a store report as an error of their own); anything else is a matter of access or space.
    bool IsUnreadable() const {
        // Extended codes keep the primary code in their low byte: 267, a form of `SQLITE_CORRUPT`,
        // gives 11. A store that is merely locked reports `SQLITE_BUSY` and so is not taken for a
        // damaged one.
        const int primary = code & 0xFF;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
    }

private:
    int code;
};

/// Only the characters that end or quote a path in a database address.
std::string AddressOf(const std::filesystem::path& file) {
    std::string address = "file:";
    for (const char c : file.string()) {
        // The percent sign is escaped too, or a name that holds "%41" would be read as "A".
        // "a#1.db" becomes "file:a%231.db".
        if (c == '%' || c == '?' || c == '#') {
            address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            address += c;
        }
    }
    // With `immutable`, SQLite takes no locks and makes no files beside the database, which suits
    // a folder that cannot be written to.
    return address + "?immutable=1";
}

/// A free name next to `file`, so that nothing earlier moved aside is overwritten.
std::optional<std::filesystem::path> FreeNameBeside(const std::filesystem::path& file) {
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::filesystem::path aside = file;
        // Tries ".unreadable", then ".unreadable-2" up to ".unreadable-999". A name whose
        // existence cannot be checked counts as taken.
        aside += attempt == 1 ? ".unreadable" : fmt::format(".unreadable-{}", attempt);
        std::error_code error;
        if (!std::filesystem::exists(aside, error) && !error) return aside;
    }
    return std::nullopt;
}

/// Moves the file and its write-ahead log aside, and drops its shared-memory index, which only describes that log.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    // The connection must be closed before this runs.
    const auto aside = FreeNameBeside(file);
    if (!aside) return std::nullopt;
    std::error_code error;
    std::filesystem::rename(file, *aside, error);
    // Nothing has been moved or deleted up to here, so the caller can still read the file where it
    // was.
    if (error) return std::nullopt;
    // A log left behind would be replayed into the fresh store.
    const std::filesystem::path log = file.string() + "-wal";
    std::filesystem::rename(log, aside->string() + "-wal", error);
    // Also reached when there was no log, in which case removing it does nothing.
    if (error) std::filesystem::remove(log, error);
    std::filesystem::remove(file.string() + "-shm", error);
    return aside;
}

}  // namespace

/// The database behind the store. Every failure throws `SqliteError`.
class PreferenceStore::Database {
public:
    Database(const std::filesystem::path& file, bool readOnly) {
        const int flags =
            readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const std::string name = readOnly ? AddressOf(file) : file.string();
        const int opened = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
        if (opened != SQLITE_OK) {
            // The handle can be null if SQLite had no memory for it. The text is copied because it
            // belongs to the connection, which is closed next.
            const std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened);
            // A failed open usually still leaves a handle to release, and the destructor does not
            // run for a constructor that throws.
            Close();
            throw SqliteError(opened, message);
        }
        sqlite3_extended_result_codes(connection, 1);
        sqlite3_busy_timeout(connection, BusyMilliseconds);
        // A read-only connection has no prepared statements, so it serves `Load` but not `Write`.
        if (readOnly) return;
        try {
            PrepareForWriting();
        } catch (const SqliteError&) {
            Close();
            throw;
        }
    }

    Database(const Database&) = delete;
    ~Database() { Close(); }

    // Adds rows as they are read, so a failure halfway leaves some in `values`; callers clear the
    // map in that case.
    void Load(std::map<std::string, Value, std::less<>>& values) {
        sqlite3_stmt* select = Prepare("SELECT key, kind, value FROM preference");
        try {
            int stepped;
            while ((stepped = sqlite3_step(select)) == SQLITE_ROW) ReadRow(select, values);
            // Checked before the statement is finalised, while the connection still holds the
            // message for this error.
            Check(stepped == SQLITE_DONE ? SQLITE_OK : stepped);
        } catch (...) {
            sqlite3_finalize(select);
            throw;
        }
        sqlite3_finalize(select);
    }

    void Write(const std::map<std::string, Value, std::less<>>& values, const std::set<std::string, std::less<>>& keys,
               bool dropAll) {
        // Takes the write lock at once, so a store that stays busy fails here, before any change
        // and with nothing to roll back.
        Execute("BEGIN IMMEDIATE");
        try {
            // Runs before the keys are written, so values set after a `DeleteAll` survive it.
            if (dropAll) Step(removeAll);
            for (const std::string& key : keys) {
                const auto value = values.find(key);
                // A noted key that is missing from the map was deleted since the last save.
                if (value == values.end()) {
                    Bind(remove, key);
                    Step(remove);
                } else {
                    Bind(upsert, key, value->second);
                    Step(upsert);
                }
            }
            Execute("COMMIT");
        } catch (const SqliteError&) {
            // A failed statement or commit can leave the transaction open, which would make the
            // next BEGIN fail. The result is ignored so that the first error is the one reported.
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void PrepareForWriting() {
        Execute("PRAGMA journal_mode=WAL");
        // A commit reaches the operating system before it returns, which is what survives a killed program.
        Execute("PRAGMA synchronous=NORMAL");
        // `value` has no declared type, so integers, floats and text are stored as they were
        // bound. An existing table of that name is left as it is; if its columns differ, preparing
        // the statements below fails with `SQLITE_ERROR`.
        Execute("CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        upsert = Prepare("INSERT OR REPLACE INTO preference (key, kind, value) VALUES (?1, ?2, ?3)");
        remove = Prepare("DELETE FROM preference WHERE key = ?1");
        removeAll = Prepare("DELETE FROM preference");
    }

    static void ReadRow(sqlite3_stmt* row, std::map<std::string, Value, std::less<>>& values) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        // The length comes from SQLite and not from a terminator, so zero bytes inside a key are
        // kept.
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(row, 0));
        // The kinds are the variant indexes that `Bind` writes. Reordering the types in `Value`
        // would misread existing stores.
        switch (sqlite3_column_int(row, 1)) {
            case 0: values[std::move(key)] = sqlite3_column_int(row, 2); break;
            case 1: values[std::move(key)] = FloatIn(row); break;
            case 2: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
                values[std::move(key)] = std::string(text ? text : "", sqlite3_column_bytes(row, 2));
                break;
            }
            // The row stays in the table until its key is written or everything is deleted.
            default: break;  // A kind that a later version may add.
        }
    }

    /// The database keeps not-a-number as null.
    static float FloatIn(sqlite3_stmt* row) {
        // Without this test the null would be read as 0.
        if (sqlite3_column_type(row, 2) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        return static_cast<float>(sqlite3_column_double(row, 2));
    }

    void Bind(sqlite3_stmt* statement, const std::string& key) {
        // `SQLITE_STATIC` makes no copy, so the key must stay alive and unchanged until `Step` has
        // run.
        Check(sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
    }

    void Bind(sqlite3_stmt* statement, const std::string& key, const Value& value) {
        Bind(statement, key);
        Check(sqlite3_bind_int(statement, 2, static_cast<int>(value.index())));
        if (const int* integer = std::get_if<int>(&value)) {
            Check(sqlite3_bind_int(statement, 3, *integer));
        } else if (const float* number = std::get_if<float>(&value)) {
            // Widening to double is exact, so narrowing on load gives back the same float.
            Check(sqlite3_bind_double(statement, 3, *number));
        } else {
            const std::string& text = std::get<std::string>(value);
            Check(sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
        }
    }

    void Step(sqlite3_stmt* statement) {
        const int stepped = sqlite3_step(statement);
        // Reset and cleared before the check, so the statement can be used again after a failure
        // and keeps no pointers into the caller's strings.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        Check(stepped == SQLITE_DONE ? SQLITE_OK : stepped);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr)); }

    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        return statement;
    }

    void Check(int code) const {
        // The message describes the connection's latest call, so check a result before making
        // another.
        if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(connection));
    }

    void Close() {
        // Finalising null does nothing, which covers a read-only connection and one whose
        // preparation stopped halfway. Runs once per object: from the destructor, or from a
        // constructor that throws.
        for (sqlite3_stmt* statement : {upsert, remove, removeAll}) sqlite3_finalize(statement);
        sqlite3_close_v2(connection);
        connection = nullptr;
    }

    sqlite3* connection = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
};

PreferenceStore::PreferenceStore(const std::filesystem::path& folder) : filePath(folder / FileName) {
    Open();
}

// Defined here because `Database` is complete only in this file. It does not save, so unsaved
// changes are lost.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open() {
    // A bare file name would land wherever the program happened to start.
    if (filePath.parent_path().empty()) {
        Log::Error("No data folder was given, so the preferences last until the program ends.");
        failing = true;
        return;
    }
    std::error_code folderError;
    std::filesystem::create_directories(filePath.parent_path(), folderError);
    if (folderError) return KeepInMemory(folderError.message());
    try {
        OpenAndLoad();
        return;
    } catch (const SqliteError& error) {
        // Only a file that is damaged or no store is moved; trouble with access, locks or space
        // leaves it in place.
        if (!error.IsUnreadable()) return KeepInMemory(error.what());
        // Drops rows that were read before the damage was met.
        values.clear();
        StartAfresh(error.what());
    }
}

void PreferenceStore::OpenAndLoad() {
    database = std::make_unique<Database>(filePath, false);
    database->Load(values);
}

void PreferenceStore::StartAfresh(std::string_view reason) {
    // If loading failed, the connection is still open and must let go of the files before they are
    // renamed.
    database.reset();
    const auto aside = MoveAside(filePath);
    if (!aside) {
        return KeepInMemory(fmt::format("{}, and the file could not be moved aside", reason));
    }
    Log::Error("The preferences in {} could not be read ({}). They were moved to {}, and the game starts afresh.",
               filePath.string(), reason, aside->string());
    try {
        // Tried once more only: any failure here, even an unreadable file, ends in memory.
        OpenAndLoad();
    } catch (const SqliteError& error) {
        KeepInMemory(error.what());
    }
}

void PreferenceStore::KeepInMemory(std::string_view reason) {
    database.reset();
    Log::Error("The preferences cannot be kept in {} ({}). Play goes on, and changes last until the program ends.",
               filePath.string(), reason);
    failing = true;
    // What is there may still be readable, so that the player keeps the settings of earlier runs.
    try {
        // The temporary connection closes with this statement. `database` stays empty, so `Save`
        // returns false once there are changes.
        Database(filePath, true).Load(values);
    } catch (const SqliteError&) {
        values.clear();
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto existing = values.find(key);
    if (existing == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        existing->second = std::move(value);
    }
    // Noted even if the value is the same as before, so the next save writes it again.
    changed.emplace(key);
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto existing = values.find(key);
    // A value of another kind counts as absent: after `SetInt("volume", 3)`, `GetFloat` returns
    // its fallback and not 3.0.
    return existing == values.end() ? nullptr : std::get_if<T>(&existing->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

bool PreferenceStore::Has(std::string_view key) const {
    return values.contains(key);
}

void PreferenceStore::Delete(std::string_view key) {
    const auto existing = values.find(key);
    if (existing == values.end()) return;
    values.erase(existing);
    // The key stays noted without a value, which tells `Write` to remove its row.
    changed.emplace(key);
}

void PreferenceStore::DeleteAll() {
    values.clear();
    // Earlier changes no longer matter once the table is to be emptied. Setting "a", deleting all
    // and setting "b" makes the next save empty the table and write "b" alone.
    changed.clear();
    deleteAll = true;
}

bool PreferenceStore::Save() {
    if (groups > 0) {
        // Inside a group the save is only marked as due, so true here does not mean that anything
        // was written.
        saveDue = true;
        return true;
    }
    saveDue = false;
    if (!HasUnsavedChanges()) return true;
    if (!database) return false;
    try {
        database->Write(values, changed, deleteAll);
    } catch (const SqliteError& error) {
        // Only the first of a run of failures is logged; a successful save clears the flag, so a
        // later failure is reported again.
        if (!failing) {
            Log::Error("The preferences could not be saved to {} ({}). Play goes on, and the next save tries again.",
                       filePath.string(), error.what());
        }
        failing = true;
        return false;
    }
    // Cleared only after the commit, so a failed save keeps its keys for the next try.
    changed.clear();
    deleteAll = false;
    failing = false;
    return true;
}

}  // namespace Engine
