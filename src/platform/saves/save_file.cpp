/*
 * Reads a save, builds a whole one, or changes one in place. A whole file starts as a database in
 * memory, where the tables are made, and reaches the disk as a single image. OpenSave makes no
 * tables, so it needs a file that WriteSaveFile has already put there.
 */
#include "platform/saves/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "engine/base/failure.h"
#include "engine/base/files.h"

namespace {

constexpr int kBusyTimeoutMs = 250;
constexpr unsigned kOwnerOnly = 0600;

// The primary key lets REPLACE overwrite an entry of the same store and name. The rejected table
// has no such key, so there REPLACE only adds rows, and several altered values of one name can be
// kept.
constexpr const char* kSchema = R"(
    CREATE TABLE install (fingerprint TEXT NOT NULL, spare_key BLOB NOT NULL);
    CREATE TABLE entries (store TEXT, name TEXT, type TEXT, value TEXT, seal TEXT, PRIMARY KEY (store, name));
    CREATE TABLE rejected (store TEXT, name TEXT, type TEXT, value TEXT, seal TEXT);
)";

void Put(SQLite::Database& database, std::string_view table, const EntryName& name, const SaveEntry& entry) {
    // A parameter can stand for a value but not for a table, so the table's name goes into the
    // statement's text. The five values follow the column order that both tables share.
    SQLite::Statement put(database, fmt::format("REPLACE INTO {} VALUES (?, ?, ?, ?, ?)", table));
    SQLite::bind(put, name.store, name.key, entry.type, entry.text, entry.seal);
    put.exec();
}

void Erase(SQLite::Database& database, const EntryName& name) {
    SQLite::Statement erase(database, "DELETE FROM entries WHERE store = ? AND name = ?");
    SQLite::bind(erase, name.store, name.key);
    erase.exec();
}

// With no write-ahead log to replay, "immutable" lets SQLite read in a folder that is full or read-only.
std::string ReadingUri(const std::string& path) {
    // Each byte is escaped, so that a ?, # or % in the path is not read as part of the URI's
    // syntax: "a?b" becomes file:%61%3f%62.
    std::string uri = "file:";
    for (const unsigned char byte : path) {
        uri += fmt::format("%{:02x}", byte);
    }
    return std::filesystem::exists(path + "-wal") ? uri : uri + "?immutable=1";
}

std::optional<SaveContents> ReadContents(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") return std::nullopt;

    SQLite::Statement install(database, "SELECT fingerprint, spare_key FROM install");
    // Without this row nothing tells which key sealed the entries, so the file counts as damaged.
    if (!install.executeStep()) return std::nullopt;
    SaveContents contents{install.getColumn(0).getString(), install.getColumn(1).getString()};

    SQLite::Statement rows(database, "SELECT store, name, type, value, seal FROM entries");
    const auto text = [&rows](int column) { return rows.getColumn(column).getString(); };
    while (rows.executeStep()) {
        contents.entries[{text(0), text(1)}] = {text(2), text(3), text(4)};
    }
    return contents;
}

// Two faults that SQLite lets pass. It takes an empty file for a new database, and deletes the log beside it;
// and it reads a file whose write version is unknown, but will never write to it.
bool HasSoundHeader(const std::string& path) {
    constexpr size_t kWriteVersionOffset = 18;
    constexpr unsigned char kWalVersion = 2;
    const auto bytes = ReadFile(path);
    if (!bytes) throw Failure(path + " cannot be read");
    // The size is tested first, so the byte is there to read: a file of 18 bytes ends at offset 17
    // and is refused.
    return bytes->size() > kWriteVersionOffset &&
           static_cast<unsigned char>((*bytes)[kWriteVersionOffset]) <= kWalVersion;
}

// Any other code, such as SQLITE_BUSY, is thrown on by ReadSaveFile, so a save that is only locked
// for the moment is not taken for a damaged one.
bool MeansDamage(const SQLite::Exception& failure) {
    const int code = failure.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ||
           code == SQLITE_ERROR;  // the last: no such table
}

}  // namespace

std::optional<SaveContents> ReadSaveFile(const std::string& path) {
    if (!std::filesystem::exists(path) || !HasSoundHeader(path)) return std::nullopt;
    try {
        SQLite::Database database(ReadingUri(path), SQLite::OPEN_READONLY | SQLite::OPEN_URI, kBusyTimeoutMs);
        return ReadContents(database);
    } catch (const SQLite::Exception& failure) {
        if (MeansDamage(failure)) return std::nullopt;
        throw;
    }
}

void WriteSaveFile(const std::string& path, const SaveContents& contents) {
    SQLite::Database database(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(kSchema);
    SQLite::Statement install(database, "INSERT INTO install VALUES (?, ?)");
    install.bind(1, contents.fingerprint);
    // Bound as a blob with its length, since a random key may contain zero bytes. An empty key
    // becomes a blob of no length rather than NULL, which the column would refuse.
    install.bind(2, contents.spareKey.data(), static_cast<int>(contents.spareKey.size()));
    install.exec();
    for (const auto& [name, entry] : contents.entries) {
        Put(database, "entries", name, entry);
    }

    sqlite3_int64 size = 0;
    // SQLite allocates the image, so it has to be released with sqlite3_free.
    const std::unique_ptr<void, void (*)(void*)> image(
        sqlite3_serialize(database.getHandle(), "main", &size, 0), sqlite3_free);
    if (!image) throw Failure("out of memory");
    ReplaceFile(path, {static_cast<const char*>(image.get()), static_cast<size_t>(size)}, kOwnerOnly);
}

// Opened without OPEN_CREATE, so a missing save throws instead of becoming an empty database with
// no tables.
OpenSave::OpenSave(const std::string& path) : database(path, SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
    // The log is kept short: if it is lost after a crash, so is everything in it.
    database.exec("PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 32");
}

void OpenSave::Write(const SaveEntries& rejected, const SaveChanges& changes) {
    SQLite::Transaction transaction(database);
    // The order matters when a name is in both sets: the altered row is moved out first, then the
    // new value is put in. The other way round, Erase would delete the new value.
    for (const auto& [name, entry] : rejected) {
        Put(database, "rejected", name, entry);
        Erase(database, name);
    }
    for (const auto& [name, entry] : changes) {
        if (entry) {
            Put(database, "entries", name, *entry);
        } else {
            Erase(database, name);
        }
    }
    // If anything above throws, the transaction is rolled back as it goes out of scope, so the
    // caller can try again with the same sets.
    transaction.commit();
}
