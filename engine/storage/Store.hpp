#pragma once

#include <string>

/// The small values that outlive a run. They stay in memory only until `open` names a file.
namespace engine::store {

/// Replaces the values by those of the file at `path`, which later flushes write. A file that is
/// damaged is set aside as "<path>.damaged".
void open(const std::string& path);

/// The stored value, or `fallback` when there is none that reads as a `T`.
/// `T` is bool, int, float or std::string.
template <class T>
T get(const std::string& key, const T& fallback);

template <class T>
void set(const std::string& key, const T& value);

/// Writes the file if a value has changed: all of it or nothing, and readable by its owner alone.
void flush();

}  // namespace engine::store
