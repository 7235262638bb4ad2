/*
 * Declares an analytics service that keeps no state: starting it does nothing, and its other calls
 * work in any order.
 */
#pragma once

#include "platform/services/Analytics.hpp"

namespace platform::desktop {

/// Writes to the debug log and sends nothing anywhere.
class LoggedAnalytics : public Analytics {
public:
    void start() override {}
    void screen(const std::string& name) override;
    void event(const std::string& category, const std::string& action, const std::string& label,
               int value) override;
    // The number comes second here but last in `event`, and the logged fields follow the same
    // order.
    void timing(const std::string& category, int value, const std::string& name,
                const std::string& label) override;
    void social(const std::string& network, const std::string& action, const std::string& target) override;
};

}  // namespace platform::desktop
