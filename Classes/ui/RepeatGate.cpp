/*
 * Decides whether enough time has passed under a mark for an action to happen again.
 */
#include "Classes/ui/RepeatGate.hpp"

#include <set>

#include "Classes/model/TimeUtils.hpp"

namespace korvani {

bool RepeatGate::isOpen(const std::string& mark, long long microseconds) {
    static std::set<std::string> seen;
    const bool waited = TimeUtils::getDeltaMicroseconds(mark, false) >= microseconds;
    // The insert stands first so that the mark is recorded even when `waited` is already true.
    return seen.insert(mark).second || waited;
}

bool RepeatGate::pass(const std::string& mark, long long microseconds) {
    if (!isOpen(mark, microseconds))
        return false;
    TimeUtils::takeBegin(mark);
    return true;
}

}  // namespace korvani
