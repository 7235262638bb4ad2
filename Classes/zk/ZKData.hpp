#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "Classes/zk/ToString.hpp"
#include "engine/storage/Store.hpp"

namespace zk {

/// Stores the value, an enumerator as its number, and flushes the store.
template <class T>
void setInfoHelper(const std::string& key, const T& value) {
    if constexpr (std::is_enum_v<T>)
        engine::store::set(key, static_cast<int>(value));
    else
        engine::store::set(key, value);
    engine::store::flush();
}

template <class T>
T getInfoHelper(const std::string& key, const T& fallback) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(engine::store::get(key, static_cast<int>(fallback)));
    else
        return engine::store::get(key, fallback);
}

namespace detail {

template <class... SubKeys>
std::string createKey(SubKeys... subKeys) {
    return (std::string() + ... + toString("___", static_cast<int>(subKeys)));
}

/// The untyped half of a stored value.
class ZKDataBase {
public:
    explicit ZKDataBase(std::string key) : key_(std::move(key)) {}

    const std::string& getKey() const { return key_; }

private:
    std::string key_;
};

}  // namespace detail

/// A value that is remembered between runs. With `SubKeys` (ints or enumerations) it is a family of
/// values, one for each combination. Nothing is cached, so two objects with one key always agree.
template <class T, class... SubKeys>
class ZKData : public detail::ZKDataBase {
public:
    ZKData(std::string key, T fallback) : ZKDataBase(std::move(key)), fallback_(std::move(fallback)) {}

    T get(SubKeys... subKeys) const { return getInfoHelper(storedKey(subKeys...), fallback_); }
    void set(const T& value, SubKeys... subKeys) const { setInfoHelper(storedKey(subKeys...), value); }

    /// One member of the family.
    ZKData<T> at(SubKeys... subKeys) const { return {storedKey(subKeys...), fallback_}; }

private:
    std::string storedKey(SubKeys... subKeys) const { return getKey() + detail::createKey(subKeys...); }

    T fallback_;
};

}  // namespace zk
