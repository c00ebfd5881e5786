// The head icon chooser: the available head icons five to a row, and a button that lets the
// player pick a photo through the host; the choice becomes the profile's head icon.
#pragma once

#include <memory>
#include <string>

#include "widgets/GridPopup.h"

class HeadIconScene : public GridPopup {
public:
    static constexpr int kColumns = 5;
    static constexpr float kCellSpacing = 108;
    static constexpr float kFirstCellCentre = 54;
    static constexpr int kPhotoTag = 2;
    static constexpr int kCloseTag = 3;
    static constexpr float kPhotoRefreshSeconds = 1.0f;
    static constexpr const char* kCellPicture = "headIcon_bg.png";
    static constexpr const char* kSheet = "prompt_layer.plist";
    static constexpr const char* kSheetTexture = "prompt_layer.png";

    static HeadIconScene* create();
    bool init() override;
    ~HeadIconScene() override;

    void flushContentNode() override;
    // Head icon i (from 0) pressed: it becomes the profile's head icon at once.
    void chooseHeadIcon(int index);
    // Asks the host to let the player pick a photo, which becomes the head icon.
    void pickPhoto();

private:
    fw::Node* createCell(int index);
    // The icon picture of `name`, or of the uploaded photo stored under it; nullptr if neither.
    static fw::Node* createIcon(const std::string& name);
    // Shows the new icon a moment after the photo arrived.
    void onPhotoPicked();

    // Lets a photo that arrives after the layer closed know it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
