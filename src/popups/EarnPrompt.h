// The earn prompt: free currency for watching a rewarded video (enabled while the host has one
// ready) or for installing one of the three promoted apps (offers laid out side by side, each
// hidden while its app is installed or its last reward is less than three days old).
#pragma once

#include <string>

#include "widgets/ModalOverlay.h"

namespace fw {
class Label;
class Ref;
class Sprite;
}  // namespace fw
namespace fw::ui {
class Button;
}

struct OperationResult;

class EarnPrompt : public ModalOverlay {
public:
    static constexpr int kVideoTag = 100;
    static constexpr int kFirstOfferTag = 101;
    static constexpr int kEmptyTextTag = 104;
    static constexpr const char* kEmptyText = "No install available at now!";
    static constexpr float kCacheDelaySeconds = 0.5f;

    // Opens the prompt over the running scene.
    static EarnPrompt* create();
    bool init() override;

    // Whether the offer for promoted app 1, 2 or 3 may be shown now.
    static bool INSTALL_IsCanShow(int app);
    // Shows the offers that may be shown, side by side, or the empty text when there is none.
    void INSTALL_FreshInfo();
    // The offers' handler: opens the app's store page and marks the install as awaited.
    void clickInstallApp(fw::Ref* sender);
    // The video button's handler.
    void showAdVideo(fw::Ref* sender);

    fw::Sprite* getPanel() const { return _panel; }
    fw::ui::Button* getVideoButton() const { return _videoButton; }
    fw::ui::Button* getOffer(int app) const { return _offers[app - 1]; }
    fw::Label* getEmptyText() const { return _emptyText; }

private:
    void addVideoButton();
    void addOffers();
    void addEmptyText();
    void addCloseButton();
    void listenToHostResults();
    void onHostResult(const OperationResult& result);
    void close();

    fw::Sprite* _panel = nullptr;
    fw::ui::Button* _videoButton = nullptr;
    fw::ui::Button* _offers[3] = {nullptr, nullptr, nullptr};
    fw::Label* _emptyText = nullptr;
};
