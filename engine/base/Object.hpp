#pragma once

#include <utility>

namespace engine {

/// The base of all that is shared by counting: nodes, actions, textures, frames. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// How many `Ptr`s keep the object alive.
    int holders() const { return holders_; }

private:
    template <class T>
    friend class Ptr;

    void hold() { ++holders_; }
    void drop();

    int holders_ = 0;
};

/// Keeps an `Object` alive.
template <class T>
class Ptr {
public:
    Ptr(T* object = nullptr) : object_(object) {
        if (object_)
            object_->Object::hold();
    }
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ptr() {
        if (object_)
            object_->Object::drop();
    }

    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_;
};

/// Keeps `object` alive until the end of the frame, so that plain pointers to it stay good that long.
void keepForFrame(Object* object);

/// The end of the frame: frees what nobody took.
void releaseFrameObjects();

/// A new object. It is freed at the end of the frame unless a parent or a `Ptr` has taken it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return object;
}

}  // namespace engine
