#include "engine/base/Object.hpp"

#include <vector>

namespace engine {
namespace {

std::vector<Ptr<Object>>& frameObjects() {
    // Never destroyed: statics that hold nodes let go of them in no particular order.
    static auto& objects = *new std::vector<Ptr<Object>>;
    return objects;
}

}  // namespace

void Object::drop() {
    if (--holders_ == 0)
        delete this;
}

void keepForFrame(Object* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    while (!frameObjects().empty())
        std::exchange(frameObjects(), {}).clear();
}

}  // namespace engine
