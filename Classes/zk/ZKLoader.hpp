#pragma once

#include <string>

#include "engine/layout/LayoutReader.hpp"

namespace zk {

/// Makes the layout elements of one class through `T::create()`.
template <class T>
struct ZKLoader {
    static engine::layout::Loader loader() {
        return [] { return T::create(); };
    }
};

/// Layout elements called `className` are `T`s from now on. Registering again is harmless.
template <class T>
void registerLoader(const std::string& className) {
    engine::layout::registerLoader(className, ZKLoader<T>::loader());
}

}  // namespace zk
