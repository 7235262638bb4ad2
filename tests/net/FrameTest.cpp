/*
 * Checks the steps between the bytes of a frame and the values the client works with: the
 * byte-for-byte codec, the split into module, event and JSON, and the reading of codes, players
 * and cards. The codec tables live in shared settings that one test overwrites, so a test that
 * needs the shipped tables loads them itself.
 */
#include <algorithm>
#include <numeric>

#include <gmock/gmock.h>

#include "Classes/net/Code.hpp"
#include "Classes/net/EncryptionUtils.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/ParseUtils.hpp"
#include "platform/SettingsFile.hpp"

namespace korvani {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

TEST(Codec, TheShippedTablesKeepEveryFrameValidTextAndUndoEachOther) {
    platform::useShippedSettings();
    std::string ascii(128, 0);
    std::iota(ascii.begin(), ascii.end(), 0);

    const std::string encoded = EncryptionUtils::encode(ascii);

    EXPECT_NE(encoded, ascii);
    // A permutation of the 128 ASCII bytes holds no byte above 127, so the result is still valid
    // UTF-8, and no two bytes share a code, which decoding relies on.
    EXPECT_TRUE(std::ranges::is_permutation(encoded, ascii));
    EXPECT_EQ(EncryptionUtils::decode(encoded), ascii);
}

TEST(Codec, PairsTheTablesByPositionAndTurnsOtherBytesIntoZero) {
    platform::CodecTables& codec = platform::settings().codec;
    // Position 0 pairs 1 with 128, so 0x01 encodes to 0x80, and position 127 pairs 0x80 with 0xFF.
    // A byte that is missing from the table searched, 0xFF when encoding or z when decoding,
    // becomes zero.
    std::iota(codec.source.begin(), codec.source.end(), 1);
    std::iota(codec.target.begin(), codec.target.end(), 128);

    EXPECT_EQ(EncryptionUtils::encode("\x01\xFF\x80"), "\x80\0\xFF"s);
    EXPECT_EQ(EncryptionUtils::decode("\x80z\xFF"), "\x01\0\x80"s);
}

TEST(Codec, VietnameseInARequestArrivesWhole) {
    platform::useShippedSettings();
    // parseFormat escapes what is not ASCII, so the codec meets only bytes that its tables can
    // undo.
    const std::string sent = EncryptionUtils::encode(JsonUtils::parseFormat({{"message", "Tiến lên 🃏"}}));

    std::string message;
    JsonUtils::parseJsonToVar(EncryptionUtils::decode(sent), "message", message);

    EXPECT_EQ(message, "Tiến lên 🃏");
}

TEST(ParseUtils, SplitsAFrameHoweverShort) {
    const auto split = [](const std::string& frame) {
        return std::tuple<int, int, std::string>(ParseUtils::parseModule(frame),
                                                 ParseUtils::parseEvent(frame), ParseUtils::parseInfo(frame));
    };
    // The byte 0xC8 has to be read unsigned, as 200 and not as -56.
    EXPECT_THAT(split("\xC8!{}"), testing::FieldsAre(200, 33, "{}"));
    EXPECT_THAT(split("#"), testing::FieldsAre(35, 0, ""));
    EXPECT_THAT(split(""), testing::FieldsAre(0, 0, ""));
}

TEST(ParseUtils, ACodeThatIsMissingOrNoNumberIsInvalid) {
    EXPECT_EQ(ParseUtils::parseCode(R"({"code":7})"), Code::TableMaxPlayer);
    EXPECT_EQ(ParseUtils::parseCode(R"({"body":{"code":0}})"), Code::Invalid);
    EXPECT_EQ(ParseUtils::parseCode(engine::ValueMap{{"code", 0}}), Code::Success);
    // The type counts, not just the value: a floating zero is no code.
    EXPECT_EQ(ParseUtils::parseCode(engine::ValueMap{{"code", 0.0}}), Code::Invalid);
}

TEST(ParseUtils, PlayersComeBySeatAndAnUnreadableNameIsSeatZero) {
    // Both "x" and "0" lead to seat 0, which keeps one entry. Seats sort as numbers, so 10 comes
    // after 2.
    const auto players = ParseUtils::parseJsonBodyToMapObj(R"({"players":{"10":1,"2":2,"x":3,"0":4}})");

    EXPECT_THAT(players, ElementsAre(Pair(0, "3"), Pair(2, "2"), Pair(10, "1")));
}

TEST(ParseUtils, CardsAreWrittenAsTheirIds) {
    EXPECT_EQ(ParseUtils::parseCardsToJson({Card(51), Card(0)}), "[51,0]");
    EXPECT_EQ(ParseUtils::parseCardsToJson({}), "[]");
}

TEST(Code, EveryNumberHasADescription) {
    EXPECT_EQ(Code::getCodeDescription(21, true), "BetCointOutLimit");
    EXPECT_EQ(Code::getCodeDescription(26, false), "Bạn vui lòng cập nhật phiên bản mới của QUELNY!");
    EXPECT_EQ(Code::getCodeDescription(24, false), "Code[24] not resgister for description.");
}

}  // namespace
}  // namespace korvani
