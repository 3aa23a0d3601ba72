#pragma once

#include "engine/machine/HttpClient.h"

#include <memory>
#include <string>
#include <vector>

/// Makes each request on a thread of its own. Only http and https are spoken, certificates are verified, and
/// redirects are not followed. Destroying the client abandons what is under way.
///
/// The transfer library is loaded with the first request rather than with the game: most launches make none before
/// the first screen, and loading it and what it needs takes a noticeable part of the start. Without it every request
/// fails, and the log says why once.
class CurlHttpClient : public HttpClient {
public:
    /// The library's name as the dynamic loader looks it up.
    static constexpr const char* Library = "libcurl.so.4";

    explicit CurlHttpClient(std::string library = Library);
    ~CurlHttpClient() override;

    std::future<HttpResponse> Get(const std::string& url, float timeoutSeconds) override;

private:
    struct Calls;
    class Request;

    const Calls* Load();

    std::string library;
    std::unique_ptr<Calls> calls;
    bool tried = false;
    std::vector<std::unique_ptr<Request>> requests;
};
