#pragma once

namespace korvani {

/// What `event::DoneWaiting` reports. A waiting dialog closes on its own value.
enum class WaitingEventType { TableData, JoinFailed, Joined, ForegroundCheck };

}  // namespace korvani
