// The host services the profile needs (is a promoted app installed, show an interstitial). The
// platform bridge installs its own implementation; until then the default answers "not
// installed" and shows nothing.
#pragma once

class ProfileHostServices {
public:
    virtual ~ProfileHostServices() = default;

    // Promoted app 1, 2 or 3.
    virtual bool IsAppInstalled(int app) { return false; }
    virtual void ShowAdvertise() {}

    // The services in use: the installed ones, else the default.
    static ProfileHostServices* get();
    // Installs `services` (not owned; it must outlive its use); none restores the default.
    static void set(ProfileHostServices* services);
};
