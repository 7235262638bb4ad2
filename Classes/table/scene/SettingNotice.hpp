#pragma once

namespace korvani {

class TableInfo;

/// Whether the host's change of this kind of setting is told to the players.
bool isAnnouncedSetting(unsigned char kind);

/// Tells the player, and whatever else depends on it, that the host has changed one setting of `table`.
/// An unknown kind of setting is passed over.
void announceSetting(unsigned char kind, const TableInfo& table);

}  // namespace korvani
