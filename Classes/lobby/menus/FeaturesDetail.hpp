#pragma once

#include "Classes/ui/dialogs/DialogDetail.hpp"

namespace korvani {

/// The menu of ranking, sharing, gift codes, the fan page and signing out. The screen that holds it must
/// carry the sign-out on from `event::LogoutNativeResult`.
class FeaturesDetail : public DialogDetail {
public:
    static FeaturesDetail* create();

private:
    class Impl;
};

}  // namespace korvani
