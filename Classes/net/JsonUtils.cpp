/*
 * Reads and writes JSON with RapidJSON. A `Document` parses its text once into a tree; the getters
 * then look up a top-level member by key and convert it or turn it back into JSON text. Text that
 * fails to parse leaves a null tree, in which no key is found, so the getters return empty
 * results. All JSON text produced here passes through `toAscii`.
 */
#include "Classes/net/JsonUtils.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Classes/zk/ToString.hpp"
#include "engine/base/Limits.hpp"
#include "engine/base/Text.hpp"

namespace korvani::JsonUtils {
namespace {

using Json = rapidjson::Value;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

template <class Number>
std::optional<Number> readNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up: read as an integer, "1.5" stops at the dot and gives
    // nothing, which sends `RawNumber` on to the next type.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

/// Hides the two steps of the library's tree builder that hostile text can break: unbounded nesting
/// overflows the stack, and an extreme exponent overflows the arithmetic of its number reader.
struct Document::Tree : rapidjson::Document {
    using Base = rapidjson::Document;

    // A handler that returns false stops the reader, so text nested deeper than `JsonDepth` fails
    // as a whole. Siblings do not add up, since `leave` counts back.
    bool StartObject() { return enter() && Base::StartObject(); }
    bool StartArray() { return enter() && Base::StartArray(); }
    bool EndObject(rapidjson::SizeType members) { return leave() && Base::EndObject(members); }
    bool EndArray(rapidjson::SizeType elements) { return leave() && Base::EndArray(elements); }

    // Tries the exact types first: 7 is stored as a signed integer, 18446744073709551615 as an
    // unsigned one, and 1.5 as a double. A number too large for a double, such as 1e999, fails the
    // document.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
        const std::string_view text(digits, length);
        if (const auto whole = readNumber<std::int64_t>(text))
            return Int64(*whole);
        if (const auto large = readNumber<std::uint64_t>(text))
            return Uint64(*large);
        const auto real = readNumber<double>(text);
        return real && Double(*real);
    }

    bool enter() { return ++depth <= engine::limits::JsonDepth; }
    bool leave() { return --depth >= 0; }

    int depth = 0;
};

namespace {

std::string_view textOf(const Json& string) {
    return {string.GetString(), string.GetStringLength()};
}

const Json* find(const Document& document, std::string_view key) {
    if (!document.isObject())
        return nullptr;
    // The first member wins when a key repeats.
    for (const auto& member : document.tree().GetObject()) {
        if (textOf(member.name) == key)
            return &member.value;
    }
    return nullptr;
}

/// Takes one character off `text`. A byte that begins none counts as the replacement character.
unsigned takeCharacter(std::string_view& text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    unsigned character = 0;
    // Past its end the stream gives zeros, which continue no character, so a sequence cut short is
    // invalid. Only one byte is then dropped, and decoding resumes at the next.
    const bool valid = rapidjson::UTF8<>::Decode(stream, &character);
    text.remove_prefix(valid ? stream.Tell() : 1);
    return valid ? character : 0xFFFD;
}

// The writer has already escaped quotes and control characters, so ASCII is copied as it is.
// U+00E9 becomes one escape, 00E9; U+1F600 becomes the pair D83D and DE00, from 0xD7C0 + 0x7D and
// 0xDC00 + 0x200.
std::string toAscii(const rapidjson::StringBuffer& buffer) {
    std::string ascii;
    for (std::string_view rest(buffer.GetString(), buffer.GetSize()); !rest.empty();) {
        const unsigned character = takeCharacter(rest);
        if (character < 0x80)
            ascii += static_cast<char>(character);
        else if (character < 0x10000)
            ascii += engine::format("\\u%04X", character);
        else  // A surrogate pair.
            ascii +=
                engine::format("\\u%04X\\u%04X", 0xD7C0 + (character >> 10), 0xDC00 + (character & 0x3FF));
    }
    return ascii;
}

std::string toText(const Json& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    value.Accept(writer);
    return toAscii(buffer);
}

struct ValueWriter {
    void operator()(std::monostate) { writer.Null(); }
    void operator()(bool flag) { writer.Bool(flag); }
    void operator()(long long number) { writer.Int64(number); }
    // JSON has no infinity or NaN, so both become null.
    void operator()(double number) { std::isfinite(number) ? writer.Double(number) : writer.Null(); }
    void operator()(const std::string& text) { writer.String(text.data(), text.size()); }

    void operator()(const engine::ValueVector& elements) {
        writer.StartArray();
        for (const engine::Value& element : elements)
            std::visit(*this, element.content());
        writer.EndArray();
    }

    template <class Name>
    void operator()(const std::map<Name, engine::Value>& members) {
        writeObject(members);
    }

    void writeObject(const auto& members) {
        writer.StartObject();
        for (const auto& [name, value] : members) {
            (*this)(zk::toString(name));
            std::visit(*this, value.content());
        }
        writer.EndObject();
    }

    Writer& writer;
};

// Converting a double outside the range of an integer type is undefined, so it is clamped first:
// 3e10 as an `int` gives 2147483647, -1.0 as an `unsigned` gives 0. The upper test is `>=` since
// the largest 64-bit integers round up when made doubles.
template <class T>
T saturate(double number) {
    using Range = std::numeric_limits<T>;
    if (number <= static_cast<double>(Range::lowest()))
        return Range::lowest();
    return number >= static_cast<double>(Range::max()) ? Range::max() : static_cast<T>(number);
}

template <class T>
std::optional<T> convert(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.IsString() ? std::optional<T>(value.GetString()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.IsBool() ? std::optional(value.GetBool()) : std::nullopt;
    } else {
        // Numbers accept a bool, as 1 or 0, but the string "5" is no number.
        if (value.IsBool())
            return static_cast<T>(value.GetBool());
        if (value.IsInt64())
            return static_cast<T>(value.GetInt64());
        if (value.IsUint64())
            return static_cast<T>(value.GetUint64());
        return value.IsDouble() ? std::optional(saturate<T>(value.GetDouble())) : std::nullopt;
    }
}

// Accepts the null that `find` gives for a missing key, so callers can loop without a check.
std::span<const Json> elementsOf(const Json* array) {
    if (!array || !array->IsArray())
        return {};
    return {array->Begin(), array->End()};
}

std::vector<int> intsOf(const Json* array) {
    std::vector<int> ints;
    for (const Json& element : elementsOf(array)) {
        // Other elements are dropped, not replaced, so later ones move up: [1, "a", 2.0, 3] gives
        // 1 and 3.
        if (element.IsInt() && ints.size() < engine::limits::ShortListEntries)
            ints.push_back(element.GetInt());
    }
    return ints;
}

engine::Value toValue(const Json& value) {
    if (value.IsBool())
        return value.GetBool();
    if (value.IsInt())
        return value.GetInt();
    // Integers too wide for an `int`, such as 5000000000, arrive here and become doubles.
    if (value.IsNumber())
        return value.GetDouble();
    if (value.IsString())
        return value.GetString();
    // Null and arrays also end here and give an empty map.
    engine::ValueMap members;
    if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            members[member.name.GetString()] = toValue(member.value);
    }
    return members;
}

}  // namespace

Document::Document(const std::string& json) : tree_(std::make_unique<Tree>()) {
    // The handlers of `Tree` hide those of its base and are not virtual, so the reader gets
    // `*tree_` instead of the base reference that `Populate` passes. The flag sends numbers to
    // `RawNumber` as text.
    auto read = [&](rapidjson::Document&) {
        rapidjson::StringStream text(json.c_str());
        return !rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(text, *tree_).IsError();
    };
    tree_->Populate(read);
}

// Defined here because the owning pointer needs `Tree` complete to destroy it.
Document::~Document() = default;

bool Document::isObject() const {
    return tree_->IsObject();
}

std::string parseFormat(const engine::ValueMap& params) {
    return parseOrderedFormat({params.begin(), params.end()});
}

std::string parseOrderedFormat(const std::vector<std::pair<std::string, engine::Value>>& members) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    ValueWriter{writer}.writeObject(members);
    return toAscii(buffer);
}

template <class T>
bool parseToVar(Aliases keys, const Document& document, T& out) {
    // For a number, the first key present decides, even when its value does not convert. For a
    // bool or a string, such a member is passed over: with keys a and b, {"a": 1, "b": "x"} read
    // as a string gives x. `out` changes only on success.
    constexpr bool SkipsOtherKinds = std::is_same_v<T, bool> || std::is_same_v<T, std::string>;
    for (const std::string_view key : keys) {
        const Json* member = find(document, key);
        if (!member)
            continue;
        if (const auto value = convert<T>(*member)) {
            out = *value;
            return true;
        }
        if (!SkipsOtherKinds)
            break;
    }
    return false;
}

// The template's body is visible only here, so a type needs a line below to link elsewhere.
template bool parseToVar(Aliases, const Document&, bool&);
template bool parseToVar(Aliases, const Document&, int&);
template bool parseToVar(Aliases, const Document&, unsigned&);
template bool parseToVar(Aliases, const Document&, long long&);
template bool parseToVar(Aliases, const Document&, unsigned long long&);
template bool parseToVar(Aliases, const Document&, float&);
template bool parseToVar(Aliases, const Document&, double&);
template bool parseToVar(Aliases, const Document&, std::string&);

std::string getJsonFromJsonByName(const std::string& json, const std::string& key) {
    return getJsonFromJsonByName(Document(json), key);
}

std::string getJsonFromJsonByName(const Document& document, const std::string& key) {
    const Json* member = find(document, key);
    // A string keeps its quotes in the result.
    return member && !member->IsNull() ? toText(*member) : "";
}

std::vector<std::string> getChildJsonFromJsonByName(const std::string& json, const std::string& key) {
    // The elements point into the tree, so the document has to outlive the loop.
    const Document document(json);
    std::vector<std::string> children;
    for (const Json& element : elementsOf(find(document, key)))
        children.push_back(toText(element));
    return children;
}

std::map<std::string, std::string> getMapChildJsonFromJsonByName(const std::string& json,
                                                                 const std::string& key) {
    const Document document(json);
    const Json* object = find(document, key);
    if (!object || !object->IsObject())
        return {};
    std::map<std::string, std::string> children;
    // When a name repeats, the last member wins, unlike in `find`.
    for (const auto& member : object->GetObject())
        children[member.name.GetString()] = toText(member.value);
    return children;
}

std::vector<int> getListIndexFromJsonByName(const std::string& json, const std::string& key) {
    return getListIndexFromJsonByName(Document(json), key);
}

std::vector<int> getListIndexFromJsonByName(const Document& document, const std::string& key) {
    return intsOf(find(document, key));
}

std::vector<std::vector<int>> getListOfListIndexFromJsonByName(const std::string& json,
                                                               const std::string& key) {
    return getListOfListIndexFromJsonByName(Document(json), key);
}

std::vector<std::vector<int>> getListOfListIndexFromJsonByName(const Document& document,
                                                               const std::string& key) {
    std::vector<std::vector<int>> lists;
    for (const Json& element : elementsOf(find(document, key))) {
        // [[1, 2], 7, []] gives two lists, the second empty.
        if (element.IsArray())
            lists.push_back(intsOf(&element));
    }
    return lists;
}

engine::Value parseFromJson(const std::string& json) {
    const Document document(json);
    return document.isObject() ? toValue(document.tree()) : engine::ValueMap();
}

}  // namespace korvani::JsonUtils
