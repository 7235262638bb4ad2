/*
 * Sends requests to a peer on the loopback interface and checks the response that the callback
 * receives. A test calls start(), plays the server through acceptRequest(), and awaitResponse()
 * then runs the main loop until the callback has stored something. One request is followed at a
 * time, since pending, response and head are shared by the whole fixture.
 */
#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

#include "engine/base/Limits.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/net/Http.hpp"
#include "tests/support/LoopbackPeer.hpp"

namespace engine::http {
namespace {

using testing::FieldsAre;
using testing::StartsWith;

// Success flag, status and body. A 404 has a false flag too but keeps its status and body, so the
// two can be told apart.
const auto NoAnswer = FieldsAre(false, 0, "");

class Http : public testing::Test {
public:
    void start(Request request) {
        // Without the reset awaitResponse() would return at once with the previous answer.
        response.reset();
        pending = send(std::move(request), [this](const Response& arrived) { response = arrived; });
    }

    korvani::test::PeerConnection acceptRequest() {
        auto server = peer.accept();
        head = server.readRequestHead();
        return server;
    }

    Response awaitResponse() {
        EXPECT_TRUE(korvani::test::runMainLoopUntil([this] { return response.has_value(); }));
        return response.value_or(Response{});
    }

    korvani::test::LoopbackPeer peer;
    const std::string url = peer.url("http");
    std::string head;
    std::optional<Response> response;
    // Declared last so that it is destroyed first, before the response that its callback writes
    // to.
    Subscription pending;
};

TEST_F(Http, AGetFollowsARedirectAndTakesNoProxyToLoopback) {
    // The proxy address is not the peer's, and the variables that could exempt loopback are
    // cleared, so the request arrives only if the client itself goes around the proxy.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const std::string picture("\x89PNG\0!", 6);
    start({.url = url + "old"});
    acceptRequest().respond(302, "moved", "Location: /new\r\n");
    acceptRequest().respond(200, picture);
    EXPECT_THAT(head, StartsWith("GET /new "));
    EXPECT_THAT(awaitResponse(), FieldsAre(true, 200, picture));
}

TEST_F(Http, APostCarriesItsBodyAndSucceedsOnlyInThe200s) {
    start({.url = url, .method = Method::Post, .body = "a=1"});
    auto server = acceptRequest();
    EXPECT_EQ(server.read(3), "a=1");
    server.respond(404, "gone");
    EXPECT_THAT(awaitResponse(), FieldsAre(false, 404, "gone"));

    start({.url = url, .method = Method::Post});
    acceptRequest().respond(204);
    EXPECT_THAT(head, testing::AllOf(StartsWith("POST / "), testing::HasSubstr("Content-Length: 0\r\n")));
    EXPECT_THAT(awaitResponse(), FieldsAre(true, 204, ""));
}

TEST_F(Http, NoOtherSchemeIsSpokenEvenAfterARedirect) {
    for (const std::string& other : {std::string("file:///etc/passwd"), peer.url("ftp")}) {
        start({.url = other});
        EXPECT_THAT(awaitResponse(), NoAnswer);

        start({.url = url});
        acceptRequest().respond(302, "", "Location: " + other + "\r\n");
        EXPECT_THAT(head, StartsWith("GET / "));
        EXPECT_THAT(awaitResponse(), NoAnswer);
    }
}

TEST_F(Http, AnOversizedCutLateOrRefusedAnswerIsNoAnswer) {
    start({.url = url});
    acceptRequest().respond(200, std::string(limits::HttpBodyBytes + 1, 'x'));
    EXPECT_THAT(awaitResponse(), NoAnswer);

    start({.url = url});
    // Ten bytes are promised and four are sent, and the connection object is gone at the end of
    // the statement.
    acceptRequest().write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    EXPECT_THAT(awaitResponse(), NoAnswer);

    start({.url = url, .timeoutSeconds = 0.05});
    EXPECT_THAT(awaitResponse(), NoAnswer);

    // No request can reach the peer after this, so the refused case comes last.
    peer.stopListening();
    start({.url = url});
    EXPECT_THAT(awaitResponse(), NoAnswer);
}

TEST_F(Http, ADroppedRequestIsAbandonedAndNeverCallsBack) {
    start({.url = url});
    auto unanswered = acceptRequest();
    pending.cancel();
    EXPECT_TRUE(unanswered.clientHangsUp());

    start({.url = url});
    auto answered = acceptRequest();
    answered.respond(200);
    // The client is done with the connection, but the main loop has not run since, so the answer
    // is still undelivered when it is cancelled.
    EXPECT_TRUE(answered.clientHangsUp());
    pending.cancel();

    mainloop::runPending();
    EXPECT_FALSE(response);
}

TEST_F(Http, TheProcessEndsCleanlyWithATransferInFlight) {
    const auto exitMidway = [this] {
        start({.url = url, .timeoutSeconds = 3600});
        const auto server = acceptRequest();
        std::exit(0);
    };
    // This style starts the test afresh in a new process, where a plain fork would carry over only
    // the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitMidway(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine::http
