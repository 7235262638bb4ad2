#include "Classes/ui/widgets/Background.hpp"

#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int Columns = 11;
constexpr int Rows = 7;

}  // namespace

class Background::Impl final : public Background {
public:
    void updateState(BackgroundState state) override {
        container_->setVisible(state == BackgroundState::Tiled);
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("background", picture_);
        members.bind("container", container_);
    }

    void onLoaded() override {
        int count = 0;
        for (const Node* group : container_->children()) {
            for (Node* tile : group->children()) {
                if (dynamic_cast<Sprite*>(tile) && count < Columns * Rows)
                    placeTile(tile, count++);
            }
        }
    }

    void onEnter() override {
        showPicture(data::CurrentBackground.get());
        event::UpdateBackgroundType.listen(this, &Impl::showPicture);
    }

    void placeTile(Node* tile, int index) {
        const int column = index / Rows - Columns / 2;
        const int row = index % Rows - Rows / 2;
        container_->addChild(tile);
        tile->setAnchor({0.5f, 0.5f});
        tile->setPosition(container_->size().centre() +
                          Point{column * tile->size().width, row * tile->size().height});
    }

    void showPicture(BackgroundType type) {
        if (SpriteFrame* frame = UIUtils::getBackgroundFrame(type)) {
            picture_->setFrame(frame);
            picture_->setSize(size());
        }
    }

    Sprite* picture_ = nullptr;
    Node* container_ = nullptr;
};

Background* Background::create() {
    return make<Impl>();
}

}  // namespace korvani
