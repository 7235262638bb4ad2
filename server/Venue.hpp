/*
 * Gathers the state that a server's parts work on together, built from one set of settings.
 */
#pragma once

#include <utility>

#include "server/Config.hpp"
#include "server/accounts/Ledger.hpp"
#include "server/accounts/Roster.hpp"
#include "server/base/Chance.hpp"
#include "server/base/Timeline.hpp"
#include "server/games/Dealer.hpp"

namespace korvani::server {

/// What all the rooms and tables of one server share.
struct Venue {
    // `config` must stay the first member: the settings are moved into it, and the clock, chance
    // and roster are then built from it.
    explicit Venue(Config settings)
        : config(std::move(settings)),
          timeline(config.startTime),
          chance(config.seed),
          roster(config.database) {}

    Config config;
    Timeline timeline;
    Chance chance;
    Roster roster;
    Ledger ledger{roster, timeline};
    Dealer dealer = dealShuffled;
};

}  // namespace korvani::server
