/*
 * Joins a chosen table, asking for a password first if it is locked. `showDialog` sends an open
 * table straight to the wait for a seat; a locked one opens the dialog, whose button and submit
 * key both end in the same `showWaiting`. The join events then decide: success hides the dialog,
 * failure puts the cursor back for another try.
 */
#include "Classes/lobby/tables/PasswordDialog.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/lobby/tables/Browsing.hpp"
#include "Classes/lobby/tables/TableWait.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/EditBox.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr std::size_t LongestPassword = 20;

}  // namespace

class PasswordDialog::Impl final : public PasswordDialog {
public:
    // Static, so that an open table can be joined without a dialog. The password is copied into
    // the request, but the table is held by pointer and must still exist when the request is sent.
    static void showWaiting(const TableInfo* table, const std::string& password) {
        TableWait::forSeat([table, password] {
            TableManager::getInstance()->requestJoin(Browsing::game(), Browsing::room(), table->getId(),
                                                     password);
        });
    }

    void setTable(const TableInfo* table) { table_ = table; }

private:
    void onAssignMember(Members& members) override {
        members.bind("container", container_);
        members.bind("passwordBg", passwordBg_);
        members.bind("btnCancle", cancel_);
        members.bind("btnContinue", continue_);
    }

    void onResolveControlSelector(Selectors& selectors) override {
        selectors.bind("onCancleClicked", this, &Impl::onCloseClicked);
        selectors.bind("onContinueClicked", this, &Impl::onContinueClicked);
    }

    void onLoaded() override {
        // The input box is laid exactly over its background sprite. The font is half the height,
        // rounded down: a height of 61 gives 30.
        password_ = EditBox::create(passwordBg_->size(), "blank.png");
        password_->setAnchor(passwordBg_->anchor());
        password_->setPosition(passwordBg_->position());
        password_->setFont("regular", std::floor(passwordBg_->size().height / 2));
        password_->setPlaceholder("(chưa có)");
        password_->setMaxLength(LongestPassword);
        password_->setMasked(true);
        password_->setOnSubmit([this] { onContinueClicked(); });
        addChild(password_);
    }

    void onEnter() override {
        PasswordDialog::onEnter();
        AnalyticHandler::getInstance()->logDialog("PasswordDialog");
        event::JoinTableSuccess.listen(this, &Impl::hide);
        // The typed text is not cleared here, so it can be corrected.
        event::JoinTableFail.listen(this, [this] { password_->beginEditing(); });
        password_->beginEditing();
    }

    void onEntered() override { toast("Nhập mật khẩu đi bạn"); }

    void onContinueClicked() {
        // The submit key or a second tap may still come while the dialog is closing; without this
        // check it would send another join.
        if (isHiding())
            return;
        playSound(SoundId::ButtonClick);
        showWaiting(table_, password_->text());
    }

    const TableInfo* table_ = nullptr;
    Node* container_ = nullptr;
    NineSlice* passwordBg_ = nullptr;
    ControlButton* cancel_ = nullptr;
    ControlButton* continue_ = nullptr;
    EditBox* password_ = nullptr;
};

PasswordDialog* PasswordDialog::create() {
    return make<Impl>();
}

void PasswordDialog::showDialog(const TableInfo* table) {
    if (!table->isLocked())
        return Impl::showWaiting(table, "");
    // If the layout cannot be opened, nothing is shown and no join is sent.
    if (auto* dialog = GReaderUtils::openNode<Impl>("table/other/PasswordDialog")) {
        // Set before showing, because `onContinueClicked` uses the table unchecked.
        dialog->setTable(table);
        dialog->show();
    }
}

}  // namespace korvani
