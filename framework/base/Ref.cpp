// Intrusive reference counting for every framework object, with autorelease support.
#include "framework/base/Ref.h"

#include <cassert>

#include "framework/base/AutoreleasePool.h"

namespace fw {

Ref::~Ref() = default;

void Ref::retain() {
    assert(_referenceCount > 0 && "retain of a dead object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release of a dead object");
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace fw
