#pragma once

#include <map>
#include <string>
#include <vector>

/// Makes a family of pictures from one text and a table. Faults throw std::invalid_argument.
namespace packer {

/// The cells of one member of a family, by column name.
using Row = std::map<std::string, std::string>;

/// Reads lines of cells parted by '|'. The first line names the columns.
std::vector<Row> parseTable(const std::string& text);

/// One column, from "0..11" or from words parted by blanks.
std::vector<Row> parseColumn(const std::string& name, const std::string& values);

/// Every row of `left` joined with every row of `right`.
std::vector<Row> combine(const std::vector<Row>& left, const std::vector<Row>& right);

/// Replaces each "{column}" with its cell. "{column+6}" computes first, as do '-', '*' and '/'.
std::string fill(const std::string& text, const Row& row);

}  // namespace packer
