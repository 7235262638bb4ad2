/*
 * Gives Tien len the shared shedding controls unchanged, as a type that a loader can create.
 */
#pragma once

#include "Classes/table/control/SheddingControl.hpp"

namespace korvani::thirteen {

class Control final : public SheddingControl {
public:
    static Control* create() { return engine::make<Control>(); }
};

}  // namespace korvani::thirteen
