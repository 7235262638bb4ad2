#include "Classes/app/AppDelegate.hpp"

#include "Classes/app/Context.hpp"
#include "Classes/app/services/ServiceUtils.hpp"
#include "Classes/lobby/scenes/SplashScene.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "engine/scene/Director.hpp"
#include "engine/storage/Files.hpp"
#include "platform/Settings.hpp"

namespace korvani {

using namespace engine;

namespace {

/// The scale of the resource set to use whatever the screen; 0 chooses by the screen.
constexpr int Target = 0;

struct ResourceSet {
    const char* firstFolder;
    const char* secondFolder;
    int scale;
    /// The least magnification of the design at which the set is chosen.
    float fromZoom;
};

constexpr std::array ResourceSets{
    ResourceSet{"resources-ipadhd", "ipadhd", 4, 3},
    ResourceSet{"resources-iphonehd", "iphonehd", 2, 1.5f},
    ResourceSet{"resources-iphone", "iphone", 1, 0},
};

const ResourceSet& resourceSetFor(float zoom) {
    for (const ResourceSet& set : ResourceSets) {
        if (Target == 0 ? zoom >= set.fromZoom : Target == set.scale)
            return set;
    }
    return ResourceSets.back();
}

void fitDesignTo(Size pixels) {
    const float across = pixels.width / DesignSize.width;
    const float down = pixels.height / DesignSize.height;
    const ResourceSet& set = resourceSetFor(std::min(across, down));
    // Only the pictures of the display's own set are found, should the design be fitted again.
    for (const ResourceSet& each : ResourceSets) {
        files::removeSearchFolder(each.firstFolder);
        files::removeSearchFolder(each.secondFolder);
    }
    files::addSearchFolder(set.firstFolder);
    files::addSearchFolder(set.secondFolder);
    director().setContentScale(static_cast<float>(set.scale));
    director().setDesignSize(DesignSize, across > down ? Fit::FixedHeight : Fit::FixedWidth);
}

/// Raises the loss once `waiting` has gone, so that the notice does not open under the spinner.
void reportLossAfter(WaitingDialog* waiting) {
    if (waiting->isRunning())
        waiting->addHideEndedCallback([] { event::ServerLostConnect.dispatch(); });
    else
        event::ServerLostConnect.dispatch();
}

/// An open socket may have died unnoticed in the background, so the network is probed behind a spinner.
/// Every answer closes whichever spinner hears it, but only the probe of the latest return tells whether the
/// connection is lost: an earlier one may have been answered before the network came or went.
void probeNetwork() {
    static unsigned latestProbe = 0;
    const unsigned probe = ++latestProbe;
    event::DoneWaiting.dispatch(WaitingEventType::ForegroundCheck);
    WaitingDialog* waiting = WaitingDialog::openDialog()->hideOn(WaitingEventType::ForegroundCheck);
    waiting->addShowBeganCallback([probe, waiting] {
        NetworkManager::getInstance()->checkInternet([probe, waiting = Ptr(waiting)](bool online) {
            if (!online && probe == latestProbe)
                reportLossAfter(waiting);
        });
    });
    event::InternetConnection.listen(waiting, [waiting](bool) { waiting->hide(); });
    waiting->show();
}

}  // namespace

void AppDelegate::prepare() {
    if (!director().surface()) {
        const auto [width, height] = platform::settings().windowSize;
        director().setSurface(std::make_unique<Window>(Window::Options{"korvani", width, height, Bits}));
    }
    director().setFrameInterval(1.0f / 60);
    fitDesignTo(director().surface()->pixelSize());
    Context::getInstance();
    ServiceUtils::initialize();
}

bool AppDelegate::onLaunch() {
    prepare();
    if (SplashScene* splash = SplashScene::openScene())
        splash->runScene(false);
    return true;
}

void AppDelegate::onBackground() {
    director().setAnimating(false);
}

void AppDelegate::onForeground() {
    director().setAnimating(true);
    if (SocketClient::getInstance()->isAvaliable())
        probeNetwork();
    else
        event::ServerLostConnect.dispatch();
}

}  // namespace korvani
