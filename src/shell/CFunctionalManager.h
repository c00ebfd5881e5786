// The one place where the game reaches outside itself: sounds played through the framework's
// sound player (honouring the player's music and effects switches), reward sprites flown across
// the screen, every call to the host activity (looked up by name and type signature at the
// moment of the call; a call the host lacks does nothing), and the game's side of the host's
// callbacks, which turn every host operation result into a payout and two events.
#pragma once

#include <functional>
#include <string>

#include "framework/base/Geometry.h"
#include "profile/ProfileHostServices.h"

namespace fw {
class Node;
}

class CFunctionalManager : public ProfileHostServices {
public:
    using PhotoCallback = std::function<void(const std::string& path)>;

    static constexpr int kMaxParticles = 20;
    static constexpr float kParticleFlightSeconds = 0.5f;
    static constexpr int kParticleZOrder = 999;
    static constexpr const char* kFeedbackSubject = "Feedback From Tidewick";

    // Created on first use and kept for the whole run.
    static CFunctionalManager* getInstance();
    // True when a rewarded video may be offered: false once one is asked for, true again when
    // any host result arrives.
    static bool adVideoIsVisible;

    // Installs the game's handlers of the host's callbacks and serves the profile's host calls.
    void connectToHost();

    // Sounds; files are found through the search paths.
    void playBackGround(const std::string& file);
    // The effect's id, or 0 when effects are off.
    unsigned int playEffectSound(const std::string& file);
    void stopEffectSound(unsigned int id);
    void preloadEffect(const std::string& file);
    void preloadBackgroundMusic(const std::string& file);

    // Flies up to 20 sprites of the frame `frameName` from `start` to `target` (points in
    // `parent`'s space), leaving one after the other over `duration` seconds.
    void showParticleAni(float duration, fw::Node* parent, const std::string& frameName, int count,
                         fw::Vec2 start, fw::Vec2 target);

    // Host calls.
    void CacheAdvertise();
    void ShowAdvertise() override;
    void ShowAdvertiseWithDelay();
    void CacheVideoAds();
    // Also takes the video offer away until the host's next result.
    void ShowVedioAds();
    // The offer popups pass a second argument, 0, which the host's purchase does not take.
    void inAppPurchaseItem(int item, int = 0);
    void SendEmail(const std::string& body);
    void exitGame();
    void OpenOtherApp(int n);
    // Promoted app 1, 2 or 3; false without asking the host for any other number.
    bool IsAppInstalled(int app) override;
    // Keeps `callback` for the photo the host delivers, then asks the host to let the player
    // pick one.
    void upLoadPic(PhotoCallback callback);
    // The path of the uploaded photo stored under `name`; empty when the host cannot say.
    std::string getUploadPicturePath(const std::string& name);

    // Every host operation result: pays it out, then dispatches "adVideo" and "new_data_back".
    void processCommonOperResult(int operation, int result, bool success);

private:
    CFunctionalManager() = default;
    void deliverPhoto(const std::string& path);

    PhotoCallback _photoCallback;
};
