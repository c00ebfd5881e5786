// GET requests performed by libcurl on one worker thread. Each reply (success, status code, body
// bytes, the request's tag) is handed to the request's callback on the main thread through the
// scheduler's queue, exactly once. Timeouts and the body size cap are settings. Only http and
// https addresses are fetched. Call send() on the main thread, and destroy the client before the
// director, whose scheduler receives the replies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

struct HttpResponse {
    bool succeeded = false;
    long statusCode = 0;
    std::vector<char> body;
    std::string tag;
    // Why it failed, for the log: curl's message, "HTTP 404", "body too large" ...
    std::string error;
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse&)> callback;
};

struct HttpSettings {
    long connectTimeoutSeconds = 5;
    long totalTimeoutSeconds = 10;
    size_t maxBodyBytes = 64 * 1024;
};

class HttpClient {
public:
    static HttpClient* getInstance();
    // Joins the worker; replies not yet delivered are dropped.
    static void destroyInstance();

    void setSettings(const HttpSettings& settings);
    HttpSettings getSettings() const;
    void send(HttpRequest request);

    // A recorded run is told of every reply on the main thread, just before its callback runs.
    static void setReplyObserver(std::function<void(const HttpResponse&)> observer);
    // A replayed run answers from its recording instead of the network: every request sent
    // goes to `standIn`, which calls the request's callback when the recording says. Empty: the
    // network again.
    static void setStandIn(std::function<void(HttpRequest)> standIn);

    ~HttpClient();

private:
    HttpClient();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace fw
