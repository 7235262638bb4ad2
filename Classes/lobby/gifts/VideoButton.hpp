#pragma once

#include "Classes/lobby/menus/NotifyButton.hpp"

namespace korvani {

/// Starts a rewarded video, and wears a badge while one is ready.
class VideoButton : public NotifyButton {
public:
    static VideoButton* create();

private:
    class Impl;
};

}  // namespace korvani
