/*
 * Sends requests through the real HTTP client and checks what the caller is told about success,
 * failure, delay and a refused certificate. Fetch starts GetRemoteContent on a new object, steps
 * the world until the answer is handled and hands back the success flag with the body or the error
 * text.
 */
#include <openssl/ec.h>

#include "engine/scene/scene_object.h"
#include "framework/remote/net_tools.h"
#include "framework/remote/web_request.h"
#include "services/loopback.h"

using namespace RVFramework;
using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

namespace {

struct HttpTest : LoopbackTest {
    std::pair<bool, std::string> Fetch(const std::string& url) {
        std::vector<std::pair<bool, std::string>> calls;
        NewObject("fetcher").Add<Component>().StartSequence(NetTools::GetRemoteContent(
            url, [&](bool success, const std::string& text) { calls.emplace_back(success, text); }));
        FinishRequests();
        // The callback must come exactly once. If it never came, at(0) below throws, which also
        // fails the test.
        EXPECT_EQ(calls.size(), 1u);
        return calls.at(0);
    }
};

TEST_F(HttpTest, AFetchGivesTheBodyOrDescribesItsFailure) {
    // The replies are used up in turn, so the same address gives a body, then an HTTP error, then
    // a broken connection.
    Serve("/text", {{200, "你好"}, {500, "oops"}, {200, "half", true}});
    const std::string url = Address() + "text";
    EXPECT_THAT(Fetch(url), Pair(true, "你好"));
    EXPECT_THAT(Fetch(url), Pair(false, AllOf(StartsWith("isHttpError: "), EndsWith("500" + url))));
    EXPECT_THAT(Fetch(url), Pair(false, StartsWith("isNetworkError: ")));
    EXPECT_THAT(Fetch(url + "s"), Pair(false, EndsWith("404" + url + "s")));
    // This file can be read locally, so the failure shows that the client does not follow file
    // addresses.
    EXPECT_THAT(Fetch("file:///dev/null"), Pair(false, StartsWith("isNetworkError: ")));
}

TEST_F(HttpTest, ASlowServerTimesOutWhileTheGameGoesOn) {
    Serve("/slow", {{.delay = 2s}});
    // The client gives up after one second, while the server answers only after two.
    const WebRequest request(Address() + "slow", 1);
    Step(2);
    EXPECT_FALSE(request.IsDone());
    FinishRequests();
    EXPECT_FALSE(request.Response().Succeeded());
    // Status 0 means that no answer came, unlike an error sent by the server.
    EXPECT_EQ(request.Response().status, 0);
}

TEST_F(HttpTest, AnAnswerMayOutliveTheWorldThatAskedForIt) {
    Serve("/late", {{.delay = 50ms}});
    NewObject("fetcher").Add<Component>().StartSequence(
        NetTools::GetRemoteContent(Address() + "late", [](bool, const std::string&) { ADD_FAILURE(); }));
    // The world is replaced while the request is still open. Its answer arrives during
    // FinishRequests and must not reach the old callback.
    Restart();
    FinishRequests();
}

TEST_F(HttpTest, AServerWithASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // Valid from now for an hour, and named after the host below, so that neither the date nor the
    // name is a reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    // Declared after the server, so it is destroyed first and stops the server before that goes
    // away.
    const Listening secure(impostor);
    EXPECT_THAT(Fetch("https://" + secure.Host()), Pair(false, HasSubstr("certificate")));
}

}  // namespace
