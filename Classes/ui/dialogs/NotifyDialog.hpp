#pragma once

#include <functional>
#include <string>

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

/// The notice: a title, a message and one set of buttons. A touch outside does not close it.
class NotifyDialog : public DialogBase {
public:
    /// Yes and No form one set; each of the others stands alone.
    enum class Button { Continue, Ok, Yes, No, Retry };
    using ButtonAction = std::function<void(DialogBase*)>;

    static NotifyDialog* create();

    /// A notice whose Continue button hides it. The caller shows it.
    static NotifyDialog* openDialog(const std::string& title, const std::string& message);
    /// The same with the message of a result code.
    static NotifyDialog* openDialog(const std::string& title, int code);

    virtual void setTitle(const std::string& title) = 0;
    virtual void setMessage(const std::string& message) = 0;

    /// Shows the set of `button` in place of any other, and binds `action` to the button.
    virtual void setVisible(Button button, ButtonAction action) = 0;
    using DialogBase::setVisible;

private:
    class Impl;
};

}  // namespace korvani
