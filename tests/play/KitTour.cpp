/*
 * Puts the dialogs, the toast and the card faces on a bare scene and takes screenshots of them.
 * The fixture launches the client with an empty scene and lays the background on it, so each test
 * opens just the pieces it wants to show. The only explicit expectation is on the texts left at
 * the end of the first test; the looks are left to the screenshots.
 */
#include "Classes/rules/CardHelper.hpp"
#include "Classes/table/cards/CardSprite.hpp"
#include "Classes/ui/GReaderUtils.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani {
namespace {

using namespace engine;

struct KitTour : test::Client {
    KitTour() : scene(launchEmpty()) {
        Node* background = GReaderUtils::openNode("node/Background");
        UIUtils::fitScreen(background);
        scene->addChild(background);
    }

    Scene* scene;
};

TEST_F(KitTour, NoticeSpinnerAndToast) {
    NotifyDialog* notice =
        NotifyDialog::openDialog("Rời khỏi bàn", "Bạn vui lòng đợi hết ván để nhận tiền thắng!");
    notice->setVisible(NotifyDialog::Button::No, &DialogBase::hide);
    notice->show();
    settle();
    screenshot("notice");
    tapText("Không");
    settle();

    WaitingDialog* waiting = WaitingDialog::openDialog();
    waiting->show();
    settle();
    screenshot("waiting");
    waiting->hide();

    toast("Phỏm sẽ được cập nhật ở phiên bản sau");
    wait(1.5f);
    screenshot("toast");
    // The toast must be the only text on the screen, which also proves that the notice has gone.
    EXPECT_THAT(texts(), testing::ElementsAre("Phỏm sẽ được cập nhật ở phiên bản sau"));
}

TEST_F(KitTour, TheWholeDeckInBothStyles) {
    for (const CardUIType style : {CardUIType::Style0, CardUIType::Style1}) {
        // The style is shared by the whole process, so it is set before the sprites of its round
        // are opened.
        CardHelper::getInstance()->setType(style);
        for (int id = 0; id < Card::Count; ++id) {
            // Ids run through the suits before the next rank, so a rank fills a column and a style
            // takes four rows. Id 51 in Style1 lands in column 12, row 7, at 13/14 of the width
            // and about 0.07 of the height.
            const int column = id / Suit::Count;
            const int row = static_cast<int>(style) * Suit::Count + id % Suit::Count;
            CardSprite* card = CardSprite::openNode(Card(id));
            card->setScale(0.55f);
            card->setPosition(windowSize().at({(column + 1) / 14.0f, 1 - (row + 0.6f) / 8.2f}));
            scene->addChild(card);
        }
    }
    screenshot("cards");
}

}  // namespace
}  // namespace korvani
