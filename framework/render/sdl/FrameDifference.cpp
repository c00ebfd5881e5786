// Where a recorded frame differs from the one before it.
#include "framework/render/sdl/FrameDifference.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace fw {
namespace {

using Triangle = FrameRecording::Triangle;

// Each byte changes the running hash before the next is read, so order matters, and passing an
// earlier result continues it over more fields. Overflow simply wraps, as unsigned arithmetic
// does.
uint64_t mix(uint64_t hash, const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

// Hashes the fields that same compares. The serial is included, so an equal handle with another
// serial counts as a different triangle.
uint64_t hashOf(const Triangle& t) {
    uint64_t hash = mix(1469598103934665603ull, t.vertices, 3 * sizeof(Vertex));
    hash = mix(hash, &t.command->texture, sizeof t.command->texture);
    hash = mix(hash, &t.command->textureSerial, sizeof t.command->textureSerial);
    return t.clip != nullptr ? mix(hash, t.clip, sizeof *t.clip) : hash;
}

// Settles what the hash only suggests, since different triangles can share one. The null checks
// come before the clips are dereferenced.
bool same(const Triangle& a, const Triangle& b) {
    return a.command->texture == b.command->texture &&
           a.command->textureSerial == b.command->textureSerial &&
           (a.clip == nullptr) == (b.clip == nullptr) &&
           (a.clip == nullptr || *a.clip == *b.clip) &&
           std::memcmp(a.vertices, b.vertices, 3 * sizeof(Vertex)) == 0;
}

// What a triangle can change on screen: its box, cut to its clip.
std::optional<Rect> areaOf(const Triangle& t) {
    float minX = t.vertices[0].position.x, maxX = minX;
    float minY = t.vertices[0].position.y, maxY = minY;
    for (int i = 1; i < 3; ++i) {
        minX = std::min(minX, t.vertices[i].position.x);
        maxX = std::max(maxX, t.vertices[i].position.x);
        minY = std::min(minY, t.vertices[i].position.y);
        maxY = std::max(maxY, t.vertices[i].position.y);
    }
    // A triangle spanning x 0 to 10 under a clip from 4 to 20 keeps 4 to 10. One wholly outside
    // its clip ends with max below min and yields no area.
    if (t.clip != nullptr) {
        minX = std::max(minX, t.clip->getMinX());
        maxX = std::min(maxX, t.clip->getMaxX());
        minY = std::max(minY, t.clip->getMinY());
        maxY = std::min(maxY, t.clip->getMaxY());
    }
    if (maxX < minX || maxY < minY) return std::nullopt;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

float areaSize(const Rect& r) {
    return r.size.width * r.size.height;
}

// Merges overlapping rectangles, then the pairs that grow the least, until few are left.
std::vector<Rect> merged(std::vector<Rect> boxes) {
    // Past this many (a burst of particles), one box round them all.
    constexpr size_t kManyBoxes = 256;
    // Done before the passes below, which compare every pair of boxes and would be slow on a long
    // list.
    if (boxes.size() > kManyBoxes) {
        for (size_t i = 1; i < boxes.size(); ++i)
            boxes[0] = boxes[0].unionWithRect(boxes[i]);
        boxes.resize(1);
    }
    // The search restarts after each merge, because the grown box may now reach one it was already
    // compared with. Each merge removes a box, so this ends, with no two boxes intersecting.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < boxes.size() && !again; ++i) {
            for (size_t j = i + 1; j < boxes.size() && !again; ++j) {
                if (!boxes[i].intersectsRect(boxes[j])) continue;
                boxes[i] = boxes[i].unionWithRect(boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                again = true;
            }
        }
    }
    while (boxes.size() > FrameDifference::kMaxAreas) {
        size_t bestI = 0, bestJ = 1;
        float bestGrowth = std::numeric_limits<float>::max();
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                // The area the union adds beyond the two boxes. Two 10 x 10 boxes with a gap of 10
                // between them in x make a 30 x 10 union, so the growth is 300 - 200 = 100.
                const float growth = areaSize(boxes[i].unionWithRect(boxes[j])) -
                                     areaSize(boxes[i]) - areaSize(boxes[j]);
                if (growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
            }
        }
        boxes[bestI] = boxes[bestI].unionWithRect(boxes[bestJ]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    return boxes;
}

// Pairs each triangle of `now` with an equal, unused one of `before` (first come, first paired);
// answers the index in `before`, or -1.
std::vector<long> pairUp(const std::vector<Triangle>& now, const std::vector<Triangle>& before) {
    std::vector<std::pair<uint64_t, size_t>> byHash;
    byHash.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i)
        byHash.emplace_back(hashOf(before[i]), i);
    // Sorts by hash, then by index, so equal triangles are tried in the order they were drawn. The
    // search below starts from index 0 to land on the first of them.
    std::sort(byHash.begin(), byHash.end());
    std::vector<bool> used(before.size(), false);
    std::vector<long> pairs(now.size(), -1);
    for (size_t i = 0; i < now.size(); ++i) {
        const uint64_t hash = hashOf(now[i]);
        auto at = std::lower_bound(byHash.begin(), byHash.end(), std::make_pair(hash, size_t{0}));
        for (; at != byHash.end() && at->first == hash; ++at) {
            // Each old triangle serves one pair only. If a triangle is drawn twice now but was
            // drawn once before, the second copy stays at -1 and is redrawn.
            if (used[at->second] || !same(now[i], before[at->second])) continue;
            used[at->second] = true;
            pairs[i] = static_cast<long>(at->second);
            break;
        }
    }
    return pairs;
}

}  // namespace

std::optional<std::vector<Rect>> FrameDifference::between(const FrameRecording& now,
                                                          const FrameRecording& before) {
    if (!(now.setting() == before.setting()) || now.hasTargets() || before.hasTargets())
        return std::nullopt;
    std::vector<Triangle> mine, theirs;
    now.collectTriangles(mine);
    before.collectTriangles(theirs);
    const std::vector<long> pairs = pairUp(mine, theirs);
    std::vector<bool> kept(theirs.size(), false);
    std::vector<Rect> boxes;
    auto add = [&boxes](const Triangle& t) {
        if (const auto area = areaOf(t)) boxes.push_back(*area);
    };
    // Paired triangles kept in their order need no redraw; the others, new or moved in the
    // order, do, as do the old triangles no longer drawn.
    long last = -1;
    for (size_t i = 0; i < mine.size(); ++i) {
        // Keeps a pair only if its old index is beyond the last one kept, so the kept triangles
        // have the same order in both frames. With pairs 0, 2, 1, 3 the third is redrawn and the
        // others stay. An unpaired -1 never passes, as last starts at -1.
        if (pairs[i] > last) {
            last = pairs[i];
            kept[static_cast<size_t>(pairs[i])] = true;
            continue;
        }
        add(mine[i]);
    }
    // Old triangles that were not kept add the place they used to cover, so what lies under them
    // gets drawn again. One that moved in the order is added from both frames.
    for (size_t i = 0; i < theirs.size(); ++i) {
        if (!kept[i]) add(theirs[i]);
    }
    return merged(std::move(boxes));
}

}  // namespace fw
