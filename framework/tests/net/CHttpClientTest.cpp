/*
 * Tests the static Get and Post of CHttpClient against a local HTTP server and against a listener
 * that never answers. The suite registers the server's routes once, before starting it. Each call
 * returns an SHttpResult. Failed means no HTTP answer arrived, and a 404 is a received answer, so
 * it neither fails nor counts as OK. The tests cover redirects, binary bodies, query encoding,
 * request bodies and content types, timeouts, cancellation, refused URLs and headers, a body size
 * limit, and calls from several threads at once.
 */
#include "framework/net/CHttpClient.h"

#include "framework/net/Url.h"
#include "framework/tests/net/CLocalHttpServer.h"
#include "framework/tests/net/CSilentTcpServer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

const std::string kBinaryBody("A\0\r\n\xFF\xC5\x82Z", 8);

class HttpClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Lists the loopback hosts in no_proxy, so a proxy set in the environment is not used for
        // the local server.
        qputenv("no_proxy", "127.0.0.1,localhost");
        s_server = new CLocalHttpServer;
        httplib::Server& server = s_server->Server();
        // The routes must be registered before Start.
        server.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBinaryBody, "application/octet-stream");
        });
        server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("q"), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // The client follows this redirect, so "moved" yields the binary body with status 200.
        server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/binary"); });
        // 100,000 bytes, far above the 1000-byte limit in the refused-requests test.
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100'000, 'x'), "text/plain");
        });
        // Answers "ok:" and the body when the content type and body are the expected ones.
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            // The exact body and content type are checked here, so status 200 proves that the
            // default content type is form encoding.
            const bool expected = req.get_header_value("Content-Type") == "application/x-www-form-urlencoded"
                                  && req.body == "name=QUJD&x=3D";
            res.status = expected ? 200 : 400;
            res.set_content("ok:" + req.body, "text/plain");
        });
        server.Post("/json", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes the received content type and body, so the test can check both from one
            // reply.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        ASSERT_TRUE(s_server->Start());
    }

    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    static QString Address(const char* path) { return s_server->BaseUrl() + QLatin1String(path); }

    static CLocalHttpServer* s_server;
};

CLocalHttpServer* HttpClientTest::s_server = nullptr;

TEST_F(HttpClientTest, GetReturnsStatusAndBodyBytes)
{
    // The direct path and the redirected path must both give status 200 and exactly the same
    // bytes.
    for (const char* path : {"binary", "moved"}) {
        SCOPED_TRACE(path);
        const SHttpResult result = CHttpClient::Get(Address(path));
        EXPECT_TRUE(result.IsOk()) << result.error.toStdString();
        EXPECT_EQ(result.statusCode, 200);
        EXPECT_EQ(result.body, QByteArray(kBinaryBody.data(), qsizetype(kBinaryBody.size())));
    }
}

TEST_F(HttpClientTest, EncodedQueryValueArrivesUnchanged)
{
    // The value mixes a space, "&", "=", "?", "/", "%" and a non-ASCII letter. All of these must
    // be encoded to survive as one query value.
    const QString value = QStringLiteral("a b&c=d?e/\u0142%");
    const SHttpResult result = CHttpClient::Get(Address("echo?q=") + Url::EncodeQueryValue(value));
    ASSERT_TRUE(result.IsOk()) << result.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(result.body), value);
}

TEST_F(HttpClientTest, OtherStatusIsAnAnswerNotAFailure)
{
    const SHttpResult result = CHttpClient::Get(Address("missing"));
    EXPECT_FALSE(result.Failed());
    EXPECT_FALSE(result.IsOk());
    EXPECT_EQ(result.statusCode, 404);
    EXPECT_EQ(result.body, "no such page");
}

TEST_F(HttpClientTest, PostSendsBodyAndContentType)
{
    // No content type is passed, so the default is used. The route answers 400 unless it is form
    // encoding.
    const SHttpResult form = CHttpClient::Post(Address("form"), "name=QUJD&x=3D");
    EXPECT_TRUE(form.IsOk()) << form.statusCode;
    EXPECT_EQ(form.body, "ok:name=QUJD&x=3D");

    const QByteArray big(200'000, 'b'); // large enough for the library to consider "Expect: 100-continue"
    const SHttpResult json = CHttpClient::Post(Address("json"), big, "application/json");
    ASSERT_TRUE(json.IsOk()) << json.error.toStdString();
    EXPECT_EQ(json.body, "application/json|" + big);
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut)
{
    CSilentTcpServer silent;
    ASSERT_TRUE(silent.IsListening());
    SNetOptions options;
    options.transferTimeoutMs = 1000;
    // The listener accepts connections but never replies, so only the timeout ends the call.
    const QString url = QStringLiteral("http://127.0.0.1:%1/x").arg(silent.Port());
    const SHttpResult get = CHttpClient::Get(url, options);
    EXPECT_TRUE(get.Failed());
    // A status of 0 means no answer arrived.
    EXPECT_EQ(get.statusCode, 0);
    EXPECT_TRUE(CHttpClient::Post(url, "a=b", CHttpClient::kFormContentType, options).Failed());
}

TEST_F(HttpClientTest, CancelFlagStopsTheCall)
{
    CSilentTcpServer silent;
    ASSERT_TRUE(silent.IsListening());
    // The flag is already set before the call, so the call must stop at once instead of waiting
    // out the long timeout.
    std::atomic<bool> cancel{true};
    SNetOptions options;
    options.transferTimeoutMs = 120'000; // a missed cancel would show as a very slow test
    options.cancel = &cancel;
    const SHttpResult result = CHttpClient::Get(QStringLiteral("http://127.0.0.1:%1/").arg(silent.Port()), options);
    EXPECT_EQ(result.error, QStringLiteral("Cancelled"));
}

TEST_F(HttpClientTest, RefusedAndUnusableRequestsFail)
{
    SNetOptions small;
    // 1000 bytes is below the 100,000-byte body of "big", so that request must fail.
    small.maxBodyBytes = 1000;
    struct Case
    {
        QString url;
        SNetOptions options;
    };
    // The cases are an unused port, an empty URL, a line break in the URL, the file and ftp
    // schemes, https to a plain HTTP server, and an oversized body.
    const Case cases[] = {
        {QStringLiteral("http://127.0.0.1:%1/").arg(CSilentTcpServer::UnusedPort()), {}},
        {QString(), {}},
        {Address("echo?q=a\r\nX-Injected: 1"), {}},
        {QStringLiteral("file:///etc/hostname"), {}},
        {QStringLiteral("ftp://127.0.0.1:%1/").arg(s_server->Port()), {}},
        {QStringLiteral("https://127.0.0.1:%1/binary").arg(s_server->Port()), {}}, // no TLS there
        {Address("big"), small},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        const SHttpResult result = CHttpClient::Get(c.url, c.options);
        EXPECT_TRUE(result.Failed());
        EXPECT_FALSE(result.IsOk());
    }
    // A content type holding a line break is refused as well.
    EXPECT_TRUE(CHttpClient::Post(Address("json"), "x", "text/plain\r\nX-Injected: 1").Failed());
}

TEST_F(HttpClientTest, CallsOnManyThreadsAtOnce)
{
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    // 8 threads make 5 calls each, so 40 echoes are expected. Each value differs by thread and
    // call, so a reply that went to the wrong call would not match.
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&good, t] {
            for (int i = 0; i < 5; ++i) {
                const QString value = QStringLiteral("t%1-%2").arg(t).arg(i);
                const SHttpResult result = CHttpClient::Get(Address("echo?q=") + value);
                good += result.IsOk() && result.body == value.toUtf8() ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(good, 40);
}

} // namespace
