#include "engine/platform/HttpClient.h"
#include "support/LoopbackServer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

TEST(HttpClient, AnAnswerOverTheCapFailsWhole) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
    });
    HttpRequest request;
    request.url = server.Url("/big");
    request.maxBodyBytes = 4096;
    HttpResponse capped = HttpClient::Send(request);
    EXPECT_FALSE(capped.Ok());
    EXPECT_EQ(capped.error, "the answer is larger than 4096 bytes");
    EXPECT_TRUE(capped.body.empty());
    request.maxBodyBytes = 5000;
    HttpResponse whole = HttpClient::Send(request);
    EXPECT_TRUE(whole.Ok()) << whole.error;
    EXPECT_EQ(whole.body.size(), 5000u);
}

TEST(HttpClient, PostsItsBodyAndReportsTheStatus) {
    std::string received;
    LoopbackServer server([&](httplib::Server& s) {
        s.Post("/in", [&](const httplib::Request& req, httplib::Response& res) {
            received = req.body;
            res.status = 202;
        });
    });
    HttpRequest request;
    request.method = "POST";
    request.url = server.Url("/in");
    request.body = "{\"a\":1}";
    HttpResponse response = HttpClient::Send(request);
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.status, 202);
    EXPECT_EQ(received, "{\"a\":1}");
}

TEST(HttpClient, ACertificateThatIsNotTrustedIsRefusedAndATrustedOneAccepted) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-tls-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::filesystem::path dir = pattern;
    std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                       "subjectAltName=IP:127.0.0.1 -keyout " +
                       key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "openssl could not make a certificate";
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/config",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    HttpRequest request;
    request.url = "https://127.0.0.1:" + std::to_string(port) + "/config";
    request.timeoutSeconds = 5.0;
    HttpResponse response = HttpClient::Send(request);
    request.caFile = cert;
    HttpResponse trusted = HttpClient::Send(request);
    server.stop();
    thread.join();
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.status, 0) << "no answer is read from an unverified peer";
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_TRUE(trusted.Ok()) << "the same server once its certificate is trusted: " << trusted.error;
    EXPECT_EQ(trusted.body, "{}");
}

TEST(HttpClient, TheOriginLeavesOutPathQueryAndCredentials) {
    EXPECT_EQ(HttpClient::Origin("https://user:secret@collect.example:8443/v1/batch?key=abc"),
              "https://collect.example:8443");
    EXPECT_EQ(HttpClient::Origin("http://127.0.0.1:9/x"), "http://127.0.0.1:9");
    EXPECT_EQ(HttpClient::Origin("not an address"), "");
}
