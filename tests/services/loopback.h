// A world whose HTTP client is the real one, and a real server on the loopback interface for it to talk to.
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/http/curl_http.h"
#include "support/test_world.h"

// Runs a server on a free port for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1")),
          server(server),
          thread([&server] { server.listen_after_bind(); }) {
        std::signal(SIGPIPE, SIG_IGN);
        setenv("no_proxy", "127.0.0.1", 1);
        while (port > 0 && !server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~Listening() { server.stop(); }

    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }

private:
    int port;
    httplib::Server& server;
    std::jthread thread;
};

struct Reply {
    int status = 200;
    std::string body;
    bool cut = false;  // the connection ends before the announced length is reached
    std::chrono::milliseconds delay{0};
};

class LoopbackTest : public testing::Test, public TestWorld {
protected:
    LoopbackTest() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Send(NextReply(request.path), response);
        });
        http.client = &curl;
    }

    std::string Address() const { return "http://" + listening.Host() + "/"; }

    // Requests for the path get these replies in turn, and then the last again. Other paths get 404.
    void Serve(const std::string& path, std::deque<Reply> inTurn) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(inTurn);
    }

    // Steps until every request, and every request that followed from it, has been answered and handled.
    void FinishRequests() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::size_t answeredBeforeStep = 0;
        do {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            answeredBeforeStep = curl.answers;
            Step(2);
        } while (answeredBeforeStep < http.urls.size());
    }

private:
    struct CountingClient : Http {
        void Get(const std::string& url, int timeoutSeconds, Answered answered) override {
            client.Get(url, timeoutSeconds, [this, answered](HttpResponse response) {
                answered(std::move(response));
                ++answers;
            });
        }

        std::atomic<std::size_t> answers = 0;
        CurlHttp client;
    };

    Reply NextReply(const std::string& path) {
        const std::lock_guard lock(mutex);
        std::deque<Reply>& waiting = replies[path];
        if (waiting.empty()) return {404};
        Reply reply = waiting.front();
        if (waiting.size() > 1) waiting.pop_front();
        return reply;
    }

    static void Send(const Reply& reply, httplib::Response& response) {
        std::this_thread::sleep_for(reply.delay);
        response.status = reply.status;
        if (!reply.cut) return response.set_content(reply.body, "text/plain");
        response.set_content_provider(reply.body.size() + 1, "text/plain",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }

    std::mutex mutex;
    std::map<std::string, std::deque<Reply>> replies;
    httplib::Server server;
    Listening listening{server};
    CountingClient curl;
};
