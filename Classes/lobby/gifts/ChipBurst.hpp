#pragma once

namespace zk {
class ZKDialog;
}

namespace korvani {

/// Once `dialog` has slid in, chips of every colour burst over it to a fanfare.
void burstChipsWhenShown(zk::ZKDialog* dialog);

}  // namespace korvani
