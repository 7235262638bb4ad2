/*
 * Judges from recorded server frames whether the player's own turn lasted through a span of time.
 * Successful account replies give his id, the id finds his seat in the replies to joining a table,
 * and the last turn that began by the start of the span is held against that seat. The result
 * rests on the frames standing in the order they came.
 */
#include "bench/OwnTurn.hpp"

#include <algorithm>
#include <optional>

#include "Classes/net/JsonUtils.hpp"

namespace bench {
namespace {

using Frame = ServerTap::Frame;
using namespace korvani::JsonUtils;

constexpr int AccountModule = 32;
constexpr int TablesModule = 33;
constexpr int FirstGameModule = 35;
constexpr int LastGameModule = 39;
// Event numbers repeat between modules: 34 is QuickJoin at the tables and NewRound in a game, so
// an event is tested only together with its module.
constexpr int Join = 33;
constexpr int QuickJoin = 34;
constexpr int NewRound = 34;
constexpr int Turn = 36;

bool isGame(const Frame& frame) {
    return frame.module >= FirstGameModule && frame.module <= LastGameModule;
}

/// A reply that succeeded, or nothing.
std::optional<std::string> bodyOf(const Frame& frame) {
    int code = -1;
    parseJsonToVar(frame.json, "code", code);
    return code == 0 ? std::optional(getJsonFromJsonByName(frame.json, "body")) : std::nullopt;
}

std::string playerIdOf(const std::vector<Frame>& frames) {
    std::string id;
    for (const Frame& frame : frames) {
        if (frame.module == AccountModule) {
            if (const auto body = bodyOf(frame))
                parseJsonToVar(*body, "playerId", id);
        }
    }
    return id;
}

struct Seat {
    int seat = 0;
    int timeOut = 0;
};

/// Where the last table that the player joined put him, and its seconds for a turn.
Seat seatOf(const std::vector<Frame>& frames, const std::string& playerId) {
    Seat found;
    for (const Frame& frame : frames) {
        const auto body = frame.module == TablesModule && (frame.event == Join || frame.event == QuickJoin)
                              ? bodyOf(frame)
                              : std::nullopt;
        if (!body)
            continue;
        for (const auto& [seat, player] : getMapChildJsonFromJsonByName(*body, "players")) {
            std::string id;
            parseJsonToVar(player, "playerId", id);
            if (id == playerId)
                found = {std::atoi(seat.c_str()), 0};
        }
        parseJsonToVar(*body, "timeOut", found.timeOut);
    }
    return found;
}

}  // namespace

std::string whyNoOwnTurn(const std::vector<Frame>& frames, std::chrono::steady_clock::time_point from,
                         std::chrono::steady_clock::time_point to) {
    const Seat own = seatOf(frames, playerIdOf(frames));
    // Seat 0 stands for no seat, here and below.
    if (own.seat == 0)
        return "the player sat at no table";
    // A new round is its leader's turn.
    const auto turn = std::ranges::find_if(frames.rbegin(), frames.rend(), [&](const Frame& frame) {
        return isGame(frame) && (frame.event == Turn || frame.event == NewRound) && frame.time <= from;
    });
    int seat = 0;
    if (turn != frames.rend())
        parseJsonToVar(turn->json, "playerIdx", seat);
    // With no turn found the seat is still 0, which the own seat cannot be by now, so this return
    // also keeps `turn` from being dereferenced at the end of the range.
    if (seat != own.seat)
        return "the turn was not the player's";
    // The base of the reverse iterator is the frame right after the turn. Any game frame from
    // there up to `to` ends the turn, even one that came before `from`.
    const auto next = std::ranges::find_if(turn.base(), frames.end(), isGame);
    if (next != frames.end() && next->time <= to)
        return "the table moved on during the turn";
    // A turn that began at second 10 with 30 seconds to run ends at 40: a span up to 39 passes,
    // one up to 40 does not.
    if (turn->time + std::chrono::seconds(own.timeOut) <= to)
        return "the turn's time ran out";
    return "";
}

}  // namespace bench
