/*
 * Runs HTTP exchanges on one curl multi handle. send() fills an Exchange and puts it in running;
 * poll() lets curl move bytes, which reach the Exchange through its static callbacks, then moves
 * what ended or timed out to finished, reports progress and hands the finished answers over. An
 * exchange that cannot be started goes straight to finished, so its callback still runs from
 * poll() and not from send(). Curl holds raw pointers into an Exchange, so each lives behind a
 * unique_ptr and keeps its address as it passes from list to list.
 */
#include "runtime/net/CurlTransport.h"

#include <chrono>
#include <limits>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "runtime/core/Log.h"

namespace rt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* spokenProtocols = "http,https";
/// Without this header curl waits for a "100 Continue" before it sends a larger body.
constexpr const char* noExpectation = "Expect:";

// The global set-up has to come before other curl work and is needed once, however many transports
// are made.
void startCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The result is a view into `text`, so it must be copied to outlive curl's buffer. Blanks alone
// give an empty view.
std::string_view trimmed(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::string tooLargeText(const HttpRequest& request) {
    return fmt::format("the answer of {} passes the limit of {} bytes", request.url, request.maxBytes);
}

} // namespace

// Curl keeps pointers to this object, its error buffer, its header list and its request body, so
// none of them may move or go away while the transfer runs.
struct CurlTransport::Exchange {
    Id id = 0;
    HttpRequest request;
    OnDone done;
    OnProgress progress;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    // Starts at creation, so the wait for a connection counts as idle time too.
    Clock::time_point lastActivity = Clock::now();
    // Summed over all header lines, those of interim answers included, and held against maxBytes
    // apart from the body.
    std::size_t headerBytes = 0;
    curl_off_t downloaded = 0;
    curl_off_t uploaded = 0;
    std::size_t expected = 0;
    HttpProgress reported;
    bool tooLarge = false;
    bool cancelled = false;

    // The easy handle must be out of the multi handle by now, which stop(), cancel() and ~Impl()
    // see to. The header list is freed after it, since the handle refers to that list.
    ~Exchange() {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void configure();
    void configureMethod();
    // Drops a partial body but leaves the status and any headers that arrived. The error text is
    // what marks the response as failed.
    void fail(std::string error, bool timedOut = false) {
        response.error = std::move(error);
        response.timedOut = timedOut;
        response.body.clear();
    }

    // curl calls these from inside curl_multi_perform(), that is from inside poll().
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user);
    static int onProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow,
                          curl_off_t uploadTotal, curl_off_t uploadNow);
};

std::size_t CurlTransport::Exchange::onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Exchange*>(user);
    std::size_t length = size * count;
    Bytes& body = self->response.body;
    // The room left is found by a subtraction that cannot go below zero: with maxBytes 100 and 90
    // bytes held, 10 more are taken and 11 are refused.
    if (length > self->request.maxBytes - std::min(body.size(), self->request.maxBytes)) {
        self->tooLarge = true;
        return 0; // anything short of `length` stops the exchange
    }
    // An exception must not pass through curl's C code, so a failed allocation becomes a short
    // count, which curl turns into a write error.
    try {
        body.insert(body.end(), data, data + length);
    } catch (...) {
        return 0;
    }
    self->lastActivity = Clock::now();
    return length;
}

std::size_t CurlTransport::Exchange::onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Exchange*>(user);
    std::size_t length = size * count;
    self->lastActivity = Clock::now();
    self->headerBytes += length;
    if (self->headerBytes > self->request.maxBytes) {
        self->tooLarge = true;
        return 0;
    }
    std::string_view line = trimmed(std::string_view(data, length));
    try {
        // A status line starts the headers of a new answer (after a "100 Continue", say).
        if (line.starts_with("HTTP/")) {
            self->response.headers.clear();
        } else if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Only the first colon divides, so a value with colons in it stays whole. The blank
            // line that ends the headers has none and is passed over. A repeated name gives a
            // further entry.
            self->response.headers.emplace_back(std::string(trimmed(line.substr(0, colon))),
                                                std::string(trimmed(line.substr(colon + 1))));
        }
    } catch (...) {
        return 0;
    }
    return length;
}

int CurlTransport::Exchange::onProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow,
                                        curl_off_t, curl_off_t uploadNow) {
    auto* self = static_cast<Exchange*>(user);
    // Curl also calls this while nothing moves, so only a changed count may renew the activity
    // time.
    if (downloadNow != self->downloaded || uploadNow != self->uploaded)
        self->lastActivity = Clock::now();
    self->downloaded = downloadNow;
    self->uploaded = uploadNow;
    self->expected = downloadTotal > 0 ? static_cast<std::size_t>(downloadTotal) : 0;
    return 0;
}

void CurlTransport::Exchange::configure() {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Lets collectFinished() find the way from an easy handle back to its Exchange.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, spokenProtocols);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Exchange::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Exchange::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Curl does not call the progress function unless this option is turned off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Stops an answer whose announced length is too big before its body arrives; onBody() catches
    // the ones that announce none.
    if (request.maxBytes < static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max()))
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    if (request.timeoutMillis > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeoutMillis));
    configureMethod();
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    headers = curl_slist_append(headers, noExpectation);
    // Curl does not copy the list, so it stays with the Exchange until the destructor.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

void CurlTransport::Exchange::configureMethod() {
    // An empty body is still given as one, or curl would read the body from standard input.
    const char* body = request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data());
    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    // The body options below already make a POST. For another method, such as PUT, this replaces
    // only the word in the request line.
    if (request.method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Curl keeps this pointer without copying the bytes. The size is given as well because a body
    // may contain zero bytes, where curl would otherwise take it to end.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
}

// An exchange sits in one of running, finished and delivering at a time, and only those in running
// are attached to the multi handle.
struct CurlTransport::Impl {
    CURLM* multi = nullptr;
    Id nextId = 1;
    std::map<Id, std::unique_ptr<Exchange>> running;
    /// Over, and waiting for the next poll to hand them to their callbacks.
    std::vector<std::unique_ptr<Exchange>> finished;
    /// Being handed over now; a callback may cancel one of those still to come.
    std::vector<std::unique_ptr<Exchange>> delivering;
    bool polling = false;

    Impl() {
        startCurl();
        multi = curl_multi_init();
        if (!multi)
            throw std::runtime_error("curl could not start");
    }
    // Exchanges are detached before their easy handles are cleaned up, and the multi handle goes
    // after them. What was still under way ends without a callback.
    ~Impl() {
        for (auto& [id, exchange] : running)
            curl_multi_remove_handle(multi, exchange->easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

    // Makes `at` invalid, so a loop over running must take its next iterator beforehand.
    void stop(std::map<Id, std::unique_ptr<Exchange>>::iterator at) {
        curl_multi_remove_handle(multi, at->second->easy);
        finished.push_back(std::move(at->second));
        running.erase(at);
    }

    void collectFinished();
    void checkTimeOuts();
    void reportProgress();
    void deliverFinished();
};

void CurlTransport::Impl::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* exchange = reinterpret_cast<Exchange*>(owner);
        // An HTTP error such as 404 is still a completed transfer for curl, so it comes out as a
        // status with no error text.
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        exchange->response.status = static_cast<int>(status);
        // Copied now, because the message is no longer valid once stop() removes the handle.
        CURLcode result = message->data.result;
        // When onBody() or onHeader() refuses data, curl sees just a write error, so the flag is
        // asked first to give the real reason.
        if (exchange->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            exchange->fail(tooLargeText(exchange->request));
        else if (result != CURLE_OK)
            exchange->fail(
                fmt::format("{}: {}", exchange->request.url,
                            exchange->errorText[0] ? exchange->errorText : curl_easy_strerror(result)));
        stop(running.find(exchange->id));
    }
}

// With a time-out of 5000 and the last activity at 1000, the exchange fails in the first poll at
// 6000 or later. A time-out of 0 sets no limit.
void CurlTransport::Impl::checkTimeOuts() {
    auto now = Clock::now();
    for (auto it = running.begin(); it != running.end();) {
        Exchange& exchange = *it->second;
        double idle = std::chrono::duration<double, std::milli>(now - exchange.lastActivity).count();
        auto next = std::next(it);
        if (exchange.request.timeoutMillis > 0 && idle >= exchange.request.timeoutMillis) {
            exchange.fail(fmt::format("no byte from {} for {} ms", exchange.request.url,
                                      exchange.request.timeoutMillis),
                          true);
            stop(it);
        }
        it = next;
    }
}

// Gives at most one report per exchange in a poll, and only if a number changed: after 300 of 500,
// the next poll reports 400 of 500 but stays silent if still at 300.
void CurlTransport::Impl::reportProgress() {
    std::vector<std::pair<OnProgress, HttpProgress>> reports;
    auto look = [&reports](Exchange& exchange) {
        HttpProgress now{exchange.response.body.size(), exchange.expected};
        if (!exchange.progress ||
            (now.loaded == exchange.reported.loaded && now.total == exchange.reported.total))
            return;
        exchange.reported = now;
        reports.emplace_back(exchange.progress, now);
    };
    for (auto& [id, exchange] : running)
        look(*exchange);
    // One that finished within this poll still tells its last progress before its answer.
    for (auto& exchange : finished)
        if (exchange->response.error.empty())
            look(*exchange);
    // Called once the list is made: a callback may send or cancel.
    for (auto& report : reports)
        guarded("a network progress", [&report] { report.first(report.second); });
}

void CurlTransport::Impl::deliverFinished() {
    // The list is taken over first, so a send() that fails inside an answer callback adds to the
    // emptied finished list and waits for the next poll.
    delivering = std::move(finished);
    finished.clear();
    for (std::size_t i = 0; i < delivering.size(); ++i) {
        Exchange& exchange = *delivering[i];
        if (!exchange.cancelled)
            guarded("a network answer", [&] { exchange.done(exchange.response); });
    }
    delivering.clear();
}

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {}

CurlTransport::~CurlTransport() = default;

// Only queues the exchange; curl starts on it when poll() next performs. Both failures below still
// return a valid id, which cancel() accepts.
Transport::Id CurlTransport::send(HttpRequest request, OnDone done, OnProgress progress) {
    auto exchange = std::make_unique<Exchange>();
    Id id = exchange->id = impl_->nextId++;
    exchange->request = std::move(request);
    exchange->done = std::move(done);
    exchange->progress = std::move(progress);
    exchange->easy = curl_easy_init();
    if (!exchange->easy) {
        exchange->fail("curl could not make a handle for " + exchange->request.url);
        impl_->finished.push_back(std::move(exchange));
        return id;
    }
    exchange->configure();
    if (CURLMcode result = curl_multi_add_handle(impl_->multi, exchange->easy); result != CURLM_OK) {
        exchange->fail(fmt::format("{}: {}", exchange->request.url, curl_multi_strerror(result)));
        impl_->finished.push_back(std::move(exchange));
        return id;
    }
    impl_->running.emplace(id, std::move(exchange));
    return id;
}

// Once this returns, the answer callback will not start for that id. Unknown ids are ignored.
void CurlTransport::cancel(Id id) {
    if (auto found = impl_->running.find(id); found != impl_->running.end()) {
        // Must come before the erase, which destroys the Exchange and with it the easy handle.
        curl_multi_remove_handle(impl_->multi, found->second->easy);
        impl_->running.erase(found);
        return;
    }
    std::erase_if(impl_->finished, [id](const auto& exchange) { return exchange->id == id; });
    // These are only marked, since deliverFinished() is walking the list by index and an erase
    // would shift it.
    for (auto& exchange : impl_->delivering)
        if (exchange->id == id)
            exchange->cancelled = true;
}

void CurlTransport::poll() {
    if (impl_->polling)
        return; // a callback that polls again gets nothing new
    // Clears the flag on every way out, an exception included; a flag left set would stop all
    // later polls.
    struct Polling {
        bool& flag;
        explicit Polling(bool& f) : flag(f) { flag = true; }
        ~Polling() { flag = false; }
    } polling(impl_->polling);
    int stillRunning = 0;
    curl_multi_perform(impl_->multi, &stillRunning);
    // Finished transfers leave running before the time-outs are checked, so an answer completed in
    // this poll cannot time out. Callbacks come last, when curl is no longer inside
    // curl_multi_perform().
    impl_->collectFinished();
    impl_->checkTimeOuts();
    impl_->reportProgress();
    impl_->deliverFinished();
}

// Exchanges being delivered do not count, so the callback of the last answer already sees false.
bool CurlTransport::busy() const {
    return !impl_->running.empty() || !impl_->finished.empty();
}

} // namespace rt
