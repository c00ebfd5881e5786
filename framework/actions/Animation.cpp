// A frame animation as plain data.
#include "framework/actions/Animation.h"

namespace fw {

float Animation::getDuration() const {
    return static_cast<float>(frameNames.size()) * delayPerUnit * static_cast<float>(loops);
}

}  // namespace fw
