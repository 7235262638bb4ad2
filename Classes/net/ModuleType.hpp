#pragma once

/// The codes of the protocol. A frame is a module code, an action or event code and a JSON text; an
/// action and its reply share one code.
///
/// A module's name stands both for its code and for the scope of its actions and events:
/// `ModuleType::Gift` is the module and `ModuleType::Gift::Daily` one of its actions.
namespace korvani::ModuleType {

struct Author {
    enum : unsigned char { Login = 32, CheckRegister, Register, Logout, Kick };
};
constexpr unsigned char Author = 32;

namespace Table {

struct Select {
    enum : unsigned char { Data = 32, Join, QuickJoin };
};
constexpr unsigned char Select = 33;

struct Other {
    struct Notify {
        enum : unsigned char { Join = 32 };
    };

    struct Control {
        /// What a setting request changes: its "action".
        struct Setting {
            enum : unsigned char { BetChip, Pass, MaxPlayer, Time, Ace };
        };

        enum : unsigned char { Ready = 33, Begin, Setting, Left, ChangeAdmin, NewGame };
    };
};
constexpr unsigned char Other = 34;

}  // namespace Table

namespace Game {

/// Every game deals, and restores a table, under these two codes.
struct Common {
    enum : unsigned char { DealCards = 32, ReConect = 41 };
};

struct Thirteen : Common {
    enum : unsigned char { InstantWin = 33, NewRound, Pass, Change, PlaceCards, Win, End, Damage };
};

struct ThirteenCounter : Thirteen {};

struct ChinesePoker : Common {
    enum : unsigned char { SwapCards = 33, Done, Compare };
};

struct SamLoc : Thirteen {
    enum : unsigned char { StartBaoSam = 42, BaoSam, BoSam, EndBaoSam, BaoMot };
};

struct Phom : Common {
    enum : unsigned char {
        StartPlaceCard = 33,
        PlayerPlaceCard,
        StartEatOrGetCard,
        PlayerEatCard,
        PlayerGetCard,
        PlayerWin,
        SwapCard,
        StartHaPhom,
        PlayerHaPhom = 42,
        StartSendCardToPhom,
        PlayerSendCardToPhom,
        UNormalWinEnd,
        UTronWinEnd,
        UKhanWinEnd,
        UDenWinEnd,
        NormalWinEnd,
    };
};

struct XiTo {
    enum : unsigned char { DealCards = 32 };
};

// These are also the "zoneId" of a game's tables.
constexpr unsigned char Thirteen = 35;
constexpr unsigned char ThirteenCounter = 36;
constexpr unsigned char ChinesePoker = 37;
constexpr unsigned char SamLoc = 38;
constexpr unsigned char Phom = 39;
constexpr unsigned char XiTo = 40;

}  // namespace Game

struct Chat {
    enum : unsigned char { Send = 32, Throw, Kick, KickedOut };
};
constexpr unsigned char Chat = 96;

struct Invite {
    enum : unsigned char { Get = 32, Send, Received };
};
constexpr unsigned char Invite = 97;

struct Account {
    enum : unsigned char { Update = 32 };
};
constexpr unsigned char Account = 98;

struct Gift {
    enum : unsigned char { Daily = 32, Code };
};
constexpr unsigned char Gift = 99;

struct Task {
    enum : unsigned char { Version = 32, VideoSuccess };
};
constexpr unsigned char Task = 100;

}  // namespace korvani::ModuleType
