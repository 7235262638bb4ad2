#pragma once

#include "Classes/table/control/GamerControl.hpp"

namespace korvani::chinesepoker {

/// The control bar, with the buttons that declare the arrangement done and take that back.
class Control : public GamerControl {
public:
    static Control* create();

private:
    class Impl;
};

}  // namespace korvani::chinesepoker
