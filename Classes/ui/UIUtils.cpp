#include "Classes/ui/UIUtils.hpp"

#include <map>
#include <memory>

#include "Classes/model/GamerInfo.hpp"
#include "Classes/ui/DownloadedPictures.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/EditBox.hpp"
#include "engine/base/Limits.hpp"
#include "engine/base/Log.hpp"
#include "engine/net/Http.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/ScrollView.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr std::size_t LongestAvatarId = 2;

Size stretched(Size size) {
    return {size.width * windowSize().width / DesignSize.width,
            size.height * windowSize().height / DesignSize.height};
}

SpriteFrame* cacheFrame(const std::string& name, Texture* texture) {
    auto* frame = make<SpriteFrame>(texture, director().contentScale());
    frames::add(name, frame);
    return frame;
}

SpriteFrame* cachedOrFromFile(const std::string& name) {
    if (SpriteFrame* frame = frames::find(name))
        return frame;
    const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg");
    Texture* texture = isPicture && files::find(name) ? textures::load(name) : nullptr;
    return texture ? cacheFrame(name, texture) : nullptr;
}

struct Download {
    struct Waiter {
        std::shared_ptr<bool> stays;
        std::function<void(SpriteFrame*)> callback;
    };

    Subscription transfer;
    std::vector<Waiter> waiters;
};

/// One transfer for each address, however many nodes wait for it.
std::map<std::string, Download>& pendingDownloads() {
    static std::map<std::string, Download> downloads;
    return downloads;
}

void finishDownload(const std::string& url, const http::Response& response) {
    const auto pending = pendingDownloads().extract(url);
    auto image =
        response.succeeded ? decodeImage(response.body, limits::DownloadedPictureSide) : std::nullopt;
    if (!image)
        return log::debug("dowloadImage: no usable picture came back");
    SpriteFrame* frame = DownloadedPictures::shared().keep(url, make<Texture>(std::move(*image)));
    for (const Download::Waiter& waiter : pending.mapped().waiters) {
        if (*waiter.stays && waiter.callback)
            waiter.callback(frame);
    }
}

}  // namespace

void UIUtils::fitScreen(Node* node) {
    node->setScale(
        std::max(windowSize().width / node->size().width, windowSize().height / node->size().height));
}

void UIUtils::fitUIUX(Node* node) {
    const Size before = node->size();
    node->setSize(stretched(before));
    node->setY(node->position().y + (node->size().height - before.height) * node->anchor().y);
}

void UIUtils::fitScrollView(ScrollView* view) {
    const Size content = view->content()->size();
    view->setSize(stretched(view->size()));
    const Point gap{std::max(view->size().width - content.width, 0.0f),
                    std::max(view->size().height - content.height, 0.0f)};
    for (Node* child : view->content()->children())
        child->setPosition(child->position() + gap * 0.5f);
    view->content()->setSize(stretched(content));
}

void UIUtils::correctButtonsSize(const std::vector<ControlButton*>& buttons) {
    for (const ControlButton* button : buttons) {
        for (const ControlState state : ControlStates)
            button->background(state)->setInsets({});
    }
}

SpriteFrame* UIUtils::getBackgroundFrame(BackgroundType type) {
    return cachedOrFromFile(format("background-%d.png", static_cast<int>(type)));
}

SpriteFrame* UIUtils::getSpriteFrame(const std::string& name) {
    if (SpriteFrame* frame = cachedOrFromFile(name)) {
        DownloadedPictures::shared().markUsed(name);
        return frame;
    }
    return name.size() <= LongestAvatarId ? frames::find(format("avatar-id-%s.png", name.c_str())) : nullptr;
}

void UIUtils::dowloadImage(const std::string& url, std::function<void(SpriteFrame*)> callback, Node* node) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return;
    // The node may go before the picture comes: the picture is cached all the same, for the next node
    // that shows it, and only the callback is the node's.
    // No more transfers run at once than pictures are kept.
    if (!pendingDownloads().contains(url) && pendingDownloads().size() >= limits::DownloadedPictures)
        return log::warning("dowloadImage: too many pictures on their way");
    auto stays = std::make_shared<bool>(true);
    node->keepUntilExit(Subscription([stays] { *stays = false; }));
    auto [pending, isNew] = pendingDownloads().try_emplace(url);
    pending->second.waiters.push_back({std::move(stays), std::move(callback)});
    if (isNew)
        pending->second.transfer = http::send(
            {.url = url}, [url](const http::Response& response) { finishDownload(url, response); });
}

void UIUtils::showParticle(Node* parent, int count, const std::string& picture) {
    SpriteFrame* frame = frames::get(picture);
    if (!frame)
        return;
    const float side = 0.75f * frame->size().width;
    auto* burst = make<ParticleSystem>(ParticleStyle{.frame = frame,
                                                     .count = count,
                                                     .burst = true,
                                                     .removeWhenDone = true,
                                                     .life = {4, 1},
                                                     .speed = {200, 150},
                                                     .spin = {0, 240},
                                                     .gravity = {0, -125},
                                                     .startSize = side,
                                                     .endSize = side});
    burst->setPosition(parent->size().centre());
    parent->addChild(burst, 10);
}

std::string UIUtils::validText(std::string text, std::string_view allowed) {
    std::erase_if(text, [allowed](char byte) { return allowed.find(byte) == std::string_view::npos; });
    return text;
}

void UIUtils::openEditBox(Node* parent, const std::string& allowed, std::function<void(std::string)> onDone) {
    EditBox* box = EditBox::create({windowSize().width / 2, 28}, "blank.png");
    box->setFont("arial", 20);
    box->setPlaceholder(allowed);
    box->setPosition(windowSize().centre() - Point{0, box->size().height});
    box->setAllowed(allowed);
    box->setReturnCallBack([onDone = std::move(onDone)](EditBox* ended) { onDone(ended->text()); });
    parent->addChild(box);
    box->beginEditing();
}

std::string UIUtils::shownName(const GamerInfo& gamer) {
    return shortened(gamer.getUserName(), limits::NameCharacters);
}

std::vector<Node*> UIUtils::getDescendants(Node* node) {
    std::vector<Node*> nodes = parseChildren(node);
    nodes.push_back(node);
    return nodes;
}

}  // namespace korvani
