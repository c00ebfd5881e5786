// The pool that holds one reference of every autoreleased object until the end of the frame.
// The director drains it after each frame step; tests drain it themselves.
#pragma once

#include <cstddef>
#include <vector>

namespace fw {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added so far; objects autoreleased while draining wait for the next
    // drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
};

}  // namespace fw
