#pragma once

namespace korvani {

class TableInfo;

/// Tells the player, and whatever else depends on it, that the host has changed one setting of `table`.
/// An unknown kind of setting is passed over.
void announceSetting(unsigned char kind, const TableInfo& table);

}  // namespace korvani
