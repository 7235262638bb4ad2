#pragma once

#include "Classes/ui/dialogs/DialogDetail.hpp"

namespace korvani {

/// The four switches that hide kinds of table. They hold for every game and room, and between runs.
class FilterDetail : public DialogDetail {
public:
    static FilterDetail* create();

private:
    class Impl;
};

}  // namespace korvani
