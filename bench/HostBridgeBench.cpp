// What one host call costs through the desktop backend: the signature read, the lookup by name
// and signature, and the typed call; and a result from the host paid out with its two events.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/platform/HostCallbacks.h"
#include "framework/platform/HostMethods.h"
#include "host/bridge/native/NativeHostBackend.h"

namespace {

void HostCallWithATextArgumentAndAnswer(benchmark::State& state) {
    auto backend = std::make_unique<tidewick::NativeHostBackend>();
    backend->add("getUploadPicturePath", "(Ljava/lang/String;)Ljava/lang/String;",
                 [](const std::string& name) { return "/photos/" + name; });
    backend->add("IAPPay", "(I)V", [](int) {});
    fw::HostMethods::setBackend(std::move(backend));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::HostMethods::callString(
            "getUploadPicturePath", "(Ljava/lang/String;)Ljava/lang/String;", "headIcon_21.png"));
    }
    fw::HostMethods::setBackend(nullptr);
}
BENCHMARK(HostCallWithATextArgumentAndAnswer);

void HostCallTheHostLacks(benchmark::State& state) {
    fw::HostMethods::setBackend(std::make_unique<tidewick::NativeHostBackend>());
    for (auto _ : state)
        fw::HostMethods::callVoid("ShowAdvertise", "()V");
    fw::HostMethods::setBackend(nullptr);
}
BENCHMARK(HostCallTheHostLacks);

void HostCallbackToTheGameHandler(benchmark::State& state) {
    int total = 0;
    fw::HostCallbacks::set("commonProcessCallback", "(IIZ)V",
                           [&](int operation, int result, bool) { total += operation + result; });
    for (auto _ : state) {
        fw::HostCallbacks::invoke("commonProcessCallback", "(IIZ)V", {6, 3, true});
    }
    benchmark::DoNotOptimize(total);
    fw::HostCallbacks::clear();
}
BENCHMARK(HostCallbackToTheGameHandler);

}  // namespace
