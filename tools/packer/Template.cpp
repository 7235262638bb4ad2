/*
 * Multiplies one text into many by way of rows of named cells. Tables and column shorthands both
 * pass through the same parser, rows from several tables are joined into every pairing, and each
 * row then fills the placeholders of a text. Cells stay strings throughout and become numbers only
 * where a placeholder computes.
 */
#include "tools/packer/Template.hpp"

#include <regex>
#include <sstream>
#include <stdexcept>

namespace packer {
namespace {

// Dropping '\r' lets files with Windows line ends give the same cells. Text of nothing but blanks
// becomes empty.
std::string trimmed(const std::string& text) {
    constexpr const char* Blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    // The extra '|' saves an empty last cell: "a|" becomes "a||" and yields "a" and "", where
    // getline alone would stop after "a".
    std::istringstream stream(line + '|');
    for (std::string cell; std::getline(stream, cell, '|');)
        cells.push_back(trimmed(cell));
    return cells;
}

double toNumber(const std::string& text) {
    std::istringstream stream(text);
    double number = 0;
    // The number must reach the end of the text, so "3px" is refused, and so is "3" with a blank
    // after it.
    if (!(stream >> number) || !stream.eof())
        throw std::invalid_argument('"' + text + "\" is not a number");
    return number;
}

// Default stream formatting drops needless zeros and keeps six significant digits: 6 / 2 gives "3"
// and 1 / 3 gives "0.333333". Division is the default case because fill's pattern admits only four
// operators.
std::string compute(double left, char operation, double right) {
    std::ostringstream result;
    switch (operation) {
        case '+': result << left + right; break;
        case '-': result << left - right; break;
        case '*': result << left * right; break;
        default: result << left / right; break;
    }
    return result.str();
}

}  // namespace

std::vector<Row> parseTable(const std::string& text) {
    std::vector<std::string> columns;
    std::vector<Row> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (trimmed(line).empty())
            continue;
        const std::vector<std::string> cells = splitCells(line);
        // The first line that is not blank names the columns, and every later one must have as
        // many cells, though these may be empty.
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size())
            throw std::invalid_argument("the row \"" + trimmed(line) + "\" needs one cell for each column");
        Row& row = rows.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i)
            row[columns[i]] = cells[i];
    }
    if (rows.empty())
        throw std::invalid_argument("a table needs a line of column names and at least one row");
    return rows;
}

std::vector<Row> parseColumn(const std::string& name, const std::string& values) {
    static const std::regex Range(R"((\d+)\.\.(\d+))");
    std::string table = name + '\n';
    if (std::smatch range; std::regex_match(values, range, Range)) {
        for (int number = std::stoi(range[1]); number <= std::stoi(range[2]); ++number)
            table += std::to_string(number) + '\n';
        return parseTable(table);
    }
    std::istringstream words(values);
    for (std::string word; words >> word;)
        table += word + '\n';
    return parseTable(table);
}

std::vector<Row> combine(const std::vector<Row>& left, const std::vector<Row>& right) {
    std::vector<Row> rows;
    for (const Row& first : left) {
        // insert leaves existing keys alone, so the left cell wins when both rows have the column.
        // Two rows joined with three give six, the right side changing fastest.
        for (const Row& second : right)
            rows.emplace_back(first).insert(second.begin(), second.end());
    }
    return rows;
}

// With n = 3, "{n+6}" becomes "9" and "{n*-1}" becomes "-3". Braces that do not fit the pattern,
// as in a style rule with a colon, stay as they are. The search goes on behind each match in the
// source text, so placeholders inside a cell are not expanded.
std::string fill(const std::string& text, const Row& row) {
    static const std::regex Placeholder(R"(\{(\w+)(?:([-+*/])([-\d.]+))?\})");
    std::string filled;
    auto rest = text.begin();
    for (std::smatch found; std::regex_search(rest, text.end(), found, Placeholder); rest = found[0].second) {
        const auto cell = row.find(found[1]);
        if (cell == row.end())
            throw std::invalid_argument("there is no column for " + found.str());
        filled += found.prefix();
        filled += found[2].matched ? compute(toNumber(cell->second), *found[2].first, toNumber(found[3]))
                                   : cell->second;
    }
    return filled.append(rest, text.end());
}

}  // namespace packer
