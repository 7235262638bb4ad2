#pragma once

#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

class TableInfo;

/// Asks for the password of a locked table, and stays open for another try until the server accepts one.
class PasswordDialog : public DialogBase {
public:
    static PasswordDialog* create();

    /// Joins the table of the chosen game and room, by way of this dialog if it is locked.
    static void showDialog(const TableInfo* table);

private:
    class Impl;
};

}  // namespace korvani
