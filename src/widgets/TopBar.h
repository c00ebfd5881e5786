// The top bar the map, the bet scene and the result scene each add ("mianScene.csb"): the head
// icon, level, chips, coins, power-up total and experience bar, the shop shortcuts, and the
// refresh on "updateUserData" and on the host's purchase and video results.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/scene/Node.h"
#include "framework/ui/TextFont.h"

struct OperationResult;

namespace fw {
class ProgressTimer;
}

class TopBar : public fw::Node {
public:
    // Where the bar stands: on the map every part shows and the settings button is the map's;
    // away from it the map's own parts hide and the settings button leads home.
    enum class Place { Map, Away };

    // Parts of the layout.
    static constexpr int kBackground = 4;
    static constexpr int kHeadIconButton = 15;
    static constexpr int kSkinShopButton = 19;
    static constexpr int kChipsButton = 23;
    static constexpr int kPowerButton = 25;
    static constexpr int kCoinsButton = 26;
    static constexpr int kSettingsButton = 27;
    static constexpr int kChips = 28;
    static constexpr int kCoins = 29;
    static constexpr int kPowerUps = 30;
    static constexpr int kLevel = 31;
    static constexpr int kHeadIcon = 32;
    static constexpr int kExperienceHolder = 33;
    static constexpr int kExperienceBar = 1;
    static constexpr float kCountSeconds = 1.0f;

    static TopBar* create(Place place) { return fw::create<TopBar>(place); }
    bool init(Place place);

    // True when the layout was built with every part the map and the bet scene need from it;
    // otherwise one warning naming the layout and the part (those screens are then not made).
    bool holdsRequiredParts() const;
    // The same check on the layout alone, before any bar is made (nothing else is loaded).
    static bool layoutHoldsRequiredParts();
    // The picture files a bar decodes, to decode them ahead.
    static std::vector<std::string> pictures();
    // The TrueType fonts a bar opens, to open them ahead.
    static std::vector<fw::ui::TextFont> fonts();
    // The loaded layout, and one of its parts by tag (nullptr when the layout failed to load).
    fw::Node* layout() const { return _layout; }
    fw::Node* part(int tag) const;
    fw::ProgressTimer* experienceBar() const;

    // Wires a button of the layout that only the owning screen handles.
    void onPress(int tag, std::function<void()> handler);
    // Away from the map, the settings button becomes home and runs `goHome`.
    void setHomeAction(std::function<void()> goHome);
    // The chapter's picture behind everything; a picture that cannot be loaded leaves the last.
    void showBackground(const std::string& picture);
    // Chips, coins and the power-up total at once, without counting.
    void writeCounters();
    // Head icon, level, counters counting to the profile's values, and the experience bar.
    void refresh();

private:
    static bool holdsRequiredParts(const fw::Node* layout);
    void buildExperienceBar();
    void wireSharedButtons();
    void retireMapParts();
    void listenToEvents();
    void onHostResult(const OperationResult& result);
    void showHeadIcon();
    // Where the bar's popups open: over the whole scene on the map, over the owner elsewhere.
    fw::Node* popupParent() const;

    fw::Node* _layout = nullptr;
    Place _place = Place::Map;
};
