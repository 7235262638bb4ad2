#pragma once

#include "Classes/zk/Unpausable.hpp"
#include "engine/scene/Node.hpp"

namespace korvani {

/// A node that belongs to no scene and runs for as long as the process does.
class SingletonNode : public zk::Unpausable<engine::Node> {
public:
    static SingletonNode* getInstance() { return instanceOf<SingletonNode>(); }

protected:
    /// The one `T`, which is made and set running on the first call.
    template <class T>
    static T* instanceOf() {
        static const engine::Ptr<T> instance = [] {
            T* node = engine::make<T>();
            node->enter();
            node->finishEntering();
            return node;
        }();
        return instance;
    }
};

}  // namespace korvani
