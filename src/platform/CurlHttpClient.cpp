#include "platform/CurlHttpClient.h"

#include "engine/base/Math.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace {

constexpr int PollMilliseconds = 1000;

/// Only the headers are wanted, so the first piece of the body ends the transfer.
size_t RefuseBody(char* /*bytes*/, size_t /*size*/, size_t /*count*/, void* /*context*/) {
    return 0;
}

HttpResponse ReadResponse(CURL* transfer) {
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status)};

    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(transfer, CURLH_HEADER, -1, header))) {
        std::string name = header->name;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        response.headers[name] = header->value;
    }
    return response;
}

} // namespace

class CurlHttpClient::Request {
public:
    Request(const std::string& url, float timeoutSeconds, std::promise<HttpResponse> answer) {
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
        // To libcurl 0 means no limit.
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, Saturate<long>(timeoutSeconds * 1000)));
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs, and with it the closing of the game.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, RefuseBody);
        curl_multi_add_handle(waiter, transfer);

        worker = std::thread([this, answer = std::move(answer)]() mutable {
            answer.set_value(Perform());
            finished = true;
        });
    }

    ~Request() {
        abandoned = true;
        curl_multi_wakeup(waiter);
        worker.join();
        curl_multi_remove_handle(waiter, transfer);
        curl_easy_cleanup(transfer);
        curl_multi_cleanup(waiter);
    }

    bool IsFinished() const { return finished; }

private:
    HttpResponse Perform() {
        int running = 0;
        while (!abandoned && curl_multi_perform(waiter, &running) == CURLM_OK && running > 0)
            curl_multi_poll(waiter, nullptr, 0, PollMilliseconds, nullptr);

        int queued = 0;
        const CURLMsg* const outcome = curl_multi_info_read(waiter, &queued);
        const bool answered =
            outcome && (outcome->data.result == CURLE_OK || outcome->data.result == CURLE_WRITE_ERROR);
        return answered ? ReadResponse(transfer) : HttpResponse{};
    }

    CURL* const transfer = curl_easy_init();
    /// Unlike a plain transfer, this can be woken from another thread.
    CURLM* const waiter = curl_multi_init();
    std::atomic<bool> abandoned = false;
    std::atomic<bool> finished = false;
    std::thread worker;
};

CurlHttpClient::CurlHttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpClient::~CurlHttpClient() {
    requests.clear();
    curl_global_cleanup();
}

std::future<HttpResponse> CurlHttpClient::Get(const std::string& url, float timeoutSeconds) {
    std::erase_if(requests, [](const auto& request) { return request->IsFinished(); });
    std::promise<HttpResponse> answer;
    std::future<HttpResponse> future = answer.get_future();
    requests.push_back(std::make_unique<Request>(url, timeoutSeconds, std::move(answer)));
    return future;
}
