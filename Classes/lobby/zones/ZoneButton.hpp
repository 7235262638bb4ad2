#pragma once

#include "Classes/model/types/GameType.hpp"
#include "Classes/ui/widgets/Button.hpp"

namespace korvani {

/// The tile of one game on the home screen, under twinkling stars. It takes no touches itself, so that the
/// list it stands in can scroll: the list calls `onClicked`.
class ZoneButton : public Button {
public:
    template <GameType game>
    class Of;

    using Thirteen = Of<GameType::Thirteen>;
    using ThirteenCounter = Of<GameType::ThirteenCounter>;
    using ChinesePoker = Of<GameType::ChinesePoker>;
    using SamLoc = Of<GameType::SamLoc>;
    using Phom = Of<GameType::Phom>;
    using XiTo = Of<GameType::XiTo>;

    void onClicked() override;

protected:
    explicit ZoneButton(GameType game) : game_(game) {}

    static ZoneButton* openNode(GameType game);

private:
    /// Opens the game's tables, or announces a game that is still to come.
    void action() const;

    void onAssignMember(engine::Members& members) override;
    void onLoaded() override { addOverlay(animations_); }
    void onEnter() override;

    GameType game_;
    engine::Node* container_ = nullptr;
    engine::Node* animations_ = nullptr;
};

template <GameType game>
class ZoneButton::Of final : public ZoneButton {
public:
    Of() : ZoneButton(game) {}

    static Of* create() { return engine::make<Of>(); }
    /// The tile as its layout draws it.
    static ZoneButton* node() { return openNode(game); }
};

}  // namespace korvani
