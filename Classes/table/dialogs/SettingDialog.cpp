/*
 * Shows a table's settings and sends the host's changes one at a time through TableManager.
 * Loading builds the two rows and lays edit boxes over the bet and password labels; a touch or a
 * finished entry is checked against the table and sent only if it differs. Nothing is stored here
 * on sending: UpdateTableSetting leads to updateUI, which reads the table again. Without a table,
 * updateUI and both entry handlers do nothing.
 */
#include "Classes/table/dialogs/SettingDialog.hpp"

#include <charconv>

#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/ModuleType.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/widgets/EditBox.hpp"

namespace korvani {

using namespace engine;

namespace {

using Setting = struct ModuleType::Table::Other::Control::Setting;

// Longer than the ten digits that a 32-bit number can have, so parseBet has to cope with numbers
// that are too large.
constexpr std::size_t LongestEntry = 20;

/// A box that fills `area` and takes the place and the look of `model`. It empties when editing begins.
EditBox* addEditBox(Node* area, Label* model, std::function<void()> onEntered) {
    EditBox* box = EditBox::create(area->size(), "blank.png");
    box->setText(model->text());
    box->setTextColor(model->color());
    box->setPosition(model->position());
    box->setAnchor(model->anchor());
    // Truncated to a whole size: a label of 18 gives 14.4, hence 14.
    box->setFont(model->font(), std::trunc(0.8f * model->fontSize()));
    box->setMaxLength(LongestEntry);
    box->setBeginCallBack([](EditBox* begun) { begun->setText(""); });
    box->setReturnCallBack([onEntered = std::move(onEntered)](EditBox*) { onEntered(); });
    area->addChild(box);
    // The label has served as the pattern for the box and would otherwise show through behind it.
    model->setVisible(false);
    return box;
}

/// The answer to one change must not spoil what the host is typing for the next.
void showUnlessEditing(EditBox* box, const std::string& text) {
    if (!box->isEditing())
        box->setText(text);
}

/// Nothing unless `text` is all digits and fits the 32 bits that the request has for it.
std::optional<std::int32_t> parseBet(const std::string& text) {
    // The digit test is needed because from_chars stops quietly at the first other character and
    // would read "12ab" as 12. "3000000000" passes that test but is out of range, so it gives
    // nothing, as does an empty text.
    std::int32_t bet = 0;
    if (text != UIUtils::validText(text, ValidNums) ||
        std::from_chars(text.data(), text.data() + text.size(), bet).ec != std::errc{})
        return std::nullopt;
    return bet;
}

// The player must hold the bet times a factor that depends on the game: with a factor of 10, a bet
// of 1000 needs 10000 chips.
bool canAfford(std::int32_t bet) {
    const float factor =
        data::RequireGameChipXTime.get(GameTypeManager::getInstance()->getType(), RoomIndex::Common);
    return static_cast<float>(GamerManager::getInstance()->me()->getChip()) >=
           static_cast<float>(bet) * factor;
}

void requestOption(unsigned char setting, int value) {
    playSound(SoundId::ButtonClick);
    TableManager::getInstance()->changeSetting(setting, value);
}

}  // namespace

SettingDialog* SettingDialog::open(const std::string& layout, const TableInfo* table) {
    auto* dialog = GReaderUtils::openNode<SettingDialog>(layout);
    if (dialog) {
        // The table must be set first, since updateUI returns at once without one.
        dialog->setTable(table);
        dialog->updateUI();
    }
    return dialog;
}

std::vector<TimerType> SettingDialog::getTimerTypes() const {
    return {TimerType::Seconds10, TimerType::Seconds15, TimerType::Seconds30};
}

void SettingDialog::onAssignMember(Members& members) {
    members.bind("betNodeBg", betNodeBg_);
    members.bind("passNodeBg", passNodeBg_);
    members.bind("numPlayerBg", numPlayerBg_);
    members.bind("numTimeBg", numTimeBg_);
    members.bind("chipText", chipText_);
    members.bind("passText", passText_);
    members.bind("btnDone", btnDone_);
}

void SettingDialog::onResolveControlSelector(Selectors& selectors) {
    selectors.bind("onClicked", this, &SettingDialog::onClicked);
}

// Uses the nodes that onAssignMember binds, so it must run after it.
void SettingDialog::onLoaded() {
    buildRows();
    betBox_ = addEditBox(betNodeBg_, chipText_, [this] { onBetEntered(); });
    // Shown in the clear: only the host opens this dialog, and he must read back the password he set.
    passBox_ = addEditBox(passNodeBg_, passText_, [this] { onPasswordEntered(); });
}

void SettingDialog::buildRows() {
    playerButtons_.build(numPlayerBg_, getPlayerCounts(), "", onChangePlayerNum);
    std::vector<int> seconds;
    std::ranges::transform(getTimerTypes(), std::back_inserter(seconds), TimerTypeHelper::getValue);
    // When a subclass offers one time only, timerButtons_ stays unbuilt, and the select in
    // showValues finds no cell and does nothing.
    if (seconds.size() > 1)
        timerButtons_.build(numTimeBg_, seconds, "s", onChangePlayTime);
}

void SettingDialog::onEnter() {
    DialogBase::onEnter();
    event::UpdateTableSetting.listen(this, &SettingDialog::updateUI);
}

void SettingDialog::updateUI() {
    if (table_)
        showValues(*table_);
}

void SettingDialog::showValues(const TableInfo& table) {
    // Selecting from code does not call the rows' callbacks, so showing the server's values sends
    // no new request.
    timerButtons_.select(TimerTypeHelper::getValue(table.getTimerType()));
    playerButtons_.select(static_cast<int>(table.getCurrentMaxTableSize()));
    showUnlessEditing(passBox_, table.getPassword());
    showUnlessEditing(betBox_, InfoUtils::formatWithCommas(table.getChip()));
}

// Being static, it has no table_ and asks TableManager for the current table. Touching 4 at a
// table already set to 4 sends nothing.
void SettingDialog::onChangePlayerNum(int count) {
    const TableInfo* table = TableManager::getInstance()->getCurrentTable();
    if (table && count != static_cast<int>(table->getCurrentMaxTableSize()))
        requestOption(Setting::MaxPlayer, count);
}

void SettingDialog::onChangePlayTime(int seconds) {
    const TableInfo* table = TableManager::getInstance()->getCurrentTable();
    if (table && seconds != TimerTypeHelper::getValue(table->getTimerType()))
        requestOption(Setting::Time, seconds);
}

void SettingDialog::onBetEntered() {
    if (!table_)
        return;
    // The text is taken before the box goes back to the table's bet, so each way out leaves the
    // box showing the bet in force. At a bet of 1000, entering 5000 shows the old bet again and
    // sends 5000; the new figure appears once the table has changed.
    const std::string entered = betBox_->text();
    betBox_->setText(InfoUtils::formatWithCommas(table_->getChip()));
    if (entered.empty())
        return;
    // Parsing comes first because the later branches dereference the result.
    const auto bet = parseBet(entered);
    if (!bet)
        toast("Nhập lại chip cược đi bạn ơi");
    else if (!canAfford(*bet))
        toast("Bạn không đủ tiền ở mức cược này.");
    else if (*bet != table_->getChip())
        TableManager::getInstance()->changeSetting(Setting::BetChip, *bet);
}

void SettingDialog::onPasswordEntered() {
    if (!table_)
        return;
    // An empty entry has no early return here, unlike in onBetEntered: it goes through the same
    // checks as other text. Only a refused entry puts the table's password back; an accepted one
    // stays in the box.
    const std::string entered = passBox_->text();
    if (entered != UIUtils::validText(entered, ValidCharacters)) {
        passBox_->setText(table_->getPassword());
        toast("Mật khẩu là các ký tự thường hoặc số");
    } else if (entered != table_->getPassword()) {
        TableManager::getInstance()->changeSetting(Setting::Pass, entered);
    }
}

void SettingDialog::onClicked() {
    playSound(SoundId::ButtonClick);
    hide();
}

}  // namespace korvani
