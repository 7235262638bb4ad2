#pragma once

namespace zk {

/// A node that keeps animating, and keeps its touches, while a dialog pauses all around it.
template <class Base>
class Unpausable : public Base {
public:
    using Base::Base;

    void pause() override {}
    void resume() override {}
};

}  // namespace zk
