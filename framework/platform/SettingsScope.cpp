// A transaction scope on the settings store: opened on construction, closed (and, outermost,
// committed) on destruction.
#include "framework/platform/SettingsScope.h"

#include "framework/platform/SettingsStore.h"

namespace fw {

SettingsScope::SettingsScope(Commit commit) {
    SettingsStore::getInstance()->openScope(commit == Commit::Synced);
}

SettingsScope::~SettingsScope() {
    SettingsStore::getInstance()->closeScope();
}

}  // namespace fw
