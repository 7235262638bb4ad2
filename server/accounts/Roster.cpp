/*
 * Keeps the accounts on disk and the players in memory in step. The constructor checks the file,
 * brings its tables up to date and loads each row through `admit`; from then on, players are found
 * in the maps without touching the file. A change to an account is written first and reaches the
 * `Player` only once it is stored, so a failure leaves both as they were. `storeHand` differs: it
 * writes to the file alone. The maps hand out plain pointers, which stay good because a `std::map`
 * does not move its entries and nothing here erases one.
 */
#include "server/accounts/Roster.hpp"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "server/base/Words.hpp"
#include "server/computers/Cast.hpp"

namespace korvani::server {
namespace {

// These run at every start and leave an existing table as it is, so a column added here would not
// reach an older file: it belongs in `LaterColumns`. NOCASE lets the file refuse a name that
// differs from another only in case, in line with the lower-case keys of `players_`.
constexpr const char* Schema[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
           id INTEGER PRIMARY KEY,
           provider TEXT NOT NULL,
           social_id TEXT NOT NULL,
           name TEXT NOT NULL UNIQUE COLLATE NOCASE,
           avatar TEXT NOT NULL,
           chips INTEGER NOT NULL,
           experience INTEGER NOT NULL DEFAULT 0,
           next_gift_time INTEGER NOT NULL DEFAULT 0,
           UNIQUE (provider, social_id)) STRICT)",
    R"(CREATE TABLE IF NOT EXISTS redeemed_codes (
           account INTEGER NOT NULL REFERENCES accounts,
           code TEXT NOT NULL,
           PRIMARY KEY (account, code)) STRICT)",
};

/// Columns that came after the first accounts were stored: a file of that time gains them as it opens.
constexpr std::pair<const char*, const char*> LaterColumns[] = {
    {"last_video_time", "ALTER TABLE accounts ADD COLUMN last_video_time INTEGER NOT NULL DEFAULT 0"},
    {"videos_that_day", "ALTER TABLE accounts ADD COLUMN videos_that_day INTEGER NOT NULL DEFAULT 0"},
    {"token_digest", "ALTER TABLE accounts ADD COLUMN token_digest TEXT NOT NULL DEFAULT ''"},
};

// Positions in a row of `SELECT *` or `RETURNING *`: the columns in the order of the schema, then
// those of `LaterColumns` in theirs, since ALTER TABLE appends. If the orders part, `admit` reads
// the wrong cells.
enum AccountColumn {
    Id,
    Provider,
    SocialId,
    Name,
    Avatar,
    Chips,
    Experience,
    NextGiftTime,
    LastVideoTime,
    VideosThatDay,
    TokenDigest
};

/// The columns of the first file: whatever has them all is ours, as a missing table is.
const std::map<std::string, std::vector<std::string>> OurTables = {
    {"accounts", {"id", "provider", "social_id", "name", "avatar", "chips", "experience", "next_gift_time"}},
    {"redeemed_codes", {"account", "code"}},
};

/// Why the file is no file of ours, when it is not. It only reads the file.
std::optional<std::string> whyNotOurs(const std::string& path) {
    Database file(path, Database::Access::ReadOnly);
    if (auto damage = file.damage())
        return damage;
    // SQLite's own tables, such as sqlite_stat1, are left out, or a file that was once analysed
    // would look like another program's.
    const auto tables =
        file.run("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    if (!tables)
        return "its tables cannot be read";
    // A file without tables passes, and so does one with only `accounts`, since the schema creates
    // what is missing. Columns beyond the listed ones pass too, which lets in a file that already
    // has the later ones.
    for (const Database::Row& row : *tables) {
        const std::string table = std::get<std::string>(row.front());
        const auto ours = OurTables.find(table);
        if (ours == OurTables.end())
            return "it holds another program's table " + table;
        const auto columns = file.run("SELECT name FROM pragma_table_info(?)", {table});
        for (const std::string& column : ours->second) {
            if (!columns || std::ranges::count(*columns, Database::Row{column}) == 0)
                return "its table " + table + " has no column " + column + ", so it is another program's";
        }
    }
    return std::nullopt;
}

/// Refuses a file of another program before anything is written to it. A missing file is a new one.
Database openAccounts(const std::string& path) {
    // An empty path means a database in memory, which has nothing to check.
    if (!path.empty() && std::filesystem::exists(path)) {
        if (const auto reason = whyNotOurs(path))
            throw std::runtime_error("cannot keep the accounts in " + path + ": " + *reason);
    }
    // The read-only handle is closed by now, as it lived only inside `whyNotOurs`.
    return Database(path);
}

// Chips are stored as differences, so a gift never carries a hand that is still open to the disk.
constexpr const char* AddToAccount =
    "UPDATE accounts SET chips = chips + ?, experience = experience + ? WHERE id = ?";

}  // namespace

Roster::Roster(const std::string& databasePath) : database_(openAccounts(databasePath)) {
    // The tables come first, because a column can only be added to a table that exists. A
    // statement without rows still gives an empty result rather than none, so `!!` asks only
    // whether it ran.
    const bool hasSchema =
        std::ranges::all_of(Schema, [&](auto table) { return !!database_.run(table); }) && addLaterColumns();
    const auto accounts = hasSchema ? database_.run("SELECT * FROM accounts") : std::nullopt;
    if (!accounts)
        throw std::runtime_error("cannot read the accounts in " + databasePath);

    for (const Database::Row& account : *accounts)
        admit(account);
    // The accounts are in the map already, so a person keeps a name that the cast also uses:
    // `emplace` then adds nothing, and that computer player stays out of `computers_`.
    for (const Player& computer : computerCast()) {
        if (const auto [entry, isNew] = players_.emplace(lowerCase(computer.name), computer); isNew)
            computers_.push_back(&entry->second);
    }
}

Player* Roster::find(const std::string& name) {
    const auto found = players_.find(lowerCase(name));
    return found == players_.end() ? nullptr : &found->second;
}

// Finds people only: computer players have no identity and are never entered in `people_`.
Player* Roster::find(const Identity& identity) {
    const auto found = people_.find(identity);
    return found == people_.end() ? nullptr : found->second;
}

std::vector<Player*> Roster::idlePeople() {
    std::vector<Player*> idle;
    for (const auto& [identity, person] : people_) {
        // A `line` is there only while the person is signed in.
        if (person->line && !person->table)
            idle.push_back(person);
    }
    return idle;
}

std::vector<Player*> Roster::idleComputers() {
    std::vector<Player*> idle;
    std::ranges::copy_if(computers_, std::back_inserter(idle),
                         [](auto* computer) { return !computer->table; });
    return idle;
}

Player* Roster::enrol(const Identity& identity, const std::string& name, const std::string& avatar,
                      long long chips, const std::string& tokenDigest) {
    // RETURNING gives the new row with its id and the defaults filled in, so `admit` takes it just
    // like one loaded at the start. A name or identity that is already stored breaks a UNIQUE
    // rule, and the result is null.
    const auto added = database_.run(
        "INSERT INTO accounts (provider, social_id, name, avatar, chips, token_digest) VALUES (?, ?, ?, ?, "
        "?, ?) "
        "RETURNING *",
        {identity.provider, identity.id, name, avatar, chips, tokenDigest});
    return added ? admit(added->front()) : nullptr;
}

bool Roster::setAvatar(Player& player, const std::string& avatar) {
    if (!database_.run("UPDATE accounts SET avatar = ? WHERE id = ?", {avatar, player.accountId}))
        return false;
    player.avatar = avatar;
    return true;
}

bool Roster::keepToken(Player& player, const std::string& tokenDigest) {
    if (!database_.run("UPDATE accounts SET token_digest = ? WHERE id = ?", {tokenDigest, player.accountId}))
        return false;
    player.tokenDigest = tokenDigest;
    return true;
}

bool Roster::addChips(Player& player, long long chips) {
    return credit(player, chips, nullptr, {});
}

bool Roster::giveDailyGift(Player& player, long long chips, long long nextGiftTime) {
    // The chips and the time of the next gift are stored together, so a failure cannot pay the
    // gift and leave it claimable, or use it up unpaid.
    if (!credit(player, chips, "UPDATE accounts SET next_gift_time = ? WHERE id = ?",
                {nextGiftTime, player.accountId}))
        return false;
    player.nextGiftTime = nextGiftTime;
    return true;
}

bool Roster::payForVideo(Player& player, long long chips, long long time, int videosThatDay) {
    if (!credit(player, chips, "UPDATE accounts SET last_video_time = ?, videos_that_day = ? WHERE id = ?",
                {time, videosThatDay, player.accountId}))
        return false;
    player.lastVideoTime = time;
    player.videosThatDay = videosThatDay;
    return true;
}

bool Roster::hasRedeemed(const Player& player, const std::string& code) {
    const auto uses = database_.run("SELECT 1 FROM redeemed_codes WHERE account = ? AND code = ?",
                                    {player.accountId, code});
    // False also when the query fails. A second payment is still impossible then, because the
    // primary key of `redeemed_codes` refuses the row in `redeem`.
    return uses && !uses->empty();
}

bool Roster::redeem(Player& player, const std::string& code, long long chips) {
    // The row that marks the code as used goes in before the chips; when it is a duplicate, the
    // transaction ends there and nothing is credited.
    return credit(player, chips, "INSERT INTO redeemed_codes VALUES (?, ?)", {player.accountId, code});
}

bool Roster::storeHand(const std::vector<Outcome>& outcomes) {
    // Stops at the first update that fails, which undoes those before it: if the second of three
    // fails, the first is not kept either, and the whole hand can be tried again without paying
    // anyone twice.
    return database_.transaction([&] {
        return std::ranges::all_of(outcomes, [&](const Outcome& outcome) {
            const Player& player = *outcome.player;
            return player.isComputer() ||
                   database_.run(AddToAccount, {outcome.chips, outcome.experience, player.accountId});
        });
    });
}

Player* Roster::admit(const Database::Row& account) {
    const auto number = [&](AccountColumn column) { return std::get<long long>(account.at(column)); };
    const auto text = [&](AccountColumn column) { return std::get<std::string>(account.at(column)); };

    // Other code keeps the address of this entry, so the player is filled in where it lies in the
    // map instead of being built elsewhere and copied in.
    Player& player = players_[lowerCase(text(Name))];
    player = {.accountId = number(Id),
              .name = text(Name),
              .avatar = text(Avatar),
              .chips = number(Chips),
              .experience = static_cast<int>(number(Experience)),
              .nextGiftTime = number(NextGiftTime),
              .lastVideoTime = number(LastVideoTime),
              .videosThatDay = static_cast<int>(number(VideosThatDay)),
              .tokenDigest = text(TokenDigest)};
    // The assignment also yields the pointer, so this line both registers the person and returns
    // them.
    return people_[{text(Provider), text(SocialId)}] = &player;
}

bool Roster::addLaterColumns() {
    const auto columns = database_.run("SELECT name FROM pragma_table_info('accounts')");
    return columns && std::ranges::all_of(LaterColumns, [&](const auto& column) {
               // Adding a column that exists is an error in SQLite, so those present are skipped.
               // If an earlier start got only some of them in, the next adds the rest.
               const bool isThere =
                   std::ranges::count(*columns, Database::Row{std::string(column.first)}) > 0;
               return isThere || database_.run(column.second);
           });
}

bool Roster::credit(Player& player, long long chips, const char* statement, const Database::Row& parameters) {
    // Both statements are kept or neither. The chips are added to the stored number, not written
    // as a total: with 500 in memory and 470 on disk because a hand of 30 waits, a gift of 100
    // makes them 600 and 570, and the 30 follows through `storeHand`.
    const bool stored = database_.transaction([&] {
        return (!statement || database_.run(statement, parameters)) &&
               database_.run(AddToAccount, {chips, 0, player.accountId});
    });
    // Memory follows only after the transaction has succeeded, so a failed change can simply be
    // tried again.
    if (stored)
        player.chips += chips;
    return stored;
}

}  // namespace korvani::server
