/*
 * Drives a house without sockets. A client's request goes straight into the house, whose callback
 * puts the frames it sends into the inbox of the client concerned, and the helpers read answers
 * from there. The fixture builds the house from config, seats people at a table and deals them
 * stacked cards. Time passes only when a test waits.
 */
#include "tests/server/HouseFixture.hpp"

#include <sstream>

#include "Classes/net/JsonUtils.hpp"

namespace korvani::server {

// Walks the path one key at a time: for "body.coin" it finds "body", takes its map, then finds
// "coin" there. A value that is no map leaves members null, so a further key yields an empty
// value. The path needs at least one key.
engine::Value at(const Frame& frame, const std::string& path) {
    const engine::ValueMap* members = &frame.members;
    const engine::Value* found = nullptr;
    std::istringstream keys(path);
    for (std::string key; std::getline(keys, key, '.'); members = found->getIf<engine::ValueMap>()) {
        if (!members || !members->contains(key))
            return {};
        found = &members->at(key);
    }
    return *found;
}

long long numberAt(const Frame& frame, const std::string& path) {
    const engine::Value value = at(frame, path);
    // -1 stands for a missing member and for one that is no integer, so a member that really is -1
    // looks the same.
    return value.getIf<long long>() ? *value.getIf<long long>() : -1;
}

Cards cardsAt(const Frame& frame, const std::string& path) {
    const engine::Value value = at(frame, path);
    Cards cards;
    // A missing list gives no cards; in a list that is there, each entry must be an integer.
    if (const auto* ids = value.getIf<engine::ValueVector>()) {
        for (const engine::Value& id : *ids)
            cards.emplace_back(static_cast<int>(*id.getIf<long long>()));
    }
    return cards;
}

int Client::ask(unsigned char module, unsigned char action, const engine::ValueMap& members) {
    // receive() has put the answer into the inbox by the time it returns, so a longer list means
    // an answer, and its last frame is the newest.
    const std::size_t before = heard(module, action).size();
    house->receive(connection, {module, action, JsonUtils::parseFormat(members)});
    const std::vector<Frame> answers = heard(module, action);
    return answers.size() > before ? static_cast<int>(numberAt(answers.back(), "code")) : Code::Invalid;
}

int Client::askTable(unsigned char module, unsigned char action, engine::ValueMap members) {
    // The player must sit at a table, since its address is read here.
    return ask(module, action, joined(std::move(members), player().table->address()));
}

int Client::signIn(unsigned char action, engine::ValueMap members) {
    const engine::ValueMap usual{
        {"playerId", name}, {"socialId", "id of " + name}, {"playerType", "Google"}, {"avatar", "7"}};
    // The usual members fill in what the caller has not given.
    return ask(ModuleType::Author, action, joined(std::move(members), usual));
}

int Client::join(const Table& table, const std::string& password) {
    return ask(SelectModule, Select::Join, joined(table.address(), {{"password", password}}));
}

int Client::set(int kind, engine::Value value) {
    return askTable(TableModule, Control::Setting, {{"action", kind}, {"value", std::move(value)}});
}

void Client::kick(int seat) {
    askTable(ModuleType::Chat, ModuleType::Chat::Kick, {{"kick", true}, {"kickPlayerIdx", seat}});
}

void Client::move(unsigned char action, engine::ValueMap members) {
    askTable(player().table->zone(), action, std::move(members));
}

std::vector<Frame> Client::heard(unsigned char module, unsigned char event) const {
    std::vector<Frame> found;
    std::ranges::copy_if(inbox, std::back_inserter(found),
                         [&](const Frame& frame) { return frame.module == module && frame.event == event; });
    return found;
}

Frame Client::last(unsigned char module, unsigned char event) const {
    const std::vector<Frame> found = heard(module, event);
    EXPECT_FALSE(found.empty()) << name << " has not heard " << +module << "/" << +event;
    return found.empty() ? Frame() : found.back();
}

HouseFixture::HouseFixture() {
    config.readShipped();
    config.invitationSeconds = 0;
    restart();
}

void HouseFixture::restart() {
    // The house goes before the clients, because its callback writes into them; gathered_ would
    // otherwise point at clients that are gone.
    house.reset();
    clients.clear();
    gathered_.clear();
    house = std::make_unique<House>(config, [this](ConnectionId connection, const Frame& frame) {
        // Connections are numbered from 1 in the order of connect(), so connection 1 is
        // clients[0].
        clients.at(connection - 1).inbox.push_back(frame);
    });
    // Passed by reference, so cards stacked later reach this house; each new house needs it again.
    house->venue().dealer = std::ref(dealer);
}

Client& HouseFixture::connect(const std::string& name) {
    return clients.emplace_back(Client{house.get(), clients.size() + 1, name});
}

Client& HouseFixture::signUp(const std::string& name) {
    Client& client = connect(name);
    EXPECT_EQ(client.signIn(ModuleType::Author::Register), Code::Success);
    return client;
}

Table& HouseFixture::table(GameType game, int id, RoomIndex room) const {
    return *house->lobby().room(game, room).table(id);
}

Table& HouseFixture::gather(GameType game, int count, TableSettings settings) {
    Table& place = table(game, 1);
    place.arrange({.settings = settings, .attractsComputers = false});
    for (int number = 1; number <= count; ++number) {
        gathered_.push_back(&signUp("player" + std::to_string(number)));
        EXPECT_EQ(seat(number).join(place, settings.password), Code::Success);
    }
    wait(2);
    return place;
}

void HouseFixture::deal(const std::map<int, std::string>& hands) {
    // The cards must be stacked before the host begins the hand.
    dealer.stack(hands);
    for (Client* guest : gathered_)
        guest->setReady();
    EXPECT_EQ(seat(1).begin(), Code::Success);
    wait(termsOf(seat(1).player().table->game()).dealSeconds);
}

std::vector<long long> HouseFixture::winnings() const {
    std::vector<long long> bets;
    for (const Client* client : gathered_)
        bets.push_back((client->player().chips - config.startingChips) / Bet);
    return bets;
}

}  // namespace korvani::server
