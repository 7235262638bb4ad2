#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/layout/Members.hpp"
#include "engine/render/Sprite.hpp"

namespace korvani {

/// Pictures of a layout, each standing for one key, of which one at most is on show.
template <class Key>
class PictureSet {
public:
    using Names = std::vector<std::pair<Key, const char*>>;

    /// Binds the named members, and hides them.
    void bind(engine::Members& members, const Names& names) {
        for (const auto& [key, name] : names)
            members.bind(name, pictures_[key]);
        std::erase_if(pictures_, [](const auto& entry) { return !entry.second; });
        hide();
    }

    bool contains(Key key) const { return pictures_.contains(key); }

    void hide() {
        for (const auto& [key, picture] : pictures_)
            picture->setVisible(false);
    }

    /// Shows the picture of `key` alone, and returns it. A key without one hides them all.
    engine::Sprite* show(Key key) {
        hide();
        if (!contains(key))
            return nullptr;
        pictures_[key]->setVisible(true);
        return pictures_[key];
    }

private:
    std::map<Key, engine::Sprite*> pictures_;
};

}  // namespace korvani
