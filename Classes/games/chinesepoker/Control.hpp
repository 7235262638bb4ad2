#pragma once

#include "Classes/table/control/GamerControl.hpp"
#include "Classes/zk/ZKEvent.hpp"

namespace korvani::chinesepoker {

/// The control bar, with the buttons that declare the arrangement done and take that back.
class Control : public GamerControl {
public:
    static Control* create();

private:
    class Impl;
};

}  // namespace korvani::chinesepoker

namespace korvani::event::chinesepoker {

/// The local player has sent his Done, or taken it back, and the server has yet to answer.
extern const zk::ZKEvent<> DoneAsked;

}  // namespace korvani::event::chinesepoker
