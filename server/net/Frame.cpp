/*
 * Translates between the wire's JSON and the server's types: frames become bytes, and members of a
 * request are read with a default for whatever does not fit.
 */
#include "server/net/Frame.hpp"

#include <cmath>

#include "Classes/net/JsonUtils.hpp"

namespace korvani::server {
namespace {

// The value passed in is both the default and what fixes the type to parse.
template <class T>
T member(const std::string& json, const std::string& key, T value) {
    JsonUtils::parseJsonToVar(json, key, value);
    return value;
}

}  // namespace

std::string Frame::bytes() const {
    return std::string{static_cast<char>(module), static_cast<char>(event)} + JsonUtils::parseFormat(members);
}

long long Request::number(const std::string& key) const {
    const JsonUtils::Document document(json);
    long long whole = -1;
    double exact = 0;
    // Read as a whole number and again as a double to catch fractions: 2.5 differs from its
    // truncated 2, so the answer is -1.
    JsonUtils::parseToVar({key}, document, whole);

    // A seat, an item or a bet cut down from a fraction would be a number that the client never meant.
    if (JsonUtils::parseToVar({key}, document, exact) && exact != std::trunc(exact))
        return -1;
    return whole;
}

bool Request::flag(const std::string& key) const {
    return member(json, key, false);
}

std::string Request::text(const std::string& key) const {
    return member(json, key, std::string());
}

std::vector<int> Request::numbers(const std::string& key) const {
    return JsonUtils::getListIndexFromJsonByName(json, key);
}

Frame Request::reply(int code, engine::ValueMap body) const {
    Frame frame{module, action, {{"code", code}}};
    if (!body.empty())
        frame.members["body"] = std::move(body);
    return frame;
}

engine::ValueMap joined(engine::ValueMap first, engine::ValueMap second) {
    // Where both have a key, merge keeps the value of `first`.
    first.merge(second);
    return first;
}

}  // namespace korvani::server
