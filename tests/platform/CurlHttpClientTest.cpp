/*
 * Runs the curl client against servers on this machine and checks that what goes wrong ends as
 * status 0 without headers, not as an exception or an endless wait. Each request gives a future,
 * so a test can tell an answer that is ready at once from one that only came when the time limit
 * ran out.
 */
#include "platform/CurlHttpClient.h"
#include "engine/machine/HttpClient.h"
#include "support/ExpectedErrors.h"
#include "support/LoopbackServer.h"
#include "support/TlsLoopbackServer.h"

#include <curl/curl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(CurlHttpClient, GivesTheStatusAndTheHeaders) {
    const LoopbackServer server(
        "HTTP/1.1 200 OK\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\nContent-Length: 2\r\n\r\nhi");
    CurlHttpClient http;
    HttpResponse response = http.Get(server.Url(), 30).get();
    EXPECT_EQ(response.status, 200);
    // The server sends "Date", and the client stores header names in lower case.
    EXPECT_EQ(response.headers["date"], "Tue, 15 Nov 1994 08:12:31 GMT");
}

TEST(CurlHttpClient, WhatIsNotAWebServerGivesNoAnswer) {
    const LoopbackServer plain("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    const LoopbackServer silent("");
    CurlHttpClient http;
    // Had it connected to the silent server, it would wait for far longer than this test does.
    for (const std::string& url : {plain.Url("https"), silent.Url("ftp"), std::string("file:///etc/passwd"), {}}) {
        // The request may take 600 seconds but the test waits 30, so an answer in that time is a
        // refusal and not the time limit.
        std::future<HttpResponse> answer = http.Get(url, 600);
        ASSERT_EQ(answer.wait_for(30s), std::future_status::ready) << url;
        const HttpResponse response = answer.get();
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_TRUE(response.headers.empty()) << url;
    }
}

TEST(CurlHttpClient, AServerWhoseCertificateIsNotTrustedGivesNoAnswer) {
    const TlsLoopbackServer server(
        "HTTP/1.1 200 OK\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\nContent-Length: 0\r\n\r\n");

    // The server itself answers anyone who does not ask who it is.
    CURL* const trusting = curl_easy_init();
    curl_easy_setopt(trusting, CURLOPT_URL, server.Url().c_str());
    curl_easy_setopt(trusting, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(trusting, CURLOPT_SSL_VERIFYHOST, 0L);
    // Asks for the headers only, which is enough to get a status.
    curl_easy_setopt(trusting, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(trusting, CURLOPT_TIMEOUT, 30L);
    long status = 0;
    ASSERT_EQ(curl_easy_perform(trusting), CURLE_OK);
    curl_easy_getinfo(trusting, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(trusting);
    ASSERT_EQ(status, 200);

    CurlHttpClient http;
    const HttpResponse response = http.Get(server.Url(), 30).get();
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.headers.empty());
}

TEST(CurlHttpClient, AServerThatNeverAnswersHoldsNothingUp) {
    const LoopbackServer silent("");
    const auto start = std::chrono::steady_clock::now();
    {
        // The block ends the client's life before the time is measured, so its destructor counts
        // too, with the 600 second request still unanswered.
        CurlHttpClient http;
        // Waiting zero seconds only asks for the state, and timeout means that the request is
        // still open.
        EXPECT_EQ(http.Get(silent.Url(), 600).wait_for(0s), std::future_status::timeout);
        // This one runs into its own limit of 0.1 seconds, whatever the longer request before it
        // is doing.
        EXPECT_EQ(http.Get(silent.Url(), 0.1f).get().status, 0);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST(CurlHttpClient, WithoutTheTransferLibraryEveryRequestFailsAndTheLogSaysWhyOnce) {
    const LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    // One that cannot be found, and one that is found but is not the transfer library.
    for (const char* library : {"libno-such-transfer-library.so.4", "libz.so.1"}) {
        // A new log for each library, so that the warnings of one are not counted for the other.
        const ExpectedErrors log;
        CurlHttpClient http(library);
        for (int request = 0; request < 2; ++request) {
            std::future<HttpResponse> answer = http.Get(server.Url(), 30);
            // The future must be ready as soon as it is returned, since no transfer can be
            // started.
            ASSERT_EQ(answer.wait_for(0s), std::future_status::ready) << library;
            EXPECT_EQ(answer.get().status, 0) << library;
        }
        // ElementsAre with one matcher wants exactly one warning, although two requests have
        // failed.
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("no requests to the network"))) << library;
        EXPECT_TRUE(log.errors.empty()) << library;
    }
}

} // namespace
