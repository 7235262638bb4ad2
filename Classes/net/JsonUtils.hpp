#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.hpp"

/// Reads and writes the JSON of the protocol. Nothing throws: a text that is malformed or nested too
/// deeply, like one whose root is no object, simply has no members. All that is written is ASCII, because
/// the frame codec carries nothing else.
namespace korvani::JsonUtils {

/// The names that one member may go by, in the order they are tried.
using Aliases = std::initializer_list<std::string_view>;

/// A text parsed once for several reads.
class Document {
public:
    explicit Document(const std::string& json);
    ~Document();

    /// False when the text does not parse or its root is something else.
    bool isObject() const;

    struct Tree;
    const Tree& tree() const { return *tree_; }

private:
    std::unique_ptr<Tree> tree_;
};

/// One compact JSON object.
std::string parseFormat(const engine::ValueMap& params);

/// The same, with the members in the order given.
std::string parseOrderedFormat(const std::vector<std::pair<std::string, engine::Value>>& members);

/// Reads a member of the root into `out` and says whether it did. A bool or a std::string comes from the
/// first alias that is of that kind. A number (int, unsigned, long long, unsigned long long, float, double)
/// comes from the first alias that is present, if that is a number or a boolean: whole numbers keep their
/// low bits, and fractions are cut toward zero and held within the range of `T`.
template <class T>
bool parseToVar(Aliases keys, const Document& document, T& out);

template <class T>
void parseJsonToVar(const std::string& json, const std::string& key, T& out) {
    parseToVar({key}, Document(json), out);
}

/// The JSON text of a member; empty when it is absent or null.
std::string getJsonFromJsonByName(const std::string& json, const std::string& key);

/// The JSON text of each element of an array member.
std::vector<std::string> getChildJsonFromJsonByName(const std::string& json, const std::string& key);

/// The JSON text of each member of an object member.
std::map<std::string, std::string> getMapChildJsonFromJsonByName(const std::string& json,
                                                                 const std::string& key);

/// Those elements of an array member that are ints. They are cards or seats, so a flood is cut short.
std::vector<int> getListIndexFromJsonByName(const std::string& json, const std::string& key);

/// The same for each element of an array member that is itself an array.
std::vector<std::vector<int>> getListOfListIndexFromJsonByName(const std::string& json,
                                                               const std::string& key);

/// Three of the above, for a text that is parsed already.
std::string getJsonFromJsonByName(const Document& document, const std::string& key);
std::vector<int> getListIndexFromJsonByName(const Document& document, const std::string& key);
std::vector<std::vector<int>> getListOfListIndexFromJsonByName(const Document& document,
                                                               const std::string& key);

/// The root object as a map. Numbers that are no ints become doubles; arrays and nulls become empty maps.
engine::Value parseFromJson(const std::string& json);

}  // namespace korvani::JsonUtils
