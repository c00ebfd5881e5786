// Intrusive reference counting for every framework object, with autorelease support.
// A new object starts with one reference owned by whoever made it; create() factories hand it
// to the autorelease pool so that it dies at the end of the frame unless someone retained it.
#pragma once

#include <new>
#include <utility>

namespace fw {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Hands one reference to the current autorelease pool; returns this object.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

// Constructs a T, runs its init(args...) and hands it back autoreleased; nullptr when init fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object != nullptr && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace fw
