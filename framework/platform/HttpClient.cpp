// GET requests on one worker thread that drives every transfer at once through a libcurl multi
// handle; replies go to the main thread through the scheduler's queue.
#include "framework/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "framework/base/Director.h"
#include "framework/base/Scheduler.h"

namespace fw {
namespace {

// Carries each request from send() to a worker thread and its reply back as a scheduler task.
// send() queues a Transfer under the mutex and wakes the worker, whose loop in run() configures
// queued transfers, lets curl advance them and hands finished ones to deliver(). A Transfer has
// one owner at a time: the queue, then the running map, then deliver(), which frees it. Shutdown
// clears the alive flag, joins the worker and only then releases the multi handle.
constexpr const char* kUserAgent = "tidewick/0.1";

// One request on its way: the request, what has arrived so far, and where to deliver.
struct Transfer {
    HttpRequest request;
    HttpSettings settings;
    Scheduler* scheduler = nullptr;
    CURL* easy = nullptr;
    std::vector<char> body;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The handle may be null here, which curl ignores. It must already be detached from the multi
    // handle.
    ~Transfer() { curl_easy_cleanup(easy); }
};

size_t receiveBody(char* data, size_t size, size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const size_t bytes = size * count;
    // A body of exactly maxBodyBytes passes: with the default 65536, 65000 bytes held and 536
    // arriving fit, 537 do not.
    if (transfer->body.size() + bytes > transfer->settings.maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // stops the transfer
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

bool configure(Transfer& transfer) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return false;
    transfer.easy = easy;
    const HttpSettings& settings = transfer.settings;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Only web addresses: a request never reads files or speaks other protocols.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which is unsuitable in a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    // Negative settings become 0, which curl reads as its own default connect timeout, and for the
    // total timeout below as no limit.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, std::max(0L, settings.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, std::max(0L, settings.totalTimeoutSeconds));
    // This stops a body whose size is announced in advance; receiveBody() counts the bytes that
    // really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(settings.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    // Curl keeps this address, so the Transfer must stay where it is; moving the unique_ptr that
    // owns it does not move it.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    return true;
}

std::string describeFailure(const Transfer& transfer, CURLcode code) {
    // The flag comes first, since curl itself would report only a write error after receiveBody()
    // returned 0.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return "body too large";
    if (transfer.errorBuffer[0] != '\0') return transfer.errorBuffer;
    return curl_easy_strerror(code);
}

HttpResponse responseFor(Transfer& transfer, CURLcode code) {
    HttpResponse response;
    response.tag = transfer.request.tag;
    if (transfer.easy != nullptr) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    }
    if (code != CURLE_OK) {
        response.error = describeFailure(transfer, code);
        return response;
    }
    response.body = std::move(transfer.body);
    // A 204 succeeds; a 404 fails with "HTTP 404" but still carries its body. Redirects are not
    // followed, so a 302 fails as well.
    response.succeeded = response.statusCode >= 200 && response.statusCode < 300;
    if (!response.succeeded) response.error = "HTTP " + std::to_string(response.statusCode);
    return response;
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::mutex mutex;
    HttpSettings settings;                         // guarded by mutex
    std::deque<std::unique_ptr<Transfer>> queued;  // guarded by mutex
    bool stopping = false;                         // guarded by mutex
    // Cleared by shutdown on the main thread; a reply task finding it cleared is dropped.
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
    std::map<CURL*, std::unique_ptr<Transfer>> running;  // worker thread only
    std::thread worker;

    void run();
    bool startQueued();
    void finishDone();
    void deliver(std::unique_ptr<Transfer> transfer, CURLcode code);
    void stop();
};

void HttpClient::Impl::run() {
    while (startQueued()) {
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        finishDone();
        // Waits at most a second. A wakeup sent before the wait begins still ends it at once, so a
        // request queued just after startQueued() is not held up.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Easy handles must leave the multi handle before clear() destroys the transfers that own
    // them.
    for (auto& [easy, transfer] : running)
        curl_multi_remove_handle(multi, easy);
    running.clear();
}

// Hands the queued requests to the multi handle; false once shutdown began.
bool HttpClient::Impl::startQueued() {
    std::deque<std::unique_ptr<Transfer>> starting;
    {
        std::lock_guard lock(mutex);
        if (stopping) return false;
        // Swapping keeps the lock short, so send() does not wait while handles are configured.
        starting.swap(queued);
    }
    for (auto& transfer : starting) {
        // A request that cannot start still gets a failed reply through the normal path.
        if (!configure(*transfer) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
            deliver(std::move(transfer), CURLE_FAILED_INIT);
            continue;
        }
        // Read before the move: the right side of the assignment is evaluated first and would
        // leave transfer null for the index.
        CURL* easy = transfer->easy;
        running[easy] = std::move(transfer);
    }
    return true;
}

void HttpClient::Impl::finishDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied now, because removing the handle invalidates the message.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, easy);
        auto found = running.find(easy);
        if (found == running.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        running.erase(found);
        deliver(std::move(transfer), code);
    }
}

// The task owns its callback, response and share of the alive flag, so it can run after the
// Transfer, and even the client, is gone.
void HttpClient::Impl::deliver(std::unique_ptr<Transfer> transfer, CURLcode code) {
    auto task = [alive = alive, callback = std::move(transfer->request.callback),
                 response = responseFor(*transfer, code)]() {
        if (*alive && callback) callback(response);
    };
    transfer->scheduler->performFunctionInMainThread(std::move(task));
}

// Requests still queued or running are dropped without a callback. The wakeup spares the join a
// wait of up to a second in the poll.
void HttpClient::Impl::stop() {
    *alive = false;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queued.clear();
    }
    curl_multi_wakeup(multi);
    if (worker.joinable()) worker.join();
}

namespace {
std::unique_ptr<HttpClient>& instance() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

std::function<void(const HttpResponse&)>& replyObserver() {
    static std::function<void(const HttpResponse&)> observer;
    return observer;
}

std::function<void(HttpRequest)>& standIn() {
    static std::function<void(HttpRequest)> network;
    return network;
}
}  // namespace

HttpClient::HttpClient() : _impl(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _impl->multi = curl_multi_init();
    // Started last, since run() uses the multi handle at once.
    _impl->worker = std::thread([impl = _impl.get()] { impl->run(); });
}

HttpClient::~HttpClient() {
    _impl->stop();
    curl_multi_cleanup(_impl->multi);
    curl_global_cleanup();
}

HttpClient* HttpClient::getInstance() {
    // No lock guards this creation, unlike the settings and the queue.
    if (!instance()) instance().reset(new HttpClient());
    return instance().get();
}

void HttpClient::destroyInstance() {
    instance().reset();
}

void HttpClient::setSettings(const HttpSettings& settings) {
    std::lock_guard lock(_impl->mutex);
    _impl->settings = settings;
}

HttpSettings HttpClient::getSettings() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->settings;
}

void HttpClient::setReplyObserver(std::function<void(const HttpResponse&)> observer) {
    replyObserver() = std::move(observer);
}

void HttpClient::setStandIn(std::function<void(HttpRequest)> network) {
    standIn() = std::move(network);
}

void HttpClient::send(HttpRequest request) {
    if (replyObserver()) {
        request.callback = [observer = replyObserver(),
                            callback = std::move(request.callback)](const HttpResponse& response) {
            observer(response);
            if (callback) callback(response);
        };
    }
    if (standIn()) {
        standIn()(std::move(request));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    // Fetched here so that the worker never has to ask the director.
    transfer->scheduler = Director::getInstance()->getScheduler();
    {
        std::lock_guard lock(_impl->mutex);
        // Each request keeps the settings in force when it was sent.
        transfer->settings = _impl->settings;
        _impl->queued.push_back(std::move(transfer));
    }
    curl_multi_wakeup(_impl->multi);
}

}  // namespace fw
