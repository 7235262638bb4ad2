/*
 * Matches what a class binds against the entries left below it, removing each entry as it is
 * claimed.
 */
#include "engine/layout/Members.hpp"

#include "engine/ui/ControlButton.hpp"

namespace engine {

Node* Names::take(std::string_view name) {
    auto best = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        // The strict comparison lets the earlier entry win at equal depth.
        if (entry->name == name && (best == entries_.end() || entry->depth < best->depth))
            best = entry;
    }
    if (best == entries_.end())
        return nullptr;
    Node* node = best->node;
    entries_.erase(best);
    return node;
}

void Selectors::bindAll(std::string_view name, const std::function<void(ControlButton*)>& handler,
                        const std::source_location& where) {
    bool bound = false;
    // Each take removes an entry, so the loop ends at the latest when the name runs out.
    while (auto* button = dynamic_cast<ControlButton*>(take(name))) {
        button->setOnClick(handler);
        bound = true;
    }
    if (!bound)
        complain(name, where);
}

}  // namespace engine
