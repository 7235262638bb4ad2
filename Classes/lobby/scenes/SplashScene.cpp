/*
 * Loads the sheets and builds the table rows behind a progress bar, then opens the login. Each
 * finished piece of work dispatches LoadingDoneStep, and onStep answers by starting the next: the
 * sheets one at a time, then their frames, then batches of rows until buildRows calls finish. In
 * the row phase the bar drives the loop, as the next batch waits for the bar's current stretch to
 * end. The login opens when the minimum time has passed and the table screen has been opened,
 * whichever comes last.
 */
#include "Classes/lobby/scenes/SplashScene.hpp"

#include "Classes/app/Context.hpp"
#include "Classes/app/Sheets.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/lobby/tables/rows/UIContainer.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/TimeUtils.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/actions/LabelFromTo.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/render/TextureCache.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int LoadingStopwatch = 0;
constexpr float Full = 100;
constexpr const char* PercentPattern = "%.0f%%";
/// Lets the first frames reach the screen before any work is done.
constexpr float FirstSheetDelay = 0.1f;

constexpr int SheetCount = SheetNames.size();
/// One for each sheet and one for the rows.
constexpr int TotalSteps = SheetCount + 1;

constexpr auto Rooms = RoomHelper::getTypes();
constexpr int BatchesPerRoom = 10;
constexpr int RowsPerBatch = MaxRow / BatchesPerRoom;
/// What is left of the bar after the sheets is cut into these: every batch there could be, and the finish.
constexpr int RowShares = Rooms.size() * BatchesPerRoom + 1;

void loadSheet(int index) {
    // False tells onStep that a sheet has arrived and not a batch of rows.
    textures::loadInBackground(SheetNames[index] + std::string(TextureArchiveExtension),
                               [] { event::LoadingDoneStep.dispatch(false); });
}

void addSheetFrames() {
    for (const std::string sheet : SheetNames)
        frames::addList(sheet + ".plist");
}

/// Ends the row phase even when rows cannot be built.
int mostBatches() {
    int rows = 0;
    for (const RoomIndex room : Rooms)
        rows += data::MaxRowFooter.get(room);
    return rows / BatchesPerRoom;
}

/// Adds a batch to the first room that is short of rows. False when none is.
bool buildRowBatch() {
    for (const RoomIndex room : Rooms) {
        // Rows that exist already are counted, so a full room is skipped, and one room is
        // completed before the next gets a batch.
        if (std::ssize(UIContainer::getButtons(room)) < data::MaxRowFooter.get(room)) {
            UIContainer::loadRowButtons(room, RowsPerBatch);
            return true;
        }
    }
    return false;
}

}  // namespace

class SplashScene::Impl final : public SplashScene {
    /// One stretch of the bar's way.
    struct Stride {
        float seconds;
        float percent;
    };

    // The scene is returned as it is, so the splash appears without an animation even if runScene
    // is asked for one.
    Scene* getTransition(Scene* scene) override { return scene; }
    void onKeyBack() override {}

    void onAssignMember(Members& members) override {
        members.bind("background", background_);
        members.bind("container", container_);
        members.bind("loadingNode", loadingNode_);
        members.bind("logoSprite", logoSprite_);
        members.bind("dummyLoadingSprite", dummyLoadingSprite_);
        members.bind("percentLabel", percentLabel_);
    }

    void onLoaded() override {
        dummyLoadingSprite_->setVisible(false);
        bar_ = make<ProgressTimer>(make<Sprite>("splash-loading-bar.png"));
        loadingNode_->addChild(bar_);
        percentLabel_->setText("0%");
    }

    void onEnter() override {
        SplashScene::onEnter();
        UIUtils::fitScreen(background_);
        TimeUtils::takeBegin(LoadingStopwatch);
        event::LoadingDoneStep.listen(this, &Impl::onStep);
        advanceBar(LoadingTime / TotalSteps, Full / TotalSteps);
        after(FirstSheetDelay, [] { loadSheet(0); });
        after(LoadingTime, [this] {
            minimumTimePassed_ = true;
            handleLoadingDone();
        });
    }

    void onStep(bool buildingRows) {
        ++steps_;
        const float elapsed = TimeUtils::getDeltaMicroseconds(LoadingStopwatch, false) / 1e6f;
        // Time counts only up to the even share of the steps done, so a slow sheet does not use up
        // what is left for the others. If LoadingTime were 5 seconds over 5 steps, a first sheet
        // that took 3 seconds would count as 1 and leave 4.
        const float spent = std::min(elapsed, LoadingTime / TotalSteps * steps_);
        const float perStep = spent / steps_;
        // Once the whole time is spent nothing would be left for the bar, so it gets the average
        // time of a step.
        const float seconds = spent < LoadingTime ? LoadingTime - spent : perStep;

        if (steps_ < SheetCount) {
            const float paceSoFar = perStep > 0 ? bar_->percentage() / perStep : Full;
            // Sheet 0 was started in onEnter and steps_ has just been raised, so it is the index
            // of the next sheet.
            loadSheet(steps_);
            advanceBar(seconds, std::min(Full / TotalSteps, paceSoFar) * (steps_ + 1));
        } else if (!buildingRows) {
            // The last sheet is in. The frames of all of them are added before the event with true
            // enters onStep again for the first batch of rows.
            addSheetFrames();
            event::LoadingDoneStep.dispatch(true);
        } else {
            buildRows(seconds);
        }
    }

    void buildRows(float secondsLeft) {
        // Fixed at the first batch, so that each later one moves the bar equally although
        // secondsLeft changes. With 31 shares and the bar at 69, a share is 1 percent.
        if (!rowStride_)
            rowStride_ = {secondsLeft / RowShares, (Full - bar_->percentage()) / RowShares};
        // The budget is tested first, so at zero no batch is built. With batches left, the phase
        // ends as soon as no room is short of rows.
        if (batchesLeft_-- == 0 || !buildRowBatch())
            return finish(secondsLeft);
        advanceBar(rowStride_->seconds, bar_->percentage() + rowStride_->percent,
                   [] { event::LoadingDoneStep.dispatch(true); });
    }

    void finish(float seconds) {
        advanceBar(seconds, Full, [this] {
            TableSelectScene::openScene(GameTypeManager::getInstance()->getType(), false);
            tableReady_ = true;
            handleLoadingDone();
        });
        // This has to follow advanceBar, which starts the label counting. The text shows 100% at
        // once while the bar is still moving.
        percentLabel_->stopActions();
        percentLabel_->setText("100%");
    }

    /// Takes the bar and its label on to `percent`, but never back.
    void advanceBar(
        float seconds, float percent, Callback then = [] {}) {
        const float shown = bar_->percentage();
        const float target = std::clamp(percent, shown, Full);
        // This also drops the callback of a stretch still under way. The sheet stretches pass none
        // that does anything, and in the row phase the next stretch starts from the callback
        // itself, so no step is lost.
        bar_->stopActions();
        bar_->run(act::sequence({act::progressTo(seconds, target), act::call(std::move(then))}));
        percentLabel_->stopActions();
        percentLabel_->run(LabelFromTo::create(seconds, shown, target, PercentPattern));
    }

    void handleLoadingDone() const {
        // Both the timer and finish end here. The earlier call returns, and the later one opens
        // the login, which then connects by itself.
        if (!minimumTimePassed_ || !tableReady_)
            return;
        LoginScene::openScene(false, true)->runScene(true);
        log::debug("splash: loading is done");
    }

    Sprite* background_ = nullptr;
    Node* container_ = nullptr;
    Node* loadingNode_ = nullptr;
    Sprite* logoSprite_ = nullptr;
    Sprite* dummyLoadingSprite_ = nullptr;
    Label* percentLabel_ = nullptr;
    ProgressTimer* bar_ = nullptr;

    int steps_ = 0;
    // Read when the scene is constructed, so a later change to the row limits does not alter this
    // budget.
    int batchesLeft_ = mostBatches();
    std::optional<Stride> rowStride_;
    bool minimumTimePassed_ = false;
    bool tableReady_ = false;
};

SplashScene* SplashScene::create() {
    return make<Impl>();
}

SplashScene* SplashScene::openScene() {
    return GReaderUtils::openNode<SplashScene>("SplashScene");
}

}  // namespace korvani
