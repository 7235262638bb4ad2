/*
 * An interface for reporting usage in four forms: screens, events, timings and social actions. The
 * reporting calls return nothing, so a caller cannot learn from them whether a figure was
 * delivered.
 */
#pragma once

#include <string>

namespace platform {

/// Where usage figures go.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start() = 0;
    virtual void screen(const std::string& name) = 0;
    virtual void event(const std::string& category, const std::string& action, const std::string& label,
                       int value) = 0;
    virtual void timing(const std::string& category, int value, const std::string& name,
                        const std::string& label) = 0;
    virtual void social(const std::string& network, const std::string& action, const std::string& target) = 0;
};

}  // namespace platform
