/*
 * Drives the server through test clients to check signing in, gifts, settings and the storage of
 * chips. Many tests move the database to a file in a scratch folder, act, restart the house and
 * sign in again, so that what the second house knows must come from that file. Others hold a write
 * lock, add a trigger or put a foreign file in place to see what happens when storing or opening
 * fails. Time moves only as the tests wait or change the start time, which lets them check limits
 * to the second.
 */
#include <filesystem>
#include <map>
#include <optional>

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/storage/Files.hpp"
#include "tests/server/HouseFixture.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/WriteLock.hpp"

namespace korvani::server {
namespace {

using ModuleType::Account;
using ModuleType::Author;
using ModuleType::Gift;
using ModuleType::Task;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

class Accounts : public HouseFixture {
protected:
    // The restart is what makes the house use the new path. Call this before signing anyone up,
    // because the accounts of the house before it are not carried over to the file.
    void keepOnDisk() {
        config.database = folder.path("accounts.sqlite");
        restart();
    }

    static int redeem(Client& client, const char* code) {
        return client.ask(Gift, Gift::Code, {{"giftCode", code}});
    }

    // Returns the reply instead of the code, because a refused claim also answers: its `giftCoin`
    // is 0 and `timeToNextGift` tells how long to wait.
    static Frame claimDailyGift(Client& client) {
        client.ask(Gift, Gift::Daily);
        return client.last(Gift, Gift::Daily);
    }

    test::ScratchFolder folder;
};

TEST_F(Accounts, ASignInIsRefusedWithTheReason) {
    signUp("nguyen_an");
    // Taken from a computer player who hosts a table, to show that people can't register under
    // such a name.
    const std::string computer = table(GameType::Thirteen, 1).host()->name;
    // Members left out are filled in by the client. A `playerId` alone doesn't find an account,
    // and the same `socialId` under another `playerType` is a different one. Names of 4 and of 21
    // letters are refused, and a name that differs only in case counts as taken.
    const struct {
        unsigned char action;
        engine::ValueMap members;
        int code;
    } cases[] = {
        {Author::CheckRegister, {}, Code::PlayerNotExist},
        {Author::Login, {{"playerId", "nguyen_an"}}, Code::PlayerNotExist},
        {Author::Login, {{"socialId", "id of nguyen_an"}, {"playerType", "Facebook"}}, Code::PlayerNotExist},
        {Author::Register, {{"playerId", "four"}}, Code::InCorrectFormat},
        {Author::Register, {{"playerId", std::string(21, 'a')}}, Code::InCorrectFormat},
        {Author::Register, {{"playerId", "two words"}}, Code::InCorrectFormat},
        {Author::Register, {{"playerId", "NGUYEN_AN"}}, Code::PlayerExist},
        {Author::Register, {{"playerId", computer}}, Code::PlayerExist},
        {Author::Register, {{"socialId", "id of nguyen_an"}}, Code::PlayerExist},
        {Author::Register, {{"socialId", ""}}, Code::FailRegister},
        {Author::Register, {{"playerType", "Carrier pigeon"}}, Code::FailRegister},
    };
    Client& stranger = connect("stranger");
    for (const auto& [action, members, code] : cases) {
        // The inner parentheses are needed: braces don't shield commas from the preprocessor,
        // which would otherwise see three macro arguments.
        SCOPED_TRACE((Frame{Author, action, members}.bytes()));
        EXPECT_EQ(stranger.signIn(action, members), code);
        // A refused sign-in must leave the connection without a player, so it can't take a seat
        // either.
        EXPECT_EQ(stranger.join(table(GameType::Thirteen, 1)), Code::PlayerNotExist);
    }
}

TEST_F(Accounts, ASecondLoginKicksTheFirstAndALogoutFreesTheSeat) {
    Client& first = signUp("nguyen_an");
    Client& second = connect("nguyen_an");
    // `CheckRegister` signs the player in just as `Login` does, and so it pushes out the earlier
    // connection.
    EXPECT_EQ(second.signIn(Author::CheckRegister), Code::Success);
    EXPECT_THAT(first.heard(Author, Author::Kick), SizeIs(1));
    EXPECT_EQ(first.join(table(GameType::Thirteen, 1)), Code::PlayerNotExist);

    // The old connection closes after the new one has taken over. This must not sign the player
    // out or break the second connection.
    house->disconnect(first.connection);
    EXPECT_EQ(second.signIn(Author::Login), Code::Success);
    // Signing in again on the same connection doesn't count as a second login, so the client isn't
    // kicked by itself.
    EXPECT_THAT(second.heard(Author, Author::Kick), IsEmpty());
    EXPECT_EQ(second.join(table(GameType::Thirteen, 1)), Code::Success);

    EXPECT_EQ(second.signIn(Author::Logout), Code::Success);
    EXPECT_FALSE(table(GameType::Thirteen, 1).hasPeople());
    EXPECT_EQ(second.join(table(GameType::Thirteen, 1)), Code::PlayerNotExist);
}

TEST_F(Accounts, AnAccountSignsInOnlyWithTheTokenOfItsRegistration) {
    keepOnDisk();
    Client& owner = connect("nguyen_an");
    ASSERT_EQ(owner.signIn(Author::Register, {{"token", "the owner's secret"}}), Code::Success);
    // The first pass asks the house that made the registration, the second one that has read the
    // account back from the file.
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "after a restart" : "");
        Client& thief = connect("nguyen_an");
        for (const char* guess : {"", "a guess"}) {
            EXPECT_EQ(thief.signIn(Author::Login, {{"token", guess}}), Code::NoPermission);
            EXPECT_EQ(thief.signIn(Author::CheckRegister, {{"token", guess}}), Code::NoPermission);
        }
        // Checked in the first pass only: after it the right token signs in on another connection
        // and the house restarts. A wrong guess must not disturb the player who is signed in.
        if (!restarts) {
            EXPECT_THAT(owner.heard(Author, Author::Kick), IsEmpty());
        }
        EXPECT_EQ(connect("nguyen_an").signIn(Author::Login, {{"token", "the owner's secret"}}),
                  Code::Success);
        restart();
    }
    // Looks through the raw bytes of the file: the token must not stand there as it was sent.
    EXPECT_EQ(engine::files::read(config.database).value_or("").find("the owner's secret"),
              std::string::npos);
}

TEST_F(Accounts, AnAccountOfAnOlderFileKeepsItsChipsAndTakesTheFirstTokenThatComes) {
    config.database = folder.path("older.sqlite");
    {
        // The block ends the life of this connection before the house opens the same file. The
        // table has no column for a token or for videos, so the house has to cope with a file that
        // lacks them.
        Database older(config.database);
        older.run(
            "CREATE TABLE accounts (id INTEGER PRIMARY KEY, provider TEXT NOT NULL, social_id TEXT NOT NULL, "
            "name TEXT NOT NULL UNIQUE COLLATE NOCASE, avatar TEXT NOT NULL, chips INTEGER NOT NULL, "
            "experience INTEGER NOT NULL DEFAULT 0, next_gift_time INTEGER NOT NULL DEFAULT 0, "
            "UNIQUE (provider, social_id)) STRICT");
        older.run(
            "INSERT INTO accounts VALUES (1, 'Google', 'id of nguyen_an', 'nguyen_an', '3', 4321, 5, 0)");
    }
    restart();
    Client& client = connect("nguyen_an");
    // The account has no token yet, so the first one sent is accepted and bound to it. From then
    // on another token is refused, as the last check shows.
    EXPECT_EQ(client.signIn(Author::Login, {{"token", "first"}}), Code::Success);
    EXPECT_EQ(client.player().chips, 4'321);
    // The code is `Invalid` even though the video pays; `giftCoin` tells whether chips were given.
    EXPECT_EQ(client.ask(Task, Task::VideoSuccess), Code::Invalid);
    EXPECT_EQ(at(client.last(Task, Task::VideoSuccess), "giftCoin"), 5'000);
    EXPECT_EQ(connect("nguyen_an").signIn(Author::Login, {{"token", "second"}}), Code::NoPermission);
}

TEST_F(Accounts, TheAccountsAreForTheOwnerAloneWhateverTheUmask) {
    keepOnDisk();
    // The umask belongs to the whole process, so the old value is put back right after the
    // restart. With 0 the system takes no permission bits away, and the mode is up to the server.
    const mode_t before = umask(0);
    restart();
    umask(before);
    signUp("nguyen_an");
    // The word `struct` is required, because the function `stat` has the same name and hides the
    // type.
    struct stat status {};
    ASSERT_EQ(stat(config.database.c_str(), &status), 0);
    // `st_mode` also holds the type of the file, which the mask removes. 0600 lets the owner read
    // and write and gives nobody else access.
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

/// A file as another program leaves it: its own tables, and the journal that SQLite gives by default.
std::string writeForeignDatabase(const std::string& path, const char* statements) {
    sqlite3* handle = nullptr;
    sqlite3_open(path.c_str(), &handle);
    EXPECT_EQ(sqlite3_exec(handle, statements, nullptr, nullptr, nullptr), SQLITE_OK) << statements;
    sqlite3_close(handle);
    return path;
}

/// Each file's name, mode, size and a digest of its bytes.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    // A folder is listed in no fixed order, so the map sorts the entries by name and two calls can
    // be compared. As the whole folder is read, a journal left beside a database shows up as a
    // difference too. `std::hash` need only agree with itself within one run, which is enough
    // here.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string bytes = engine::files::read(entry.path()).value_or("unreadable");
        const auto mode = static_cast<unsigned>(std::filesystem::status(entry).permissions());
        files[entry.path().filename()] = "mode " + std::to_string(mode) + ", " +
                                         std::to_string(bytes.size()) + " bytes, digest " +
                                         std::to_string(std::hash<std::string>()(bytes));
    }
    return files;
}

TEST_F(Accounts, AFileOfAnotherProgramIsRefusedWithTheReasonAndLeftAsItWas) {
    keepOnDisk();
    signUp("nguyen_an");
    // The house goes first, so that it no longer has the file open when the bytes are copied.
    house.reset();
    const std::string ours = engine::files::read(config.database).value_or("");
    // SQLite's default page is 4096 bytes, so a file larger than that has at least two pages, or
    // 8192 bytes. The copy of 4196 bytes then ends inside the second page.
    ASSERT_GT(ours.size(), 4096u);

    // A folder of their own, so that the snapshots hold none of the house's files.
    const test::ScratchFolder others;
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {
        {others.write("notes.txt", std::string(200, 'x')), "not an SQLite database"},
        {others.write("cut.sqlite", ours.substr(0, 4096 + 100)), "damaged or cut short"},
        {writeForeignDatabase(others.path("shop.sqlite"),
                              "CREATE TABLE accounts (id INTEGER PRIMARY KEY, login TEXT, balance REAL);"
                              "INSERT INTO accounts VALUES (1, 'an', 2.5)"),
         "its table accounts has no column provider, so it is another program's"},
        {writeForeignDatabase(others.path("notes.sqlite"), "CREATE TABLE notes (text TEXT)"),
         "it holds another program's table notes"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        // The house keeps its own file at 0600. Starting from 0644 makes it visible if a refused
        // file had its mode changed. This must come before the snapshot.
        std::filesystem::permissions(file, std::filesystem::perms(0644));
        const auto before = contentsOf(others.path());
        config.database = file;
        // The message has to name the file as well as the reason, and the start must fail by
        // throwing.
        EXPECT_THAT([&] { restart(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(reason))));
        EXPECT_EQ(contentsOf(others.path()), before);
    }

    // An empty file is a new database, as a missing one is.
    config.database = others.write("empty.sqlite", "");
    restart();
    EXPECT_EQ(signUp("nguyen_an").player().chips, config.startingChips);
    restart();
    EXPECT_EQ(connect("nguyen_an").signIn(Author::Login), Code::Success);
}

TEST_F(Accounts, AnAvatarIsOneOfTheBuiltInPicturesAndNeverAnAddress) {
    Client& client = connect("nguyen_an");
    // Registration doesn't fail on an unknown avatar but falls back to picture 1, while an update
    // with one is refused.
    client.signIn(Author::Register, {{"avatar", "http://example.com/spy.png"}});
    EXPECT_EQ(client.player().avatar, "1");
    EXPECT_EQ(client.ask(Account, Account::Update, {{"avatar", "31"}}), Code::InCorrectFormat);
    // 30 is the last picture. The `coin` sent along is ignored: the reply still shows the starting
    // chips.
    EXPECT_EQ(client.ask(Account, Account::Update, {{"avatar", "30"}, {"coin", 1}}), Code::Success);
    EXPECT_EQ(at(client.inbox.back(), "body.avatar"), "30");
    EXPECT_EQ(at(client.inbox.back(), "body.coin"), config.startingChips);
}

TEST_F(Accounts, AnOldClientIsToldToUpdate) {
    Client& client = signUp("nguyen_an");
    EXPECT_EQ(client.ask(Task, Task::Version, {{"version", 1}}), Code::Success);
    EXPECT_EQ(client.ask(Task, Task::Version, {{"version", 0}}), Code::VersionInvalid);
}

TEST_F(Accounts, GiftsAreGivenOnceAndSurviveARestart) {
    keepOnDisk();
    // The id holds a quote and SQL. It must be stored as plain text, and the login after the
    // restart has to find the account by exactly this string.
    const engine::ValueMap identity{{"socialId", "'); DROP TABLE accounts; --"}};
    Client& before = connect("nguyen_an");
    before.signIn(Author::Register, identity);
    before.ask(Account, Account::Update, {{"avatar", "12"}});
    before.ask(Task, Task::VideoSuccess);
    EXPECT_EQ(at(claimDailyGift(before), "giftCoin"), 10'000);
    // Codes are matched without regard to case.
    EXPECT_EQ(redeem(before, "Quelny"), Code::Success);
    EXPECT_EQ(redeem(before, "NOSUCHCODE"), Code::GiftCodeNotExist);
    EXPECT_EQ(redeem(before, "TRUNGTHU"), Code::GiftCodeOut);
    // The video gave 5,000 and the daily gift 10,000. The other 150,000 are the starting chips and
    // the code together.
    EXPECT_EQ(at(before.last(Account, Account::Update), "body.coin"), 165'000);

    // 86,000 seconds later is 400 short of a full day, which is the `timeToNextGift` expected
    // below. The clock has not moved since the first claim.
    config.startTime += 86'000;
    restart();
    Client& after = connect("nguyen_an");
    ASSERT_EQ(after.signIn(Author::Login, identity), Code::Success);
    EXPECT_EQ(at(after.inbox.back(), "body.coin"), 165'000);
    EXPECT_EQ(at(after.inbox.back(), "body.avatar"), "12");
    // A code is used up per account: this one has had it, while a newcomer may still redeem it.
    EXPECT_EQ(redeem(after, "QUELNY"), Code::GiftCodeRecieved);
    EXPECT_EQ(redeem(signUp("tran_binh"), "QUELNY"), Code::Success);

    const Frame tooEarly = claimDailyGift(after);
    EXPECT_EQ(at(tooEarly, "giftCoin"), 0);
    EXPECT_EQ(at(tooEarly, "timeToNextGift"), 400);
    wait(400);
    EXPECT_EQ(at(claimDailyGift(after), "coin"), 175'000);
}

TEST_F(Accounts, AVideoPaysAtMostOnceInFiveMinutesAndTenTimesADayEvenAfterARestart) {
    keepOnDisk();
    // A pointer, because the restart below calls for a new client. The lambda captures it by
    // reference and so follows the change.
    Client* client = &signUp("nguyen_an");
    const auto watch = [&] {
        client->ask(Task, Task::VideoSuccess);
        return at(client->last(Task, Task::VideoSuccess), "giftCoin");
    };
    EXPECT_EQ(watch(), 5'000);
    // -1 marks a video that doesn't pay.
    EXPECT_EQ(watch(), -1);
    wait(299);
    EXPECT_EQ(watch(), -1);
    // The first video paid above, so this loop brings the number to ten. The eleventh fails
    // although five minutes have passed, because the limit for the day is reached.
    for (int video = 2; video <= 10; ++video) {
        wait(300);
        EXPECT_EQ(watch(), 5'000) << "video " << video;
    }
    wait(300);
    EXPECT_EQ(watch(), -1);
    EXPECT_EQ(client->player().chips, config.startingChips + 50'000);

    // The new house must go on at the moment the old one stopped. Otherwise the clock would jump
    // back, and the refusal below would say nothing about the stored count.
    config.startTime = house->venue().timeline.now();
    restart();
    client = &connect("nguyen_an");
    client->signIn(Author::Login);
    EXPECT_EQ(watch(), -1);
    // Waits until the clock stands at 86,400 seconds, where the next day begins and the count
    // starts anew.
    wait(86'400 - config.startTime);
    EXPECT_EQ(watch(), 5'000) << "a new day";
}

TEST_F(Accounts, AHandReachesTheDiskWholeOrNotAtAll) {
    for (const bool finishes : {false, true}) {
        config.database = folder.path(finishes ? "finished" : "cut short");
        restart();
        gather(GameType::Thirteen, 3);
        deal();
        // Leaving in the middle of a hand costs this player 800, but the loss may reach the disk
        // only together with the end of the hand.
        seat(3).leave();
        // The gift is stored at once while the hand is still open, and it must not take the
        // unfinished result along. So a restart now leaves player1 with 20,000 more, and with
        // 20,800 if the hand has ended.
        redeem(seat(1), "TANTHU");
        if (finishes)
            seat(2).leave();

        restart();
        const auto chipsOf = [&](const char* name) {
            return connect(name).player().chips - config.startingChips;
        };
        EXPECT_EQ(chipsOf("player1"), finishes ? 20'800 : 20'000);
        EXPECT_EQ(chipsOf("player3"), finishes ? -800 : 0);
    }
}

TEST_F(Accounts, AResultWaitsWhileAnotherProgramHoldsTheFileAndIsShownOnceStored) {
    using Event = struct ModuleType::Game::Thirteen;
    const char* const instantWin = "2s 2c 2d 2h 3s 4s 6s 7s 9s Ts Qs Ks 3c";
    keepOnDisk();
    gather(GameType::Thirteen, 2);
    Table& second = table(GameType::Thirteen, 2);
    // Without computers the table has just the two people, so the expected winnings depend on
    // nobody else.
    second.arrange({.settings = {Bet}, .attractsComputers = false});
    Client& host = signUp("player3");
    Client& guest = signUp("player4");
    host.join(second);
    guest.join(second);
    wait(2);

    // Taken before both deals, so that neither result can be stored when it comes up.
    test::WriteLock lock(config.database);
    deal({{1, instantWin}});
    // The second table deals when its host begins, so its cards are laid ready beforehand. There
    // the winner sits in seat 2.
    dealer.stack({{2, instantWin}});
    guest.setReady();
    EXPECT_EQ(host.begin(), Code::Success);
    wait(60);
    const unsigned char zone = second.zone();
    EXPECT_THAT(seat(2).heard(zone, Event::InstantWin), IsEmpty());
    EXPECT_THAT(host.heard(zone, Event::InstantWin), IsEmpty());
    // A gift isn't queued as a result is: the code is refused at once.
    EXPECT_EQ(redeem(host, "QUELNY"), Code::Unknown);

    lock.release();
    // Longer than the longest wait between two tries, so both results must have been stored by
    // now.
    wait(3);
    EXPECT_EQ(numberAt(seat(2).last(zone, Event::InstantWin), "players.2.coin"),
              config.startingChips - 4 * Bet);
    EXPECT_EQ(numberAt(host.last(zone, Event::InstantWin), "players.2.winCoin"), 4 * Bet);

    // The frames above come from memory. The restart shows that both results are in the file as
    // well, one winner and one loser for each table.
    restart();
    const std::pair<const char*, long long> onDisk[] = {
        {"player1", 4 * Bet}, {"player2", -4 * Bet}, {"player3", -4 * Bet}, {"player4", 4 * Bet}};
    for (const auto& [name, won] : onDisk)
        EXPECT_EQ(connect(name).player().chips, config.startingChips + won) << name;
}

TEST_F(Accounts, AResultIsTriedAgainAfterWaitsThatDoubleFromAQuarterOfASecondToTwoSeconds) {
    keepOnDisk();
    gather(GameType::Thirteen, 2);
    // From the first try: 0.25, 0.75, 1.75, 3.75, 5.75 and every 2 seconds then, and after a store the
    // waits begin again.
    const struct {
        double held;
        double stored;
    } rounds[] = {{0.125, 0.25}, {0.375, 0.75}, {1, 1.75},    {2, 3.75},
                  {5, 5.75},     {20.5, 21.75}, {0.125, 0.25}};
    // A power of two, like the fractions in the table, so the sums are exact and can be compared
    // without drift.
    constexpr double Step = 1.0 / 32;
    for (const auto& [held, stored] : rounds) {
        SCOPED_TRACE(held);
        // Optional, so that the lock can be let go in the middle of the block.
        std::optional<test::WriteLock> lock(config.database);
        deal({{1, "2s 2c 2d 2h 3s 4s 6s 7s 9s Ts Qs Ks 3c"}});
        ASSERT_EQ(house->venue().ledger.waiting(), 1u);
        wait(held);
        lock.reset();
        double waited = held;
        // The limit ends the loop if the result is never stored.
        for (; house->venue().ledger.waiting() > 0 && waited < 60; waited += Step)
            wait(Step);
        EXPECT_DOUBLE_EQ(waited, stored);
        wait(10);
    }
}

TEST_F(Accounts, AGiftThatCannotBeStoredIsNotGiven) {
    keepOnDisk();
    Client& client = signUp("nguyen_an");
    Database intruder(config.database);
    // The trigger makes each update of an account fail while reading still works.
    intruder.run("CREATE TRIGGER full BEFORE UPDATE ON accounts BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // A failed store must leave the chips in memory alone as well, and must not use up the code:
    // it works once the trigger is gone.
    EXPECT_EQ(redeem(client, "QUELNY"), Code::Unknown);
    EXPECT_EQ(client.player().chips, config.startingChips);

    intruder.run("DROP TRIGGER full");
    EXPECT_EQ(redeem(client, "QUELNY"), Code::Success);
}

TEST_F(Accounts, BadFilesStopTheStartWithTheReason) {
    // A misspelt setting is an error and isn't passed over. Where the text can't be parsed at all,
    // the message is checked for the file name only.
    const std::pair<const char*, const char*> cases[] = {
        {"daily_gift = -1", "bad.toml: daily_gift: expected a whole number"},
        {"dayly_gift = 1", "bad.toml: dayly_gift: expected the name of a setting"},
        {"table_password = 'a b'", "bad.toml: table_password: expected 1 to 20 letters"},
        {"[gift_codes]\nTET = 'lots'", "bad.toml: gift_codes.TET: expected a whole number"},
        {"= =", "bad.toml: "},
    };
    for (const auto& [text, reason] : cases) {
        const std::string path = folder.write("bad.toml", text);
        EXPECT_THAT([&] { config.read(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }

    config.database = folder.write("notes.txt", std::string(200, 'x'));
    EXPECT_THAT([&] { restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("notes.txt")));
}

}  // namespace
}  // namespace korvani::server
