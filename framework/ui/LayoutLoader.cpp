// Builds node trees and timelines from layout files.
#include "framework/ui/LayoutLoader.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

#include "framework/base/CheckedNumber.h"
#include "framework/base/Log.h"
#include "framework/resources/FileUtils.h"
#include "framework/ui/JsonFields.h"
#include "framework/ui/LayoutNodeReaders.h"
#include "framework/ui/ScrollView.h"

namespace fw::ui {

namespace {

// Turns the JSON file behind a layout name into a node tree, a timeline, or lists of the pictures
// and fonts it names. Each of these calls reads the file again through readLayout and walks it
// separately. Tree and timeline meet in their numbering: TreeBuilder appends nodes in document
// order while collectTracks counts descriptions in the same order, so a change to the order or
// depth of one walk must be made in the other, or tracks will move the wrong nodes. The walkLayout
// pass makes no nodes and goes down into nested layouts and stencils.
constexpr const char* kLogTag = "LayoutLoader";
constexpr const char* kSourceSuffix = ".csb";

// On true, "root" is an object with at least one field, so callers use it unchecked. On false the
// reason is already logged and `document` may hold a discarded value.
bool readLayout(const std::string& layoutName, json::Value& document) {
    const std::string file = LayoutLoader::layoutFileFor(layoutName);
    auto* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        Log::warning(kLogTag, "layout \"" + layoutName + "\" not found (no " + file + ")");
        return false;
    }
    // The last argument turns parse exceptions off: bad syntax comes back as a discarded value,
    // tested before any field is looked up. A root that is missing or of the wrong kind reads as
    // an empty object, so the emptiness test catches both, along with a literal {}.
    document = json::Value::parse(files->getStringFromFile(path), nullptr, false);
    if (document.is_discarded() || !json::object(document, "root").is_object() ||
        json::object(document, "root").empty()) {
        Log::warning(kLogTag, "layout \"" + layoutName + "\" is not a readable layout: " + path);
        return false;
    }
    return true;
}

// Builds the nodes of one layout file in document order, remembering each by its index.
class TreeBuilder {
public:
    // `depth` counts the layout files above this one: 0 for the layout the game asks for, 1 for a
    // layout nested in it.
    explicit TreeBuilder(int depth) : _depth(depth) {}

    // Good for one call per builder, since the index list is moved into the root at the end.
    LayoutRoot* buildRoot(const std::string& layoutName, const json::Value& description) {
        LayoutRoot* root = LayoutRoot::create();
        root->setLayoutName(layoutName);
        _layoutName = layoutName;
        // Fills slot 0 so that the first child lands in slot 1, the number collectTracks gives it.
        _indexed.emplace_back(nullptr);  // the root answers index 0 itself
        applyCommonFields(root, description);
        addChildren(root, description, 1);
        root->setIndexedNodes(std::move(_indexed));
        return root;
    }

private:
    Node* build(const json::Value& description, int level) {
        Node* node = make(description);
        // Entered before the children are built, so parents come first: a root holding A (with
        // child B) and C gives A 1, B 2 and C 3. Entered afterwards, B would take 1 and receive
        // A's key frames.
        _indexed.emplace_back(node);
        // A nested layout's root already carries the fields of its own file here, so a field given
        // by the outer description replaces the inner one.
        applyCommonFields(node, description);
        addChildren(node, description, level + 1);
        return node;
    }

    // A scroll view's children go into its inner container. Children below the deepest level
    // are left out (the timeline skips them too), so no layout can exhaust the stack.
    void addChildren(Node* node, const json::Value& description, int level) {
        const json::Value& children = json::array(description, "children");
        // Tested before the depth, so a childless node on the deepest level raises no warning.
        if (children.empty()) return;
        // The root is level 0, so nodes on level 64 are still built and those on level 65 are
        // dropped.
        if (level > LayoutLoader::kMaxDepth) {
            warnTooDeep();
            return;
        }
        auto* view = dynamic_cast<ScrollView*>(node);
        Node* parent = view != nullptr ? view->getInnerContainer() : node;
        for (const auto& child : children) {
            parent->addChild(build(child, level), json::integer(child, "zOrder", 0));
        }
    }

    // The flag belongs to one builder, so each nested file that is built can give its own warning.
    void warnTooDeep() {
        if (_depthReported) return;
        _depthReported = true;
        Log::warning(kLogTag, "layout \"" + _layoutName + "\" nests nodes deeper than " +
                                  std::to_string(LayoutLoader::kMaxDepth) +
                                  " levels; the deeper ones are left out");
    }

    // A node that cannot be made as described becomes a plain node, so that the rest of the
    // tree, its tags and the timeline's node numbering stay as the file has them.
    Node* make(const json::Value& description) {
        const std::string type = json::text(description, "type", "Node");
        // Handled ahead of the table, which has no "Layout" entry: nesting needs `_depth`, and
        // readers are not given it.
        if (type == "Layout") return makeNested(json::text(description, "layout"));
        NodeReader reader = findNodeReader(type);
        if (reader == nullptr) {
            Log::warning(kLogTag, "unknown node type \"" + type + "\"; a plain node stands in");
            return Node::create();
        }
        Node* node = reader(description);
        return node != nullptr ? node : Node::create();
    }

    Node* makeNested(const std::string& layoutName) {
        // The outermost file has depth 0, so depths 0 to 7 are built and depth 8 is refused. A
        // layout that nests itself once therefore ends after eight files.
        if (_depth + 1 >= LayoutLoader::kMaxNesting) {
            Log::warning(kLogTag, "layout \"" + layoutName + "\" nested too deep; left out");
            return Node::create();
        }
        json::Value document;
        if (!readLayout(layoutName, document)) return Node::create();
        // A fresh builder gives the nested file its own index list, kept on its own root. The
        // outer list counts the whole nested layout as one node, as collectTracks does.
        return TreeBuilder(_depth + 1).buildRoot(layoutName, json::object(document, "root"));
    }

    int _depth;
    std::string _layoutName;
    bool _depthReported = false;
    std::vector<RefPtr<Node>> _indexed;
};

const std::unordered_map<std::string, TimelineEase> kEases = {
    {"linear", TimelineEase::Linear}, {"in", TimelineEase::In},     {"out", TimelineEase::Out},
    {"inOut", TimelineEase::InOut},   {"hold", TimelineEase::Hold},
};

// Names match exactly, so "InOut" is unknown and, like a missing ease, gives Linear.
TimelineEase easeOf(const json::Value& key) {
    const auto found = kEases.find(json::text(key, "ease", "linear"));
    return found == kEases.end() ? TimelineEase::Linear : found->second;
}

// The keys of one property, sorted by frame; `add` turns one key into the track's form.
template <class Add>
double readKeys(const json::Value& frames, const char* property, Add add) {
    // Points into the parsed document, which must outlive this call; sorting moves pointers
    // instead of JSON values.
    std::vector<const json::Value*> keys;
    for (const auto& key : json::array(frames, property))
        keys.push_back(&key);
    // Stable, so keys on the same frame stay in file order. A key without a frame sorts as frame
    // 0.
    std::stable_sort(keys.begin(), keys.end(), [](const json::Value* a, const json::Value* b) {
        return json::number(*a, "frame", 0) < json::number(*b, "frame", 0);
    });
    double last = 0;
    for (const json::Value* key : keys) {
        const double frame = json::number(*key, "frame", 0);
        add(*key, frame);
        last = std::max(last, frame);
    }
    return last;
}

// Fills `track` from a node's "frames"; answers the last key frame.
double readTrack(TimelineTrack* track, const json::Value& frames) {
    // Lives outside the lambda because `value` answers by reference; a null made inside it would
    // be gone on return.
    const json::Value noValue;
    // The key must be checked first: operator[] on a const JSON object does not insert, and
    // looking up an absent key is undefined.
    auto value = [&noValue](const json::Value& key) -> const json::Value& {
        return key.is_object() && key.contains("value") ? key["value"] : noValue;
    };
    double last = 0;
    last = std::max(last, readKeys(frames, "position", [&](const json::Value& key, double f) {
                        track->addPosition({f, json::asVec2(value(key), Vec2()), easeOf(key)});
                    }));
    last = std::max(last, readKeys(frames, "scale", [&](const json::Value& key, double f) {
                        track->addScale({f, json::asVec2(value(key), Vec2(1, 1)), easeOf(key)});
                    }));
    last = std::max(last, readKeys(frames, "rotation", [&](const json::Value& key, double f) {
                        track->addRotation({f, float(json::asNumber(value(key), 0)), easeOf(key)});
                    }));
    last = std::max(last, readKeys(frames, "opacity", [&](const json::Value& key, double f) {
                        track->addOpacity({f, float(json::asNumber(value(key), 255)), easeOf(key)});
                    }));
    // Just a JSON true or false counts; a number such as 0 falls back to visible.
    last = std::max(
        last, readKeys(frames, "visible", [&](const json::Value& key, double f) {
            track->addVisible({f, value(key).is_boolean() ? value(key).get<bool>() : true});
        }));
    last = std::max(
        last, readKeys(frames, "spriteFrame", [&](const json::Value& key, double f) {
            track->addSpriteFrame({f, value(key).is_string() ? value(key).get<std::string>() : ""});
        }));
    return last;
}

// Walks the node descriptions in the same order as TreeBuilder, down to the same depth, making a
// track for each node that has key frames; answers the last key frame seen.
double collectTracks(LayoutTimeline* timeline, const json::Value& description, int& index,
                     int level) {
    // Counted for nodes without key frames too, since TreeBuilder gives those a slot as well.
    const int nodeIndex = index++;
    double last = 0;
    const json::Value& frames = json::object(description, "frames");
    if (!frames.empty()) {
        TimelineTrack* track = TimelineTrack::create(nodeIndex);
        last = readTrack(track, frames);
        // "frames" may hold no usable property, in which case the track is dropped but the number
        // stays used.
        if (!track->empty()) timeline->addTrack(track);
    }
    // A node on the deepest level still gets its track; its children are skipped, matching where
    // addChildren stops.
    if (level >= LayoutLoader::kMaxDepth) return last;
    for (const auto& child : json::array(description, "children")) {
        last = std::max(last, collectTracks(timeline, child, index, level + 1));
    }
    return last;
}

void readAnimations(LayoutTimeline* timeline, const json::Value& meta) {
    for (const auto& animation : json::array(meta, "animations")) {
        const std::string name = json::text(animation, "name");
        if (name.empty()) continue;
        timeline->addAnimationInfo(
            {name, json::integer(animation, "start", 0), json::integer(animation, "end", 0)});
    }
}

// The keys that name a node's pictures (a clipping node's stencil is a node of its own): files,
// unless the node says they are sprite frames.
constexpr const char* kPictureKeys[] = {"picture",     "normal",      "selected", "pressed",
                                        "disabled",    "bar",         "progress", "ball",
                                        "ballPressed", "ballDisabled"};

// Calls `visit` with every node description of a layout, nested layouts' included (the
// description of a nested layout itself is not visited), in document order.
using Visit = std::function<void(const json::Value& description)>;

// Declared ahead because it and walkDescription call each other.
void walkLayout(const std::string& layoutName, int nesting, const Visit& visit);

void walkDescription(const json::Value& description, int level, int nesting, const Visit& visit) {
    if (level > LayoutLoader::kMaxDepth) return;
    // The nested file is walked in place of this description, but the code below still runs:
    // children written beside "layout" are built by TreeBuilder too, so their pictures and fonts
    // count.
    if (json::text(description, "type") == "Layout") {
        walkLayout(json::text(description, "layout"), nesting + 1, visit);
    } else {
        visit(description);
    }
    const json::Value& stencil = json::object(description, "stencil");
    if (!stencil.empty()) walkDescription(stencil, level + 1, nesting, visit);
    for (const auto& child : json::array(description, "children"))
        walkDescription(child, level + 1, nesting, visit);
}

void walkLayout(const std::string& layoutName, int nesting, const Visit& visit) {
    json::Value document;
    // The nesting limit is tested first, so a refused layout is neither read nor logged. It stops
    // at the same depth as makeNested.
    if (nesting >= LayoutLoader::kMaxNesting || !readLayout(layoutName, document)) return;
    walkDescription(json::object(document, "root"), 0, nesting, visit);
}

// Keeps the first occurrence and its position. The search is linear, so the cost grows with the
// number of distinct items.
template <class T>
void addOnce(std::vector<T>& found, T item) {
    if (std::find(found.begin(), found.end(), item) == found.end())
        found.push_back(std::move(item));
}

}  // namespace

std::vector<std::string> LayoutLoader::picturesOf(const std::string& layoutName) {
    std::vector<std::string> found;
    walkLayout(layoutName, 0, [&found](const json::Value& description) {
        if (json::text(description, "resType") == "frame") return;
        for (const char* key : kPictureKeys) {
            std::string picture = json::text(description, key);
            if (!picture.empty()) addOnce(found, std::move(picture));
        }
    });
    return found;
}

std::vector<TextFont> LayoutLoader::fontsOf(const std::string& layoutName) {
    std::vector<TextFont> found;
    walkLayout(layoutName, 0, [&found](const json::Value& description) {
        if (std::optional<TextFont> font = fontOfDescription(description))
            addOnce(found, std::move(*font));
    });
    return found;
}

std::string LayoutLoader::layoutFileFor(const std::string& layoutName) {
    std::string stem = layoutName;
    const size_t suffix = std::string(kSourceSuffix).size();
    // Strictly longer, so a name that is nothing but the suffix is left whole. "gamePlay.csb" has
    // 12 characters: the last 4 match and 8 remain. A name without the suffix is used as it is.
    if (stem.size() > suffix && stem.compare(stem.size() - suffix, suffix, kSourceSuffix) == 0) {
        stem.resize(stem.size() - suffix);
    }
    return "layouts/" + stem + ".layout.json";
}

LayoutRoot* LayoutLoader::createNode(const std::string& layoutName) {
    json::Value document;
    if (!readLayout(layoutName, document)) return nullptr;
    return TreeBuilder(0).buildRoot(layoutName, json::object(document, "root"));
}

LayoutTimeline* LayoutLoader::createTimeline(const std::string& layoutName) {
    json::Value document;
    if (!readLayout(layoutName, document)) return nullptr;
    LayoutTimeline* timeline = LayoutTimeline::create();
    const json::Value& meta = json::object(document, "timeline");
    timeline->setFrameRate(float(json::number(meta, "fps", LayoutTimeline::kDefaultFrameRate)));
    readAnimations(timeline, meta);
    int index = 0;
    const double lastKey = collectTracks(timeline, json::object(document, "root"), index, 0);
    // Must follow collectTracks, whose last key frame is the duration when the file gives none:
    // keys ending at frame 45 give 45. If checkedNumber yields no int for it, the duration is 0.
    timeline->setDuration(json::integer(meta, "duration", checkedNumber<int>(lastKey).value_or(0)));
    return timeline;
}

}  // namespace fw::ui
