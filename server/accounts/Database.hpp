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

    /// An empty path gives a database in memory. Throws when the file cannot be opened.
    explicit Database(const std::string& path);

    /// The rows of the result; nothing, and a warning in the log, when the statement fails.
    std::optional<std::vector<Row>> run(const char* statement, const Row& parameters = {});

    /// Keeps all that `work` wrote when it returns true, and none of it otherwise.
    bool transaction(const std::function<bool()>& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace korvani::server
