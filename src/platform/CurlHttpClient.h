#pragma once

#include "engine/machine/HttpClient.h"

#include <memory>
#include <vector>

/// Makes each request on a thread of its own. Only http and https are spoken, certificates are verified, and
/// redirects are not followed. Destroying the client abandons what is under way.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    std::future<HttpResponse> Get(const std::string& url, float timeoutSeconds) override;

private:
    class Request;

    std::vector<std::unique_ptr<Request>> requests;
};
