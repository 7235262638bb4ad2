/*
 * Floods the client at a table with real, rare and damaged server frames, and checks that it
 * survives and that a new connection leads to a hand played as usual. First recordRealFrames() and
 * addSeeds() fill the two stocks of frames; then storm() draws from them through nextFrame(),
 * which damages some, while a monkey touches the screen now and then. Before each frame storm()
 * brings the player back to the table, so that the frames meet the table's own code. After each
 * storm the connection is dropped, the seat freed and a full hand played.
 */
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Text.hpp"
#include "server/table/Table.hpp"
#include "tests/endurance/LongTour.hpp"
#include "tests/endurance/Monkey.hpp"
#include "tests/support/FrameScript.hpp"
#include "tests/support/ScriptedServer.hpp"

namespace korvani {
namespace {

using namespace engine;
using namespace test;
using test::RawFrame;

/// The table that the fuzz seeds speak of.
constexpr int SeedTable = 7;
constexpr int FramesPerStorm = 1000;

// Each entry is JSON text that replaces a word as it stands, so texts carry their own quotes. The
// numbers include the limits of 32 and 64 bits: 4294967295, for one, fits an unsigned 32-bit
// integer but not a signed one.
constexpr std::array OddValues{
    "-1",    "0",    "52",    "255",  "2147483647", "-2147483648", "4294967295",  "9223372036854775807",
    "1e308", "-0.5", "null",  "true", "false",      "[]",          "[[]]",        "-9223372036854775808",
    "{}",    "\"\"", "[7,7]", "[-1]", "\"%s%n\"",   "\"\\u0000\"", "\"../../x\"", "[[0,0,0,0,0,0],[99]]"};

bool oneIn(int cases) {
    return random::between(1, cases) == 1;
}

struct Span {
    std::size_t start;
    std::size_t length;
};

/// The names, numbers, truths and texts.
std::vector<Span> wordsOf(const std::string& json) {
    // A simple cut at punctuation, not a parser: {"code":0} gives "code" with its quotes at 1,
    // length 6, and 0 at 8, length 1. A text with a comma or colon inside falls into several
    // words, which does no harm here.
    constexpr const char* Punctuation = "{}[]:,";
    std::vector<Span> words;
    for (std::size_t start = json.find_first_not_of(Punctuation); start != std::string::npos;) {
        // Without punctuation after the last word the search gives npos; min() turns that into the
        // end of the text, and the next search then ends the loop.
        const std::size_t end = std::min(json.find_first_of(Punctuation, start), json.size());
        words.push_back({start, end - start});
        start = json.find_first_not_of(Punctuation, end);
    }
    return words;
}

/// Mostly another value of the same kind, which gets further into the client than plain nonsense.
std::string otherThan(const std::string& word, bool isName) {
    // Names stay in quotes, so that the frame can still be parsed and the client meets a member it
    // does not expect.
    if (isName)
        return oneIn(2) ? "\"\"" : format("\"%d\"", random::between(-1, 5));
    if (oneIn(3))
        return random::pick(OddValues);
    if (word.starts_with('"'))
        return format("\"%s\"", random::pick(std::array{Tour::PlayerName, "an", "stranger"}));
    if (word == "true" || word == "false")
        return word == "true" ? "false" : "true";
    return std::to_string(random::between(0, oneIn(2) ? 6 : 52));
}

void mutate(RawFrame& frame) {
    const std::vector<Span> words = wordsOf(frame.json);
    // A frame without words has nothing to replace, so it gets another event number and keeps its
    // content, as one in ten of the others do too.
    if (words.empty() || oneIn(10)) {
        frame.event = static_cast<unsigned char>(random::between(32, 49));
        return;
    }
    // The word may end the text. Reading the character behind it is still defined, since a
    // std::string gives a null character at its size, which matches neither a comma nor a colon.
    const auto [start, length] = random::pick(words);
    const std::string word = frame.json.substr(start, length);
    // Three kinds of damage: the text breaks off before the word, a list entry is repeated, so
    // that [7,8] becomes [7,7,7,8], or the word is replaced. A colon behind the word tells that it
    // is a name.
    if (oneIn(50))
        frame.json.resize(start);
    else if (oneIn(10) && start > 0 && frame.json[start - 1] != ':' && frame.json[start + length] == ',')
        frame.json.insert(start, word + ',' + word + ',');
    else
        frame.json.replace(start, length, otherThan(word, frame.json[start + length] == ':'));
}

class HostileFrames : public LongTour, public testing::WithParamInterface<GameType> {
public:
    /// What the real server says from the join through a hand, and as it restores the table in the next.
    void recordRealFrames() {
        const GameType game = GetParam();
        const auto listenIn = [this] {
            // The old line is copied into the new one and called after the frame is noted, so the
            // client still gets everything. This must be in place before sitDown(), or the join
            // would be missed.
            me().line = [this, line = me().line](const server::Frame& frame) {
                frames.push_back({frame.module, frame.event, JsonUtils::parseFormat(frame.members)});
                line(frame);
            };
        };
        listenIn();
        ASSERT_NO_FATAL_FAILURE(sitDown(game, table()));
        // Relies on sitDown() having brought a join. It is kept apart for returnToTable(), and the
        // other frames of its module are then taken out of the replay.
        join = *std::ranges::find_if(frames, [](const RawFrame& frame) {
            return frame.module == ModuleType::Table::Select &&
                   frame.event == ModuleType::Table::Select::Join;
        });
        std::erase_if(frames,
                      [](const RawFrame& frame) { return frame.module == ModuleType::Table::Select; });
        ASSERT_NO_FATAL_FAILURE(playAHand());
        ASSERT_NO_FATAL_FAILURE(playUntil([this] { return isDealtIn(); }));
        wait(8);
        me().table->bringBack(me());
        wait(3);
    }

    /// The seeds have the frames that the real server seldom or never sends.
    void addSeeds() {
        const int zone = GameTypeHelper::getModuleByType(GetParam());
        const std::string address = format(R"("zoneId":%d,"roomId":0,"tableId":%d)", zone, table());
        for (const std::string& script : test::fuzzSeeds()) {
            const int seedZone = GameTypeHelper::getModuleByType(test::gameOf(script));
            // Each frame is a copy, moved to the table under test: its module, its address and the
            // player's name are rewritten. For Phom, "tableId":7 becomes "tableId":1.
            for (RawFrame frame : test::framesOf(script)) {
                if (frame.module == seedZone)
                    frame.module = static_cast<unsigned char>(zone);
                replace(frame.json, format(R"("zoneId":%d,"roomId":0,"tableId":%d)", seedZone, SeedTable),
                        address);
                replace(frame.json, "\"me\"", format("\"%s\"", PlayerName));
                seeds.push_back(frame);
            }
        }
    }

    /// Goes through the real frames, stumbling, and mutates every other one.
    RawFrame nextFrame() {
        // Needs at least one recorded frame, as the place is taken modulo the count. The count is
        // added first so that a step back stays in range: with 100 frames, a stride of -2 from
        // place 0 leads to 98.
        const int count = static_cast<int>(frames.size());
        const int stride = oneIn(10) ? random::between(0, count) : oneIn(4) ? random::between(-2, 2) : 1;
        place_ = (place_ + count + stride) % count;
        RawFrame frame = oneIn(5) ? random::pick(seeds) : frames[place_];
        // Half of the frames go out unchanged and keep the client moving through a plausible hand;
        // the others get one to four changes, which may hit the same word twice.
        for (int changes = oneIn(2) ? random::between(1, 4) : 0; changes > 0; --changes)
            mutate(frame);
        return frame;
    }

    void storm() {
        Monkey monkey(*this, {.staysOnScreen = true});
        for (int count = 0; count < FramesPerStorm; ++count) {
            ASSERT_NO_FATAL_FAILURE(returnToTable());
            push(nextFrame());
            // Left out about every other time, so that several server frames can pile up before
            // the client's next frame.
            if (oneIn(2))
                frame();
            if (oneIn(10))
                monkey.act();
            if (oneIn(100))
                wait(4);
        }
    }

    /// A frame may well send the player away from the table, or to another one.
    void returnToTable() {
        // Looks before each try, so a player who is still at the table costs no join. After three
        // vain tries the assertion ends the storm.
        for (int tries = 0; tries < 3 && !isAtTable(); ++tries) {
            push(join);
            wait(0.5f);
        }
        ASSERT_TRUE(isAtTable()) << describeScene();
    }

    /// The monkey may have signed in to another account, and the first one's seat is kept for a while.
    void freeTheSeat() {
        server::Table& place = server.table(GetParam(), static_cast<int>(table()));
        for (server::Player* player : place.players()) {
            // Computers keep their seats, since the hand that follows needs opponents.
            if (!player->isComputer())
                place.remove(*player);
        }
    }

    static bool isAtTable() {
        // The game type is compared as well as the number, because tables of different games can
        // share a number. The table is checked for null before its id is read.
        return find<GameScene>() && GameTypeManager::getInstance()->getType() == GetParam() &&
               seating::table() && seating::table()->getId() == table();
    }
    static unsigned table() { return GetParam() == GameType::Phom ? 1 : SeedTable; }
    static void push(const RawFrame& frame) {
        test::ScriptedServer::push(frame.module, frame.event, frame.json);
    }

    // Changes only the first match and leaves a text without one as it is. The match is exact, so
    // members in another order or with spaces between them are not found.
    static void replace(std::string& text, const std::string& old, const std::string& fresh) {
        if (const std::size_t at = text.find(old); at != std::string::npos)
            text.replace(at, old.size(), fresh);
    }

    std::vector<RawFrame> frames;
    std::vector<RawFrame> seeds;
    RawFrame join;

private:
    int place_ = 0;
};

TEST_P(HostileFrames, NeitherCrashNorHangAndANewConnectionPutsAllRight) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    ASSERT_NO_FATAL_FAILURE(recordRealFrames());
    addSeeds();

    // A full run pushes 100 storms of 1000 frames, a short one a single storm. The recorded frames
    // serve them all.
    for (int storms = isFullSize() ? 100 : 1; storms > 0; --storms) {
        SCOPED_TRACE(testing::Message() << storms << " storms to go");
        ASSERT_NO_FATAL_FAILURE(storm());
        SocketClient::getInstance()->disconect();
        ASSERT_NO_FATAL_FAILURE(goHome());
        // Must come before sitDown(), which needs the seat that the first account may still hold.
        freeTheSeat();
        ASSERT_NO_FATAL_FAILURE(sitDown(GetParam(), table()));
        ASSERT_NO_FATAL_FAILURE(playAHand());
    }
}

INSTANTIATE_TEST_SUITE_P(At, HostileFrames, EveryTable, nameOfGame);

}  // namespace
}  // namespace korvani
