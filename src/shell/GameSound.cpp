// The one way the game plays a sound effect.
#include "shell/GameSound.h"

#include "shell/CFunctionalManager.h"

unsigned int GameSound::play(const char* file) {
    return CFunctionalManager::getInstance()->playEffectSound(file);
}
