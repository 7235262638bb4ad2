/*
 * Listens to a fixed list of application events and appends each to one text as its key and
 * arguments, with spaces between events. The describe overloads choose an argument's wording by
 * its type, line puts the brackets and commas around them, and record keeps the subscriptions
 * alive as long as the log.
 */
#include "tests/support/EventLog.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/model/TableInfo.hpp"

namespace korvani::test {
namespace {

// Takes numbers and enumerators that no other overload fits; a fraction is cut off, so 2.7 becomes
// "2".
template <class Number>
std::string describe(Number number) {
    return std::to_string(static_cast<long long>(number));
}

// Without this overload the template would write a flag as 1 or 0.
std::string describe(bool flag) {
    return flag ? "true" : "false";
}

std::string describe(const std::string& text) {
    return text;
}

std::string describe(GamerInfo* gamer) {
    return gamer ? gamer->getUserName() : "null";
}

std::string describe(const TableInfo* table) {
    return std::to_string(table->getId());
}

// Players are joined by "+", since commas already separate arguments. An empty list gives an empty
// argument, so the event ends in "()".
std::string describe(const std::vector<GamerInfo*>& gamers) {
    std::string names;
    for (GamerInfo* gamer : gamers)
        names += (names.empty() ? "" : "+") + describe(gamer);
    return names;
}

// "OnWin" with "2" and "1" becomes "OnWin(2,1)"; without arguments the key stands alone, with no
// brackets.
std::string line(const std::string& key, const std::vector<std::string>& arguments) {
    std::string text = key;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text += (i == 0 ? "(" : ",") + arguments[i];
    return arguments.empty() ? text : text + ")";
}

template <class... Args>
engine::Subscription append(const zk::ZKEvent<Args...>& event, std::string& text) {
    // The listener refers to the event and to the log's own text, so both must stay in place while
    // the subscription lives.
    return event.addListener(
        [&](Args... args) { text += (text.empty() ? "" : " ") + line(event.getKey(), {describe(args)...}); });
}

}  // namespace

template <class... Events>
void EventLog::record(const Events&... events) {
    (subscriptions_.push_back(append(events, text_)), ...);
}

EventLog::EventLog() {
    using namespace event;
    record(ServerConected, ServerLostConnect, ServerConectError, InternetConnection);
    record(LoginServerResult, LogoutServerResult, ServerReponseDataError, OnLoginKick, ReLogin,
           UpdateGamerInfo);
    record(OnReciveTableData, JoinTableSuccess, JoinTableFail, ReConect);
    record(NotifyJoin, OnReadyState, OnBeginState, UpdateTableSetting, LeftTable, ChangeAdmin, OnNewGame);
    record(OnMessage, ThrowItemEvent, OnGameKick, OnGameKickImpl, OnGetInvitablePlayers, OnInvite);
    record(GiftCodeResult, InvalidGameVersion, VideoServerResult);
    record(DealCards, InstantWin, NewRound, OnPassTurn, ChangeTurn, PlayCards, OnWin, ShowEarnChip,
           OnEndGame);
    record(StartRaiseSam, PlayerSubmitBaoSam, PlayerSubmitBoSam, EndRaiseSam, PlayerBaoMot, PlayerChanSam);
    record(event::chinesepoker::OnRangeDone, event::chinesepoker::OnCompare);

    using namespace event::phom;
    record(StartPlaceCard, PlayerPlaceCard, StartEatOrGetCard, PlayerEatCard, PlayerGetCard, SwapCards);
    record(StartHaPhom, PlayerHaPhom, StartSendCardsToPhom, PlayerSendCardsToPhom, PlayerWin, WinEnded);
}

}  // namespace korvani::test
