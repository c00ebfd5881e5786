// The result of one host operation, the payload of the events "adVideo" and "new_data_back":
// which operation, its operation-specific result and whether the host reported success.
#pragma once

#include <cstdint>

struct OperationResult {
    // Operations.
    static constexpr int32_t kInstallReward = 2;
    static constexpr int32_t kPurchase = 6;
    static constexpr int32_t kRewardVideo = 100;
    // Results of a rewarded video.
    static constexpr int32_t kVideoAvailable = 200;
    static constexpr int32_t kVideoWatched = 201;
    static constexpr int32_t kVideoNotRewarded = 202;

    int32_t operation = 0;
    // The purchased item number, the video outcome, or 1 for an install reward.
    int32_t result = 0;
    // 1 when the host reported success, else 0.
    int32_t success = 0;
};
