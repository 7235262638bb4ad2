/*
 * Logs the back key, then asks whether to leave; No merely hides the prompt.
 */
#include "Classes/lobby/dialogs/QuitPrompt.hpp"

#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

void askToQuit() {
    AnalyticHandler::getInstance()->logKeyPress("Back-Click", "", 1);
    NotifyDialog* prompt = NotifyDialog::openDialog("Thoát game", "Bạn muốn thoát game?");
    // The director is ended from the callback of hideThen, so the prompt is told to hide before
    // the program stops.
    prompt->setVisible(NotifyDialog::Button::Yes,
                       [](DialogBase* dialog) { dialog->hideThen([] { engine::director().end(); }); });
    prompt->setVisible(NotifyDialog::Button::No, &DialogBase::hide);
    prompt->show();
}

}  // namespace korvani
