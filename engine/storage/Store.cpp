/*
 * Keeps settings as text in one process-wide state and mirrors them in a file. `open` loads the
 * file, `get` and `set` work on memory alone, and `flush` writes all values when one has changed.
 * Types are converted on each call, so the file records none.
 */
#include "engine/storage/Store.hpp"

#include <charconv>
#include <filesystem>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/storage/Files.hpp"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string>;

// The file is one quoted key and quoted value to a line. The last line shows that none is missing.
constexpr std::string_view LastLine = "end";

struct State {
    Values values;
    std::string path;
    bool changed = false;
};

State& state() {
    static State instance;
    return instance;
}

template <class T>
std::string toText(const T& value) {
    // Seventeen significant digits bring back every int and float, and keep an int such as 100000
    // free of an exponent that `fromText` would refuse.
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else
        return format("%.17g", static_cast<double>(value));
}

template <class T>
std::optional<T> fromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    } else {
        T number{};
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, number);
        // The whole text must be used up: "12px" is no number, and "1.5" is no int.
        return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
    }
}

std::string serialise(const Values& values) {
    std::ostringstream file;
    for (const auto& [key, text] : values)
        file << std::quoted(key) << ' ' << std::quoted(text) << '\n';
    file << LastLine << '\n';
    return std::move(file).str();
}

std::optional<Values> parse(const std::string& bytes) {
    std::istringstream file(bytes);
    Values values;
    std::string key;
    // The peek is needed because `std::quoted` also accepts a bare word and would take the last
    // line for a key.
    while ((file >> std::ws).peek() == '"' && file >> std::quoted(key))
        file >> std::quoted(values[key]);
    std::string last;
    // A value cut off in the middle leaves the stream failed, so this read fails too and the file
    // is refused.
    if (file >> last && last == LastLine)
        return values;
    return std::nullopt;
}

void setAside(const std::string& path) {
    log::warning(path + ": damaged; it is set aside and the defaults are used");
    std::error_code ignored;
    fs::rename(path, path + ".damaged", ignored);
}

void createPrivateFolder(const fs::path& folder) {
    std::error_code ignored;
    // True only when a folder was made, so the permissions of an existing one are left alone.
    if (fs::create_directories(folder, ignored))
        fs::permissions(folder, fs::perms::owner_all, ignored);
}

/// The old file stays whole until the new one is on the disk.
bool replaceFile(const std::string& path, const std::string& bytes) {
    const std::string draft = path + ".new";
    ::unlink(draft.c_str());
    // O_EXCL insists on a new file, so a draft left by an interrupted run has to be unlinked
    // first.
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    // A short write counts as a failure. The sync comes before the rename, so that the name never
    // passes to bytes that are not yet on the disk.
    const bool written = ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0;
    // Closing stands first in the chain so that the descriptor is released even after a failed
    // write.
    return ::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

void open(const std::string& path) {
    // This also clears the values and the change mark, so changes not yet flushed are dropped.
    state() = {.path = path};
    createPrivateFolder(fs::path(path).parent_path());
    const auto bytes = files::read(path);
    if (!bytes)
        return;
    if (auto values = parse(*bytes))
        state().values = std::move(*values);
    else
        setAside(path);
}

template <class T>
T get(const std::string& key, const T& fallback) {
    const auto found = state().values.find(key);
    return found == state().values.end() ? fallback : fromText<T>(found->second).value_or(fallback);
}

template <class T>
void set(const std::string& key, const T& value) {
    std::string text = toText(value);
    const auto [entry, added] = state().values.try_emplace(key);
    // `added` matters for empty text: storing "" under a new key equals the fresh entry, yet has
    // to be written.
    state().changed |= added || entry->second != text;
    entry->second = std::move(text);
}

void flush() {
    State& store = state();
    if (!store.changed || store.path.empty())
        return;
    // After a failure the change mark stays, so the next flush tries again.
    if (replaceFile(store.path, serialise(store.values)))
        store.changed = false;
    else
        log::warning(store.path + ": cannot be written");
}

// The templates are defined in this source only, so other types would not link without a line
// here.
template bool get(const std::string&, const bool&);
template int get(const std::string&, const int&);
template float get(const std::string&, const float&);
template std::string get(const std::string&, const std::string&);
template void set(const std::string&, const bool&);
template void set(const std::string&, const int&);
template void set(const std::string&, const float&);
template void set(const std::string&, const std::string&);

}  // namespace engine::store
