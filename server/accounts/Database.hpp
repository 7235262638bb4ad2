#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace korvani::server {

/// An SQLite file. A statement is always one of our own texts; values reach it only as bound parameters.
class Database {
public:
    using Cell = std::variant<long long, std::string>;
    using Row = std::vector<Cell>;

    enum class Access { ReadWrite, ReadOnly };

    /// An empty path gives a database in memory. For writing, a missing file is created, and a file is made
    /// the owner's alone; for reading, nothing of the file changes, and no file is made beside it. Throws
    /// when the file cannot be opened.
    explicit Database(const std::string& path, Access access = Access::ReadWrite);

    /// How long a statement waits for another program to let go of the file. Nothing waits by default.
    void setPatience(int milliseconds);

    /// The rows of the result; nothing when the statement fails, which the log tells unless the file was
    /// busy.
    std::optional<std::vector<Row>> run(const char* statement, const Row& parameters = {});

    /// Keeps all that `work` wrote when it returns true, and none of it otherwise.
    bool transaction(const std::function<bool()>& work);

    /// Why the file is no whole SQLite database, when it is not. Reads every page.
    std::optional<std::string> damage();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace korvani::server
