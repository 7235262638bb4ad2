#pragma once

namespace korvani::server {

struct Player;
struct Request;

/// Checks and carries out a request that names a table: a control, chat, an invitation or a move. Unless
/// the player sits at that very table, it is refused.
void handleTableRequest(Player& player, const Request& request);

}  // namespace korvani::server
