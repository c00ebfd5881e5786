// The record of every change of the player's wallet.
#include "profile/WalletJournal.h"

#include "framework/base/Director.h"

namespace {

// Passes wallet changes straight to a single replaceable sink, kept in a function-local static
// that is built on first use.
WalletJournal::Sink& sink() {
    static WalletJournal::Sink installed;
    return installed;
}

}  // namespace

void WalletJournal::setSink(Sink next) {
    sink() = std::move(next);
}

void WalletJournal::record(const std::string& cause, const std::string& currency, long long amount,
                           long long balance) {
    if (!sink() || amount == 0) return;
    // Frame 0 stands in when no Director exists, so recording does not create one.
    const unsigned long frame =
        fw::Director::hasInstance() ? fw::Director::getInstance()->getTotalFrames() : 0;
    sink()({frame, cause, currency, amount, balance});
}
