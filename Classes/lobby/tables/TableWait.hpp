#pragma once

#include <functional>

/// The spinners of the table list. Each sends its request once it has appeared. None outlasts the connection:
/// one that finds it closed raises `event::ServerLostConnect`, and that closes them all.
namespace korvani::TableWait {

using Request = std::function<void()>;

/// Until the list has its tables. `request` is empty when they have been asked for already.
void forTables(Request request);

/// Until the server refuses the join, or seats the player. Then the spinner goes and the table opens.
void forSeat(Request request);
bool isWaitingForSeat();

/// Lays the seats out, and goes to the table just joined.
void openTable();

}  // namespace korvani::TableWait
