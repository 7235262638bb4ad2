#include "server/net/Guard.hpp"

#include <utility>

#include "Classes/net/ModuleType.hpp"
#include "server/accounts/Sessions.hpp"

namespace korvani::server {
namespace {

// In requests a second, then how many may come at once. A person at a table never comes near them.
constexpr RateLimit RequestLimit(20, 60);
constexpr RateLimit ChatLimit(0.5, 5);
constexpr RateLimit ThrowLimit(0.5, 3);
constexpr RateLimit InvitationLimit(0.2, 3);

/// A client that has had this many requests dropped, with fewer than one a second since, is flooding.
constexpr RateLimit Patience(1, 100);

}  // namespace

Guard::Guard(const Config& config, Timeline& timeline, const Sessions& sessions, Closer close)
    : config_(config), timeline_(timeline), sessions_(sessions), close_(std::move(close)) {}

void Guard::open(ConnectionId connection, const std::string& address) {
    shares_.insert_or_assign(connection, Share{address, RequestLimit, Patience, {}});
    watchSignIn(connection, true, config_.signInSeconds);
}

void Guard::awaitName(ConnectionId connection) {
    const auto found = shares_.find(connection);
    // 0 gives no more time: the connection keeps what is left of its time to sign in.
    if (found == shares_.end() || config_.nameSeconds == 0 ||
        std::exchange(found->second.hasAwaitedName, true))
        return;
    watchSignIn(connection, true, config_.nameSeconds);
}

/// Looks again after the whole time, so that a connection that has signed out has that long to sign in anew.
void Guard::watchSignIn(ConnectionId connection, bool wasSignedOut, long long seconds) {
    if (config_.signInSeconds == 0)
        return;
    shares_.at(connection).signInCheck = timeline_.after(static_cast<double>(seconds), [=, this] {
        const bool isSignedOut = !sessions_.playerOn(connection);
        if (isSignedOut && wasSignedOut)
            close_(connection);
        else
            watchSignIn(connection, isSignedOut, config_.signInSeconds);
    });
}

bool Guard::admits(ConnectionId connection, const Request& request) {
    const auto found = shares_.find(connection);
    if (found == shares_.end())
        return true;
    Share& share = found->second;
    const double now = timeline_.now();
    RateLimit* const particular = limitFor(connection, request);
    if (share.requests.allows(now) && (!particular || particular->allows(now)))
        return true;
    if (!share.patience.allows(now))
        close_(connection);
    return false;
}

bool Guard::mayRegister(ConnectionId connection) {
    const auto found = shares_.find(connection);
    if (found == shares_.end() || isExempt(found->second.address))
        return true;
    return static_cast<long long>(recentRegistrationsFrom(found->second.address)) <
           config_.registrationsPerAddress;
}

void Guard::noteRegistration(ConnectionId connection) {
    const auto found = shares_.find(connection);
    if (found == shares_.end() || isExempt(found->second.address))
        return;
    forgetOldRegistrations();
    registrations_[found->second.address].push_back(timeline_.now());
}

/// Before the sign-in these requests reach nobody, so only the general share counts them.
RateLimit* Guard::limitFor(ConnectionId connection, const Request& request) {
    using namespace ModuleType;
    const Player* player = sessions_.playerOn(connection);
    RateLimit Allowance::*kind = nullptr;
    if (request.module == ModuleType::Chat && request.action == Chat::Send)
        kind = &Allowance::chat;
    else if (request.module == ModuleType::Chat && request.action == Chat::Throw)
        kind = &Allowance::throws;
    else if (request.module == Invite && request.action == Invite::Send)
        kind = &Allowance::invitations;
    if (!kind || !player)
        return nullptr;
    Allowance& allowance =
        allowances_.try_emplace(player, Allowance{ChatLimit, ThrowLimit, InvitationLimit}).first->second;
    return &(allowance.*kind);
}

bool Guard::isExempt(const std::string& address) const {
    return config_.registrationsPerAddress == 0 || (config_.exemptsLoopback && Sockets::isLoopback(address));
}

/// Registrations are rare, so each can afford to look at all the addresses that have registered lately.
void Guard::forgetOldRegistrations() {
    const double tooOld = timeline_.now() - static_cast<double>(config_.registrationSeconds);
    std::erase_if(registrations_,
                  [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= tooOld; });
}

std::size_t Guard::recentRegistrationsFrom(const std::string& address) {
    const auto found = registrations_.find(address);
    if (found == registrations_.end())
        return 0;
    std::deque<double>& times = found->second;
    const double tooOld = timeline_.now() - static_cast<double>(config_.registrationSeconds);
    while (!times.empty() && times.front() <= tooOld)
        times.pop_front();
    return times.size();
}

}  // namespace korvani::server
