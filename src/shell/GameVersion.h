// The game's version text, shown by the host's --version and in feedback mails.
#pragma once

namespace tidewick {

const char* gameVersion();

}  // namespace tidewick
