// The host services the profile needs, with a do-nothing default.
#include "profile/ProfileHostServices.h"

namespace {

ProfileHostServices* installed = nullptr;

}  // namespace

ProfileHostServices* ProfileHostServices::get() {
    static ProfileHostServices fallback;
    return installed != nullptr ? installed : &fallback;
}

void ProfileHostServices::set(ProfileHostServices* services) {
    installed = services;
}
