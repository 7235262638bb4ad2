#pragma once

#include <string>

namespace korvani {

/// Reports what the player does, tagged with the platform and, where it matters, the current game.
class AnalyticHandler {
public:
    static AnalyticHandler* getInstance();

    void logScreen(const std::string& name);
    void logDialog(const std::string& name);
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value);
    void logTiming(const std::string& category, int value, const std::string& name, const std::string& label);
    void logSocial(const std::string& network, const std::string& action, const std::string& target);
    void logGamePlay(const std::string& action, const std::string& label, int value);
    void logNoneGamePlay(const std::string& action, const std::string& label, int value);
    void logKeyPress(const std::string& action, const std::string& label, int value);

private:
    AnalyticHandler();
};

}  // namespace korvani
