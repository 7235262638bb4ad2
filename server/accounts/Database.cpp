#include "server/accounts/Database.hpp"

#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.hpp"

namespace korvani::server {
namespace {

/// Another program may hold the file for a while (a backup, a shell): rather than wait, a statement fails at
/// once, and what must be stored is tried again later.
constexpr const char* Setup[] = {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"};

void bindAll(sqlite3_stmt* statement, const Database::Row& parameters) {
    int index = 0;
    for (const Database::Cell& cell : parameters) {
        if (const auto* text = std::get_if<std::string>(&cell))
            sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()),
                              SQLITE_STATIC);
        else
            sqlite3_bind_int64(statement, ++index, std::get<long long>(cell));
    }
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
            row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        else
            row.emplace_back(sqlite3_column_int64(statement, column));
    }
    return row;
}

/// SQLite gives its journals the file's own permissions, so they are private too. The file is never opened
/// here, since closing a descriptor would let go of the locks that this process holds on it.
void makePrivate(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0)
        close(descriptor);
    else
        chmod(path.c_str(), S_IRUSR | S_IWUSR);
}

/// A file that has no journal beside it holds all there is: it is read as it stands, with no locks and no
/// file made beside it. One that has a journal is read through the journal.
std::string readingAddress(const std::string& path) {
    std::string escaped;
    for (const char letter : path) {
        if (letter == '%' || letter == '?' || letter == '#')
            escaped += letter == '%' ? "%25" : letter == '?' ? "%3f" : "%23";
        else
            escaped += letter;
    }
    const bool hasJournal = access((path + "-wal").c_str(), F_OK) == 0;
    return "file:" + escaped + (hasJournal ? "?mode=ro" : "?mode=ro&immutable=1");
}

}  // namespace

Database::Database(const std::string& path, Access access) : handle_(nullptr, sqlite3_close) {
    const bool writes = access == Access::ReadWrite;
    if (!path.empty() && writes)
        makePrivate(path);
    const std::string address = path.empty() ? ":memory:" : writes ? path : readingAddress(path);
    const int flags =
        writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &handle, flags, nullptr);
    handle_.reset(handle);
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot open " + path + ": " + sqlite3_errstr(result));
    if (writes) {
        for (const char* pragma : Setup)
            run(pragma);
    }
}

void Database::setPatience(int milliseconds) {
    sqlite3_busy_timeout(handle_.get(), milliseconds);
}

std::optional<std::vector<Database::Row>> Database::run(const char* statement, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(handle_.get(), statement, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    std::vector<Row> rows;
    if (result == SQLITE_OK) {
        bindAll(prepared, parameters);
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
            rows.push_back(currentRow(prepared));
    }
    if (result == SQLITE_DONE)
        return rows;
    // Busy is no fault: its caller tries again, or refuses what it was asked.
    if (result != SQLITE_BUSY)
        engine::log::warning(std::string("database: ") + sqlite3_errmsg(handle_.get()));
    return std::nullopt;
}

bool Database::transaction(const std::function<bool()>& work) {
    if (run("BEGIN IMMEDIATE") && work() && run("COMMIT"))
        return true;
    if (!sqlite3_get_autocommit(handle_.get()))
        run("ROLLBACK");
    return false;
}

std::optional<std::string> Database::damage() {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(handle_.get(), "PRAGMA quick_check", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    if (result == SQLITE_OK)
        result = sqlite3_step(prepared);
    if (result == SQLITE_NOTADB)
        return "it is not an SQLite database";
    const auto* verdict = result == SQLITE_ROW ? sqlite3_column_text(prepared, 0) : nullptr;
    if (verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok")
        return std::nullopt;
    return std::string("it is damaged or cut short (") +
           (verdict ? reinterpret_cast<const char*>(verdict) : sqlite3_errmsg(handle_.get())) + ")";
}

}  // namespace korvani::server
