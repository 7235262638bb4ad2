#pragma once

#include "Classes/ui/widgets/Button.hpp"

namespace korvani {

class DialogDetail;

/// A button that folds and unfolds the panel that is its member "detail".
class DetailButton : public Button {
public:
    void onClicked() override;

protected:
    void onAssignMember(engine::Members& members) override;

private:
    DialogDetail* detail_ = nullptr;
};

}  // namespace korvani
