#pragma once

#include <string>

/// The "code" of a reply: whether the request succeeded and, if not, why.
namespace korvani::Code {

constexpr int Invalid = -1;  ///< The reply has no code.
constexpr int Success = 0;
constexpr int Unknown = 1;
constexpr int PlayerNotExist = 2;
constexpr int PlayerExist = 3;
constexpr int FailRegister = 4;
constexpr int FailLogout = 5;
constexpr int NoPermission = 6;
constexpr int TableMaxPlayer = 7;
constexpr int CoinSmallerBet = 8;  ///< Its message has a "%d" for the number of bets.
constexpr int WrongTBPassword = 9;
constexpr int TableOnPlaying = 10;
constexpr int WaitPlayers = 11;
constexpr int PlayersNotReady = 12;
constexpr int PlayerLocked = 13;
constexpr int MuitiDevices = 14;
constexpr int NoMatchTable = 15;
constexpr int MaxPlayerRequire = 16;
constexpr int InCorrectFormat = 17;
constexpr int GiftCodeNotExist = 18;
constexpr int GiftCodeRecieved = 19;
constexpr int GiftCodeOut = 20;
constexpr int BetCointOutLimit = 21;
constexpr int VersionInvalid = 26;

constexpr bool isValid(int code) {
    return code != Invalid;
}

/// The code's identifier when `asName`, else its message for the player.
std::string getCodeDescription(int code, bool asName);

}  // namespace korvani::Code
