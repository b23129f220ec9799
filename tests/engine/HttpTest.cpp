/*
 * Runs the engine's HTTP client against a real server on this machine and checks that answers are
 * delivered only while the engine steps, failures included.
 */
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/Http.h"
#include "engine/Workshop.h"

namespace torvane {

using HttpTest = Workshop;

TEST_F(HttpTest, AnswersAndFailuresArriveInsideAFrame) {
    httplib::Server server;
    std::promise<void> testOver;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_param_value("name") + request.get_header_value("Mark") + request.body,
                             "text/plain");
    });
    // Holds its request open until the test is over, so only the client's own timeout can end it.
    server.Get("/hang", [over = testOver.get_future().share()](const auto&, auto&) { over.wait(); });
    // Any free port will do, so parallel runs do not collide.
    const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    std::map<std::string, HttpResponse> answers;
    const auto send = [&](const std::string& name, HttpRequest request) {
        engine.http().send(std::move(request),
                           [&answers, name](const HttpResponse& answer) { answers[name] = answer; });
    };
    send("echo", {"POST",
                  address + "/echo?name=" + percentEncode("a&b 城"),
                  {{"Mark", "!"}, {"Content-Type", "application/json"}},
                  "{}"});
    send("hang", {.url = address + "/hang", .timeoutMs = 100});
    send("file", {.url = "file:///etc/passwd"});
    // Even a request that fails at once must not call back from within send().
    EXPECT_TRUE(answers.empty());
    while (engine.http().pending() > 0) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The waiting handler has to be released before the server stops, or its thread would never
    // finish and the join at the end would hang.
    testOver.set_value();
    server.stop();

    EXPECT_EQ(answers["echo"].body, "a&b 城!{}");
    EXPECT_TRUE(answers["hang"].isError);
    EXPECT_TRUE(answers["file"].isError);
}

} // namespace torvane
