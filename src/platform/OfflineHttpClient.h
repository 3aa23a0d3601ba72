#pragma once

#include "engine/machine/HttpClient.h"

/// A machine with no network: every request fails at once.
class OfflineHttpClient : public HttpClient {
public:
    std::future<HttpResponse> Get(const std::string& /*url*/, float /*timeoutSeconds*/) override {
        std::promise<HttpResponse> answer;
        answer.set_value({});
        return answer.get_future();
    }
};
