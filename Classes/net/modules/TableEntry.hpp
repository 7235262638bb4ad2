#pragma once

namespace korvani {

class ServerMessage;
class TableInfo;

// The steps that the table list, the join, the settings and the restore have in common.

/// Stores the limits that the message gives for its game and room. Absent ones keep their values.
void storeRoomLimits(const ServerMessage& message);

/// Makes the table that the message names the current one, with empty seats, and its room the chosen
/// room of its game. Null, and nothing changes, when that table is not filed.
TableInfo* enterTable(const ServerMessage& message);

/// Replaces the table's locked seats by those of the message.
void lockSeats(const ServerMessage& message, TableInfo& table);

}  // namespace korvani
