// An owning smart pointer for Ref objects: retains what it holds, releases it when let go.
// Members that own a framework object hold a RefPtr; plain pointers never own.
#pragma once

#include <cstddef>
#include <utility>

#include "framework/base/Ref.h"

namespace fw {

// Ties one reference to the lifetime of a pointer: copying or taking a raw pointer adds a
// reference, moving hands it over with the count unchanged, and destruction gives it back. A newly
// made object thus has two references until its creator gives up its own.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : _object(object) { retainObject(); }
    RefPtr(const RefPtr& other) : _object(other._object) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    // Lets a RefPtr to a derived class become one to its base; both then hold a reference.
    template <class U>
    RefPtr(const RefPtr<U>& other) : _object(other.get()) {
        retainObject();
    }
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other._object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        // Without this test a self-move would release the object and end up null.
        if (this != &other) {
            releaseObject();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object == _object) return;
        // The new object is retained before the old one is released, since the old one may hold
        // the last other reference to it.
        T* old = _object;
        _object = object;
        retainObject();
        if (old != nullptr) old->release();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    // Lends the pointer without adding a reference.
    operator T*() const { return _object; }

private:
    void retainObject() {
        if (_object != nullptr) _object->retain();
    }
    void releaseObject() {
        if (_object != nullptr) _object->release();
        _object = nullptr;
    }

    T* _object = nullptr;
};

}  // namespace fw
