/*
 * Fetches the status and the headers of a web address without the body, one thread to each
 * request. Get loads the library when first called, gives its function table to a new Request and
 * returns a future that the request's thread fulfils. Finished requests are cleared away by the
 * next Get, the others by the destructor. The client's own members are not locked, so calls to it
 * must not overlap.
 */
#include "platform/CurlHttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/machine/HttpClient.h"
#include "platform/LibraryFunction.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

#include <dlfcn.h>

namespace {

// The longest single wait between two looks at the transfer. Network activity or a wakeup ends it
// sooner.
constexpr int PollMilliseconds = 1000;

/// Only the headers are wanted, so the first piece of the body ends the transfer.
size_t RefuseBody(char* /*bytes*/, size_t /*size*/, size_t /*count*/, void* /*context*/) {
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Perform
    // counts as an answer.
    return 0;
}

} // namespace

/// What the client calls in the transfer library.
struct CurlHttpClient::Calls {
    // Only the types are taken from the header, so the program does not link to the library and
    // starts without it.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_nextheader) easyNextheader = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

    bool Find(void* library) {
        // Stops at the first name that is missing. A library that lacks even one of them is turned
        // down as a whole.
        return FindFunction(library, "curl_global_init", globalInit) &&
               FindFunction(library, "curl_global_cleanup", globalCleanup) &&
               FindFunction(library, "curl_easy_init", easyInit) &&
               FindFunction(library, "curl_easy_setopt", easySetopt) &&
               FindFunction(library, "curl_easy_getinfo", easyGetinfo) &&
               FindFunction(library, "curl_easy_nextheader", easyNextheader) &&
               FindFunction(library, "curl_easy_cleanup", easyCleanup) &&
               FindFunction(library, "curl_multi_init", multiInit) &&
               FindFunction(library, "curl_multi_add_handle", multiAddHandle) &&
               FindFunction(library, "curl_multi_remove_handle", multiRemoveHandle) &&
               FindFunction(library, "curl_multi_perform", multiPerform) &&
               FindFunction(library, "curl_multi_poll", multiPoll) &&
               FindFunction(library, "curl_multi_wakeup", multiWakeup) &&
               FindFunction(library, "curl_multi_info_read", multiInfoRead) &&
               FindFunction(library, "curl_multi_cleanup", multiCleanup);
    }
};

// One transfer and the thread that drives it. The thread keeps a pointer to this object, so it
// must stay at its address.
class CurlHttpClient::Request {
public:
    Request(const Calls& curl, const std::string& url, float timeoutSeconds, std::promise<HttpResponse> answer)
        : curl(curl) {
        // libcurl copies the text, so `url` need not outlive the constructor.
        curl.easySetopt(transfer, CURLOPT_URL, url.c_str());
        curl.easySetopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        // The function takes variable arguments, so numbers have to be passed as long.
        curl.easySetopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easySetopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
        // To libcurl 0 means no limit.
        curl.easySetopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, Saturate<long>(timeoutSeconds * 1000)));
        // Keeps libcurl from using signals for its timeouts, which does not go together with
        // threads.
        curl.easySetopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs, and with it the closing of the game.
        curl.easySetopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl.easySetopt(transfer, CURLOPT_WRITEFUNCTION, RefuseBody);
        curl.multiAddHandle(waiter, transfer);

        // Started last, when the transfer is fully set up, because from here on the handles belong
        // to the thread.
        worker = std::thread([this, answer = std::move(answer)]() mutable {
            answer.set_value(Perform());
            // Set after the answer, so a request that Get clears away has already delivered it.
            finished = true;
        });
    }

    ~Request() {
        // The flag must come before the wakeup, or the thread could wake, see it unset and wait
        // again.
        abandoned = true;
        curl.multiWakeup(waiter);
        // The handles may not be used by two threads at once, so they are released only after the
        // thread has ended.
        worker.join();
        curl.multiRemoveHandle(waiter, transfer);
        curl.easyCleanup(transfer);
        curl.multiCleanup(waiter);
    }

    bool IsFinished() const { return finished; }

private:
    HttpResponse Perform() {
        int running = 0;
        // Each round moves the transfer on without blocking. `running` drops to 0 once it has
        // ended, well or badly.
        while (!abandoned && curl.multiPerform(waiter, &running) == CURLM_OK && running > 0)
            curl.multiPoll(waiter, nullptr, 0, PollMilliseconds, nullptr);

        int queued = 0;
        // Null when the transfer has not ended, as after being abandoned. The answer is then an
        // empty response, as it is after a timeout.
        const CURLMsg* const outcome = curl.multiInfoRead(waiter, &queued);
        // An answer without a body ends with CURLE_OK. A status such as 404 counts as answered
        // too.
        const bool answered =
            outcome && (outcome->data.result == CURLE_OK || outcome->data.result == CURLE_WRITE_ERROR);
        return answered ? ReadResponse() : HttpResponse{};
    }

    HttpResponse ReadResponse() const {
        // Must be a long, since libcurl writes one through the pointer.
        long status = 0;
        curl.easyGetinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status)};

        curl_header* header = nullptr;
        while ((header = curl.easyNextheader(transfer, CURLH_HEADER, -1, header))) {
            std::string name = header->name;
            // Header names ignore case, so "Content-Length" is filed as "content-length". The
            // unsigned type keeps tolower within its defined range.
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            response.headers[name] = header->value;
        }
        return response;
    }

    // Declared before the two handles, whose initialisers call through it.
    const Calls& curl;
    CURL* const transfer = curl.easyInit();
    /// Unlike a plain transfer, this can be woken from another thread.
    CURLM* const waiter = curl.multiInit();
    std::atomic<bool> abandoned = false;
    std::atomic<bool> finished = false;
    std::thread worker;
};

CurlHttpClient::CurlHttpClient(std::string library) : library(std::move(library)) {}

CurlHttpClient::~CurlHttpClient() {
    // The requests must be gone before the library is shut down. This waits for each of their
    // threads.
    requests.clear();
    // The library stays loaded: what it loaded in turn may have left work for the end of the program.
    if (calls)
        calls->globalCleanup();
}

const CurlHttpClient::Calls* CurlHttpClient::Load() {
    // Only the first call tries. Later ones get its result, so a failure lasts as long as the
    // client.
    if (std::exchange(tried, true))
        return calls.get();
    // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a request.
    void* const loaded = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto found = std::make_unique<Calls>();
    if (!loaded || !found->Find(loaded)) {
        // Logged before dlclose, which could replace the error text.
        Log::Warning("The game makes no requests to the network: {}", dlerror());
        if (loaded)
            dlclose(loaded);
        return nullptr;
    }
    if (const CURLcode failure = found->globalInit(CURL_GLOBAL_DEFAULT); failure != CURLE_OK) {
        Log::Warning("The game makes no requests to the network: {} does not start ({})", library,
                     static_cast<int>(failure));
        return nullptr;
    }
    // Kept only after a successful start, so that the destructor's cleanup always has its matching
    // init.
    calls = std::move(found);
    return calls.get();
}

std::future<HttpResponse> CurlHttpClient::Get(const std::string& url, float timeoutSeconds) {
    std::erase_if(requests, [](const auto& request) { return request->IsFinished(); });
    std::promise<HttpResponse> answer;
    // Taken before the promise is moved into the request.
    std::future<HttpResponse> future = answer.get_future();
    if (const Calls* const curl = Load())
        requests.push_back(std::make_unique<Request>(*curl, url, timeoutSeconds, std::move(answer)));
    else
        answer.set_value({});
    return future;
}
