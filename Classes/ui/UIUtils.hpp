#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/model/types/BackgroundType.hpp"
#include "Classes/zk/ZKUtils.hpp"
#include "engine/Forward.hpp"
#include "engine/base/Geometry.hpp"

namespace korvani {

class GamerInfo;

/// The window that layouts are drawn for, in points. The real one is wider or taller.
constexpr engine::Size DesignSize{480, 320};

/// What may be typed into names, codes and passwords, and into amounts.
constexpr std::string_view ValidCharacters =
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890_";
constexpr std::string_view ValidNums = "1234567890";

constexpr auto parseChildren = zk::getChildren;

namespace UIUtils {

// Fitting what was drawn for the design size to the window.

/// Scales the node until it covers the window.
void fitScreen(engine::Node* node);
/// Stretches the node along the axis on which the window exceeds the design.
void fitUIUX(engine::Node* node);
/// Stretches the view and its content like the window, and centres content that is smaller than the view.
void fitScrollView(engine::ScrollView* view);
/// Makes the buttons' backgrounds stretch as whole pictures.
void correctButtonsSize(const std::vector<engine::ControlButton*>& buttons);

// Pictures. A name may come from another player.

engine::SpriteFrame* getBackgroundFrame(BackgroundType type);
/// The cached frame, or else the resource picture, or else for a short name the built-in avatar. Or null.
engine::SpriteFrame* getSpriteFrame(const std::string& name);
/// Fetches an http or https picture and caches it under its address, also when `node` has gone by then.
/// `callback` runs only on success, and only while `node` has neither left the scene nor been freed.
void dowloadImage(const std::string& url, std::function<void(engine::SpriteFrame*)> callback,
                  engine::Node* node);
/// A burst of `count` copies of the picture from the middle of `parent`.
void showParticle(engine::Node* parent, int count, const std::string& picture);

// Text.

/// The player's name as one line shows it: a name longer than any that may be chosen is cut short.
std::string shownName(const GamerInfo& gamer);

// Text entry.

/// `text` with only the bytes that occur in `allowed`.
std::string validText(std::string text, std::string_view allowed);
/// Opens a bare text field below the middle of the window. `allowed` is its placeholder and its filter.
void openEditBox(engine::Node* parent, const std::string& allowed, std::function<void(std::string)> onDone);

/// Every node below `node`, and then `node` itself.
std::vector<engine::Node*> getDescendants(engine::Node* node);

}  // namespace UIUtils
}  // namespace korvani
