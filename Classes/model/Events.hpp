/*
 * Declares the typed events through which the parts of the game reach each other without including
 * each other's headers. The template arguments are the payload, in order, and the notes behind a
 * line name the arguments that their types leave open. The objects are only declared here, so an
 * event that is added or retyped needs its one definition to match. A player is named either by
 * seat or by `GamerInfo` pointer. Such pointers are raw and pass no ownership, so a listener that
 * keeps one depends on how long the player lives.
 */
#pragma once

#include <string>
#include <vector>

#include "Classes/model/types/AccountType.hpp"
#include "Classes/model/types/BackgroundType.hpp"
#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/HeaderIndex.hpp"
#include "Classes/model/types/PhomWinType.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "Classes/model/types/RoundType.hpp"
#include "Classes/model/types/TableButtonState.hpp"
#include "Classes/model/types/ThrowableItem.hpp"
#include "Classes/model/types/WaitingEventType.hpp"
#include "Classes/model/types/WinnerRank.hpp"
#include "Classes/zk/ZKEvent.hpp"
#include "engine/base/Geometry.hpp"

namespace korvani {
// Declarations are enough, as the events carry these types by pointer only. Code that looks inside
// one must include its full header.
class CardSprite;
class GamerInfo;
class TableInfo;
}  // namespace korvani

/// Everything that the parts of the game tell each other.
namespace korvani::event {

// Signing in, and the connection
extern const zk::ZKEvent<AccountType, bool> LoginNativeResult;   ///< account, ok
extern const zk::ZKEvent<AccountType, bool> LogoutNativeResult;  ///< account, ok
// The player comes as text, the form that `AccountManager::updateGamerInfoByJsonFromServer` takes.
extern const zk::ZKEvent<int, std::string> LoginServerResult;    ///< code, player as JSON
// Has no account in its payload, unlike `LogoutNativeResult`.
extern const zk::ZKEvent<bool> LogoutServerResult;
extern const zk::ZKEvent<> ServerConected;
extern const zk::ZKEvent<> ServerLostConnect;
extern const zk::ZKEvent<> ServerConectError;
extern const zk::ZKEvent<> RequireUsername;
// Both arguments are bytes, so swapping them still compiles.
extern const zk::ZKEvent<unsigned char, unsigned char> ServerReponseDataError;  ///< module, event

// The lobby
extern const zk::ZKEvent<BackgroundType> UpdateBackgroundType;
extern const zk::ZKEvent<bool> LoadingDoneStep;
extern const zk::ZKEvent<int> MailCounterEvent;
extern const zk::ZKEvent<> VideoStatusEvent;
extern const zk::ZKEvent<int> FriendsCounterNotifyEvent;
extern const zk::ZKEvent<> GamerInfoNotifyEvent;
// Hands over the player, while `GamerInfoNotifyEvent` carries nothing and leaves its listeners to
// fetch what they need.
extern const zk::ZKEvent<GamerInfo*> UpdateGamerInfo;

// The table list
extern const zk::ZKEvent<HeaderIndex> TableUpdateHeaderSort;
extern const zk::ZKEvent<RoomIndex> TableUpdateFooterSort;
extern const zk::ZKEvent<TableButtonState> TableUpdateHeaderSelectedUIState;
extern const zk::ZKEvent<TableButtonState> TableUpdateFooterSelectedUIState;
extern const zk::ZKEvent<> TableUpdateSortFilter;
extern const zk::ZKEvent<GameType, RoomIndex, bool> RequestTableData;
// Names the game and the room, so that a listener can tell whether the data is for the list it
// shows.
extern const zk::ZKEvent<GameType, RoomIndex> OnReciveTableData;
extern const zk::ZKEvent<WaitingEventType> DoneWaiting;
// The table is const: listeners may read it but not change it through this pointer.
extern const zk::ZKEvent<const TableInfo*> JoinTableSuccess;
extern const zk::ZKEvent<int> JoinTableFail;  ///< code

// The table
extern const zk::ZKEvent<> DealCardsDone;
extern const zk::ZKEvent<> WaveCardsDone;
extern const zk::ZKEvent<> SelectCardsChange;
extern const zk::ZKEvent<bool, bool> OnFireState;
// Seat and code are both ints, and the compiler cannot tell them apart, so keep to this order.
extern const zk::ZKEvent<bool, int, int> OnReadyState;  ///< ready, seat, code
extern const zk::ZKEvent<bool, int> OnBeginState;       ///< started, code
extern const zk::ZKEvent<GamerInfo*> LeftTable;
extern const zk::ZKEvent<int> ChangeAdmin;  ///< seat
extern const zk::ZKEvent<int> OnRunOutOfWaitingTime;
extern const zk::ZKEvent<> UpdateHandCards;
extern const zk::ZKEvent<> DealCards;
extern const zk::ZKEvent<CardSprite*> PlayCardDone;
extern const zk::ZKEvent<int> PlayCards;   ///< seat
extern const zk::ZKEvent<int> InstantWin;  ///< seat

// The Sam declaration
extern const zk::ZKEvent<> StartRaiseSam;
extern const zk::ZKEvent<> StartRaiseSamReconect;
// The events of the declaration name the player by seat. A `GamerInfo` does not know its seat, so
// a listener has to find the player through the table.
extern const zk::ZKEvent<int> PlayerSubmitBaoSam;  ///< seat
extern const zk::ZKEvent<int> PlayerSubmitBoSam;   ///< seat
extern const zk::ZKEvent<int> EndRaiseSam;         ///< seat
extern const zk::ZKEvent<> PlayerChanSam;
extern const zk::ZKEvent<int> PlayerBaoMot;  ///< seat

// Turns and results
extern const zk::ZKEvent<int> NewRound;  ///< seat
extern const zk::ZKEvent<> OnNewGame;
extern const zk::ZKEvent<int, bool> ChangeTurn;   ///< seat, new round
extern const zk::ZKEvent<int> OnPassTurn;         ///< seat
extern const zk::ZKEvent<int, WinnerRank> OnWin;  ///< seat, rank
extern const zk::ZKEvent<> OnEndGame;
extern const zk::ZKEvent<GamerInfo*> ReTurnImpl;

// Table settings and invitations
extern const zk::ZKEvent<int, unsigned char> UpdateTableSetting;  ///< code, kind of setting
extern const zk::ZKEvent<std::vector<GamerInfo*>> OnGetInvitablePlayers;
// The table number is unsigned, as in `NotifyJoin`, and the bet has the width of a chip count. The
// password is copied as a string, but the sender is only pointed to.
extern const zk::ZKEvent<GameType, RoomIndex, unsigned, long long, std::string, GamerInfo*>
    OnInvite;  ///< game, room, table, bet, password, sender
extern const zk::ZKEvent<> ClearPlayCard;

namespace chinesepoker {
extern const zk::ZKEvent<GamerInfo*> OnRangeDone;
extern const zk::ZKEvent<> OnCompare;
// The full `korvani::` is needed: in here a bare `chinesepoker` would mean this namespace of
// events, which has no `RoundType`.
extern const zk::ZKEvent<korvani::chinesepoker::RoundType> OnCompareDetail;
extern const zk::ZKEvent<> HandCardState;
extern const zk::ZKEvent<> UpdateControlState;
extern const zk::ZKEvent<> UpdateProgressBar;
extern const zk::ZKEvent<> NamingCards;
}  // namespace chinesepoker

namespace phom {
extern const zk::ZKEvent<GamerInfo*> StartPlaceCard;
extern const zk::ZKEvent<GamerInfo*> PlayerPlaceCard;
// The one who eats comes first, then the one eaten from; swapped, they would still compile. The
// card is an int, from which a `Card` can be built as `GamerInfo::updateHand` does.
extern const zk::ZKEvent<GamerInfo*, GamerInfo*, int> StartEatOrGetCard;  ///< player, eaten from, card
extern const zk::ZKEvent<GamerInfo*> StartEatCard;
extern const zk::ZKEvent<GamerInfo*> PlayerEatCard;
extern const zk::ZKEvent<GamerInfo*> StartGetCard;
extern const zk::ZKEvent<GamerInfo*> PlayerGetCard;
extern const zk::ZKEvent<> SwapCards;
extern const zk::ZKEvent<GamerInfo*> StartHaPhom;
extern const zk::ZKEvent<GamerInfo*> PlayerHaPhom;
extern const zk::ZKEvent<GamerInfo*> StartSendCardsToPhom;
extern const zk::ZKEvent<GamerInfo*> PlayerSendCardsToPhom;
extern const zk::ZKEvent<GamerInfo*> PlayerWin;
// Carries the kind of win but no player, unlike `PlayerWin`.
extern const zk::ZKEvent<PhomWinType> WinEnded;
}  // namespace phom

// Arrivals, rewards and reconnection
extern const zk::ZKEvent<GameType, RoomIndex, unsigned> NotifyJoin;  ///< game, room, table
extern const zk::ZKEvent<long long, int> DailyGiftRecieve;
extern const zk::ZKEvent<GamerInfo*> ShowEarnChip;
extern const zk::ZKEvent<> ReConect;
extern const zk::ZKEvent<> ReConectImpl;

// Between the players of a table
extern const zk::ZKEvent<GamerInfo*, std::string> OnMessage;
extern const zk::ZKEvent<GamerInfo*> OnBuzz;
extern const zk::ZKEvent<GamerInfo*, int> OnEmotion;
extern const zk::ZKEvent<GamerInfo*, int> OnChatText;
extern const zk::ZKEvent<> OnLoginKick;
extern const zk::ZKEvent<int> ReLogin;  ///< code
// The cost is as wide as `GamerInfo::getChip`, so it can be taken from a player's chips without
// narrowing.
extern const zk::ZKEvent<long long, ThrowableItem, GamerInfo*, GamerInfo*>
    ThrowItemEvent;  ///< cost, item, from, to
// Has two points where `ThrowItemEvent` has two players, and no cost, so its listeners learn
// nothing of who threw.
extern const zk::ZKEvent<ThrowableItem, engine::Point, engine::Point> ThrowItemEventImpl;  ///< item, from, to
extern const zk::ZKEvent<GamerInfo*> OnGameKick;
extern const zk::ZKEvent<GamerInfo*> OnGameKickImpl;

// Dialogs and outside services
extern const zk::ZKEvent<> ShowSetting;
extern const zk::ZKEvent<> TableSettingImpl;
extern const zk::ZKEvent<int, std::string, long long> GiftCodeResult;  ///< result code, gift code, chips
extern const zk::ZKEvent<bool> InternetConnection;
extern const zk::ZKEvent<bool> VideoResult;
extern const zk::ZKEvent<long long> VideoServerResult;  ///< chips
extern const zk::ZKEvent<> InvalidGameVersion;

}  // namespace korvani::event
