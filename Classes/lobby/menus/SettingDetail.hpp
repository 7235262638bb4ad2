#pragma once

#include "Classes/ui/dialogs/DialogDetail.hpp"

namespace korvani {

/// The menu of the sound switch, the tutorial, support and the store review.
class SettingDetail : public DialogDetail {
public:
    static SettingDetail* create();

private:
    class Impl;
};

}  // namespace korvani
