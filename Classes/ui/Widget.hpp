#pragma once

// What the .cpp file of nearly every laid-out widget needs.

#include "Classes/ui/GReaderUtils.hpp"
#include "Classes/ui/SoundManager.hpp"
#include "Classes/zk/Unpausable.hpp"
#include "Classes/zk/ZKLoader.hpp"
#include "engine/action/Actions.hpp"
#include "engine/base/Text.hpp"
#include "engine/layout/Members.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/NineSlice.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/ControlButton.hpp"
