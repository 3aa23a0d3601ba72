#pragma once

#include <future>
#include <map>
#include <string>

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Names are in lower case.
    std::map<std::string, std::string> headers;

    bool Succeeded() const { return status >= 200 && status < 400; }
};

/// Makes requests off the main thread.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Gives up after `timeoutSeconds`. Dropping the future never blocks.
    virtual std::future<HttpResponse> Get(const std::string& url, float timeoutSeconds) = 0;
};
