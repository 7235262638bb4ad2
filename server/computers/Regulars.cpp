/*
 * Plans what the computer players do between hands, one step at a time. `review` drops the step
 * that was pending, looks at the table afresh and puts at most one new step on the timeline, so
 * things go on only when it is called again after a change. Accepted invitations wait on timers of
 * their own, which `review` leaves alone.
 */
#include "server/computers/Regulars.hpp"

#include <algorithm>

#include "Classes/net/Code.hpp"
#include "server/Venue.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {
namespace {

constexpr double BeforeReady = 0.5;
constexpr double BeforeBeginning = 1.5;
constexpr double BeforeAccepting = 2;
constexpr double BeforeWalkingIn = 4;
constexpr double Patience = 30;

}  // namespace

// Seats fewer than `count` when the idle computer players or the free seats run out, since `admit`
// then does nothing.
void Regulars::takeSeats(int count) {
    next_.cancel();
    invited_.clear();
    for (int taken = 0; taken < count; ++taken)
        admit(pickNewcomer());
    for (Player* computer : table_.players())
        table_.setReady(*computer, computer != table_.host());
}

void Regulars::acceptInvitation(Player& computer) {
    // Accepting again replaces the earlier timer, which calls off the earlier arrival.
    invited_[&computer] =
        table_.venue().timeline.after(BeforeAccepting, [this, &computer] { admit(&computer); });
}

void Regulars::review() {
    next_.cancel();
    // The pending step is already cancelled, so returning here leaves nothing planned.
    if (table_.hand() || !(table_.hasPeople() || table_.plan().playsAlone) || !table_.host())
        return;
    const auto after = [this](double seconds, std::function<void()> step) {
        next_ = table_.venue().timeline.after(seconds, std::move(step));
    };

    for (Player* player : table_.players()) {
        if (!player->isComputer())
            continue;
        fillPurse(*player);
        // Only one player gets ready for each review. Those after him in the list wait for a later
        // one, which spaces them out.
        if (player != table_.host() && !table_.isReady(*player))
            return after(BeforeReady, [this, player] { table_.setReady(*player, true); });
    }

    // Beginning comes before company, so a computer host does not hold out for a fuller table once
    // play is allowed. While a person hosts, only a newcomer can be planned here.
    const bool isHosting = table_.host()->isComputer();
    if (isHosting && table_.verdictOnBeginning() == Code::Success)
        after(BeforeBeginning, [this] { table_.begin(); });
    else if (wantsCompany())
        after(BeforeWalkingIn, [this] { admit(pickNewcomer()); });
    else if (Player* dawdler = findDawdler(); isHosting && dawdler)
        after(Patience, [this, dawdler] { table_.kick(*dawdler); });
}

Player* Regulars::pickNewcomer() const {
    Venue& venue = table_.venue();
    const std::vector<Player*> idle = venue.roster.idleComputers();
    return idle.empty() ? nullptr : idle[venue.chance.between(0, static_cast<int>(idle.size()) - 1)];
}

void Regulars::admit(Player* computer) {
    // Checked on arrival, because an invited player comes some time after he accepted: he may have
    // sat down elsewhere, or the last seat may be gone.
    if (!computer || computer->table || !table_.hasFreeSeat())
        return;
    fillPurse(*computer);
    table_.add(*computer);
}

/// Computer players have no accounts: one who cannot afford the table finds more chips between two hands.
void Regulars::fillPurse(Player& computer) {
    if (computer.chips >= table_.chipsToPlay())
        return;
    // With 1,000 chips needed to play, this adds 100 times 30 to 150, so 3,000 to 15,000 chips.
    computer.chips += table_.chipsToPlay() / 10 * table_.venue().chance.between(30, 150);
    // On the way in from `admit` he has no table yet, so there is nobody to tell.
    if (computer.table)
        table_.broadcast(computer.updateNotice());
}

/// They leave the last seat for a friend, unless the table needs it to play.
bool Regulars::wantsCompany() const {
    const TableSettings& settings = table_.settings();
    const int wanted = std::max(FewestPlayers, settings.maxPlayers - 1);
    return table_.plan().attractsComputers && settings.password.empty() &&
           std::ssize(table_.players()) < wanted;
}

Player* Regulars::findDawdler() const {
    std::vector<Player*> people = table_.players();
    std::erase_if(people, [](const Player* player) { return player->isComputer(); });
    const auto isReady = [this](const Player* person) { return table_.isReady(*person); };
    const auto dawdler = std::ranges::find_if_not(people, isReady);
    // Somebody on his own is never a dawdler, as no other person waits for him. The search may
    // find a person who hosts, but `review` uses the result only when a computer player does.
    return dawdler != people.end() && std::ranges::any_of(people, isReady) ? *dawdler : nullptr;
}

}  // namespace korvani::server
