/*
 * Pins down how JSON is written and read. The writer turns values into ASCII text; the readers
 * either convert one member to a requested type, trying several names for it, or cut members out
 * as text, lists and maps. Each reader starts from the whole text, so one malformed spot anywhere
 * leaves it without members, even those that come before the fault.
 */
#include <cmath>
#include <limits>
#include <optional>

#include <gmock/gmock.h>

#include "Classes/net/JsonUtils.hpp"
#include "engine/base/Limits.hpp"

namespace korvani::JsonUtils {
namespace {

using engine::Value;
using engine::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Gives nullopt when parseToVar reports failure, so that a value which was not read cannot pass
// for a zero that was.
template <class T>
std::optional<T> read(const std::string& json, Aliases keys) {
    T value{};
    return parseToVar(keys, Document(json), value) ? std::optional(value) : std::nullopt;
}

template <class T>
std::optional<T> readAs(const std::string& value) {
    return read<T>(R"({"a":)" + value + "}", {"a"});
}

TEST(JsonUtils, WritesEveryKindOfValue) {
    // An unsigned char is written as a number, not as a character. JSON has no NaN, so it becomes
    // null, and integer keys become quoted names.
    const std::pair<Value, std::string> cases[] = {
        {{}, "null"},
        {static_cast<unsigned char>(200), "200"},
        {-5'000'000'000LL, "-5000000000"},
        {0.5f, "0.5"},
        {std::nan(""), "null"},
        {true, "true"},
        {"say \"hi\"\n", R"("say \"hi\"\n")"},
        {std::vector{3, 1}, "[3,1]"},
        {ValueMap{{"b", ""}}, R"({"b":""})"},
        {engine::ValueIntMap{{-1, 1}, {2, false}}, R"({"-1":1,"2":false})"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(parseFormat({{"a", value}}), R"({"a":)" + text + "}");
}

TEST(JsonUtils, WritesOnlyAsciiEvenForBrokenUtf8) {
    EXPECT_EQ(parseFormat({{"é", "Mậu😀"}}), R"({"\u00E9":"M\u1EADu\uD83D\uDE00"})");
    EXPECT_EQ(parseFormat({{"a", "cut\xF0"}}), R"({"a":"cut\uFFFD"})");
    EXPECT_EQ(getJsonFromJsonByName(R"({"a":"Mậu"})", "a"), R"("M\u1EADu")");
}

TEST(JsonUtils, NumbersConvertToTheTypeAskedFor) {
    constexpr int Max = std::numeric_limits<int>::max();
    // Integers that are too wide keep their low 32 bits: 4294967298 is 2^32 + 2 and gives 2.
    // Numbers with a fraction or an exponent lose their fraction towards zero and stop at the
    // limits of int. Null and quoted digits are no numbers.
    const std::pair<const char*, std::optional<int>> ints[] = {
        {"true", 1},
        {"3.9", 3},
        {"-3.9", -3},
        {"-12", -12},
        {"2e2", 200},
        {"4294967298", 2},
        {"18446744073709551615", -1},
        {"1e30", Max},
        {"-1e30", -Max - 1},
        {"null", {}},
        {"\"3\"", {}},
    };
    for (const auto& [text, expected] : ints)
        EXPECT_EQ(readAs<int>(text), expected) << text;

    // This is 2^53 + 1, which a double cannot hold, so the value must not pass through one.
    EXPECT_EQ(readAs<long long>("9007199254740993"), 9007199254740993);
    EXPECT_EQ(readAs<long long>("4294967295"), 4294967295);
    EXPECT_EQ(readAs<long long>("1e19"), std::numeric_limits<long long>::max());
    // Truncation would give -3, which is below the range of unsigned and stops at 0.
    EXPECT_EQ(readAs<unsigned>("-3.9"), 0u);
    EXPECT_EQ(readAs<float>("1e300"), std::numeric_limits<float>::max());
    EXPECT_EQ(readAs<double>("-0.25"), -0.25);
}

TEST(JsonUtils, ANumberStopsAtTheFirstAliasPresentWhileTextsAndFlagsLookFurther) {
    const std::string json = R"({"text":"a\u0000b","number":5,"flag":true})";

    EXPECT_EQ(read<int>(json, {"absent", "number", "flag"}), 5);
    // The first name is present but holds a text, and the search ends there; the two calls below
    // step over a member of the wrong type.
    EXPECT_EQ(read<int>(json, {"text", "number"}), std::nullopt);
    EXPECT_EQ(read<bool>(json, {"number", "flag"}), true);
    // The text is cut at its zero character.
    EXPECT_EQ(read<std::string>(json, {"number", "text"}), "a");
}

TEST(JsonUtils, CutsMembersOutOfAText) {
    const std::string json = R"({"null":null, "mixed":[1, "x", 3.0, 4, 4294967295],
                                 "lists":[[1, 2], 5, []], "object":{"b":1, "a":{"c": []}, "b":2}})";

    EXPECT_EQ(getJsonFromJsonByName(json, "lists"), "[[1,2],5,[]]");
    EXPECT_EQ(getJsonFromJsonByName(json, "null"), "");
    // Elements keep their spelling, so 3.0 does not turn into 3.
    EXPECT_THAT(getChildJsonFromJsonByName(json, "mixed"),
                ElementsAre("1", "\"x\"", "3.0", "4", "4294967295"));
    // The last of two equal names wins, and the map is sorted by name.
    EXPECT_THAT(getMapChildJsonFromJsonByName(json, "object"),
                ElementsAre(Pair("a", R"({"c":[]})"), Pair("b", "2")));
    // Left out are the text, the 3.0 because it is not written as an integer, and 4294967295
    // because it does not fit an int.
    EXPECT_THAT(getListIndexFromJsonByName(json, "mixed"), ElementsAre(1, 4));
    EXPECT_THAT(getListOfListIndexFromJsonByName(json, "lists"), ElementsAre(ElementsAre(1, 2), IsEmpty()));
    EXPECT_THAT(getChildJsonFromJsonByName(json, "object"), IsEmpty());
    EXPECT_THAT(getMapChildJsonFromJsonByName(json, "lists"), IsEmpty());
}

TEST(JsonUtils, TurnsAnObjectIntoAMap) {
    const Value parsed = parseFromJson(R"({"int":1,"big":4294967296,"list":[1],"in":{"s":"x","b":true}})");

    // 2^32 does not fit an int and becomes a double. A list has no counterpart here and turns into
    // an empty map.
    EXPECT_EQ(parsed, Value(ValueMap{{"int", 1},
                                     {"big", 4294967296.0},
                                     {"list", ValueMap()},
                                     {"in", ValueMap{{"s", "x"}, {"b", true}}}}));
}

std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonUtils, AMalformedOrHostileTextHasNoMembers) {
    const std::string start = R"({"a":1,"b":)";
    // Besides broken syntax and roots that are no object, the list has a million open brackets,
    // nesting one level too deep, an exponent that its decimals push below the smallest 32-bit
    // int, and a number above the largest double, about 1.8e308.
    const std::string texts[] = {
        "",
        "[1]",
        "7",
        start,
        start + "2} trailing",
        start + std::string(1 << 20, '['),
        start + nested(engine::limits::JsonDepth) + "}",
        start + "0.00000000000000000001e-2147483639}",
        start + "9e308}",
    };
    for (const std::string& text : texts) {
        // The message is cut to 60 characters because one of the texts is over a million long.
        EXPECT_EQ(read<int>(text, {"a"}), std::nullopt) << text.substr(0, 60);
        EXPECT_EQ(getJsonFromJsonByName(text, "b"), "");
        EXPECT_EQ(parseFromJson(text), Value(ValueMap()));
    }
    // The enclosing object counts as a level, so JsonDepth - 1 brackets inside it just reach the
    // limit.
    EXPECT_EQ(read<int>(start + nested(engine::limits::JsonDepth - 1) + "}", {"a"}), 1);
}

}  // namespace
}  // namespace korvani::JsonUtils
