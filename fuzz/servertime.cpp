// Fuzzes the server-time reply path: the input's first byte picks the outcome (success or not,
// and a status), the rest is the body; the reply goes through the engine's reply handler, which
// sets the time only for a well-formed date text.
#include "FuzzSupport.h"
#include "engine/GameDataManager.h"
#include "framework/platform/HttpClient.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fw::HttpResponse response;
    response.succeeded = (data[0] & 1) != 0;
    response.statusCode = 100 + data[0] * 2;
    response.body.assign(data + 1, data + size);
    if (!response.succeeded) response.error = "HTTP " + std::to_string(response.statusCode);
    GameDataManager* engine = GameDataManager::getInstance();
    engine->serverTime = 77;
    engine->onServerTimeReply(response);
    fuzz::require(engine->serverTime != 77);
    if (!response.succeeded) fuzz::require(engine->serverTime == -1);
    fuzz::endFrame();
    return 0;
}
