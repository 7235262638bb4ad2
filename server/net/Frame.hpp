#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.hpp"

namespace korvani::server {

/// What the server tells a client.
struct Frame {
    unsigned char module = 0;
    unsigned char event = 0;
    engine::ValueMap members;

    /// The two codes and the JSON text, before the substitution.
    std::string bytes() const;
};

/// What a client asks. A member that is absent or of another kind reads as -1, false or empty, and so
/// does a number with a fraction.
struct Request {
    unsigned char module = 0;
    unsigned char action = 0;
    std::string json;

    long long number(const std::string& key) const;
    bool flag(const std::string& key) const;
    std::string text(const std::string& key) const;
    std::vector<int> numbers(const std::string& key) const;

    /// The answer under the request's own codes, with a result code and, unless it is empty, a "body".
    Frame reply(int code, engine::ValueMap body = {}) const;
};

/// `first` with the members of `second` added.
engine::ValueMap joined(engine::ValueMap first, engine::ValueMap second);

}  // namespace korvani::server
