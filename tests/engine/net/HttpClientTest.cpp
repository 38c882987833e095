/*
 * Runs the HTTP client against a small server on the loopback interface, so no outside network is
 * needed. Each test gives the server a function from path to raw answer; the server thread accepts
 * one connection at a time, reads the request head, answers and closes. The client's result is
 * then checked for status, body and error text. A transfer counts as ok only with a successful
 * status, and failures without an answer report status 0.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace {

using engine::HttpClient;
using engine::HttpOptions;

// A tiny HTTP server on 127.0.0.1 with an ephemeral port: for each connection it reads the
// request head and writes what the responder gives for the request's path; an empty answer
// leaves the client waiting until the server stops.
class LocalServer {
 public:
  using Responder = std::function<std::string(const std::string& path)>;

  // Port 0 lets the system choose a free port, which getsockname then reads back for Url. The
  // socket already listens when the thread starts, so a client may connect before the first
  // accept.
  explicit LocalServer(Responder responder) : responder_(std::move(responder)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "the test server could not listen";
    port_ = ntohs(address.sin_port);
    // Started last, because Serve uses the listening socket right away.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalServer() {
    // The flag has to be set before joining, or Serve would never return. The socket is closed
    // only after the thread has ended, as the thread may still be polling it.
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  // Waits for `fd` to become readable, giving up when the server stops.
  bool WaitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    // Polls in slices of 20 ms so that a stop is noticed soon even if nothing ever arrives.
    while (!stop_)
      if (poll(&p, 1, 20) > 0) return true;
    return false;
  }

  void Serve() {
    while (WaitReadable(listener_)) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[1024];
      // The head may come in several pieces, so reading goes on until the blank line that ends it.
      while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
        const ssize_t n = read(client, buffer, sizeof(buffer));
        // The client closed the connection or reading failed; whatever has arrived is used.
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      // Cuts the path out of the request line: in "GET /config HTTP/1.1" the first space is at 3,
      // so the path starts at 4 and runs 7 characters to the next space at 11.
      const auto start = request.find(' ') + 1;
      const std::string answer =
          responder_(request.substr(start, request.find(' ', start) - start));
      // Holding the connection open without writing is what makes the client run into its time
      // limit. No other connection is served meanwhile.
      if (answer.empty()) {
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      } else if (write(client, answer.data(), answer.size()) < 0) {
        ADD_FAILURE() << "the test server could not answer";
      }
      close(client);
    }
  }

  Responder responder_;
  int listener_ = -1;
  int port_ = 0;
  // Written by the test's thread and read by the server's, hence atomic.
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// Builds a complete answer whose length header matches the body. Each extra header must bring its
// own line end, because the blank line that closes the head follows directly.
std::string Answer(const std::string& statusLine, const std::string& body,
                   const std::string& extraHeaders = {}) {
  return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

TEST(HttpClientTest, ReturnsTheStatusAndBodyOfAnAnswer) {
  LocalServer server([](const std::string& path) {
    if (path == "/config") return Answer("200 OK", R"({"adEnable":1})");
    return Answer("404 Not Found", "no such page");
  });

  const auto found = HttpClient::Get(server.Url("/config"));
  EXPECT_TRUE(found.ok) << found.error;
  EXPECT_EQ(found.status, 200);
  EXPECT_EQ(found.body, R"({"adEnable":1})");
  EXPECT_EQ(found.error, "");

  const auto missing = HttpClient::Get(server.Url("/other"));
  // An answer did arrive, so the status is kept, but a 404 is still not ok and gets an error text.
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "HTTP status 404");
}

TEST(HttpClientTest, FollowsRedirectsOnlyToTheWeb) {
  LocalServer server([](const std::string& path) {
    // The relative target is resolved against the same server, where /new falls through to the
    // last answer.
    if (path == "/old") return Answer("302 Found", "", "Location: /new\r\n");
    if (path == "/file") return Answer("302 Found", "", "Location: file:///etc/passwd\r\n");
    return Answer("200 OK", "new");
  });

  const auto moved = HttpClient::Get(server.Url("/old"));
  EXPECT_TRUE(moved.ok) << moved.error;
  EXPECT_EQ(moved.body, "new");

  const auto toFile = HttpClient::Get(server.Url("/file"));
  // The redirect to a local file must end in an error with an empty body, so that no file content
  // gets through.
  EXPECT_FALSE(toFile.ok);
  EXPECT_EQ(toFile.body, "");
  EXPECT_NE(toFile.error, "");
}

TEST(HttpClientTest, GivesUpWhenTheServerNeverAnswers) {
  LocalServer server([](const std::string&) { return std::string(); });
  HttpOptions options;
  options.connectTimeoutMs = 1000;
  // The loopback connection itself succeeds, so this shorter limit is the one that ends the wait.
  options.transferTimeoutMs = 300;
  const auto result = HttpClient::Get(server.Url("/slow"), options);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
}

TEST(HttpClientTest, ReportsFailuresOnOneLine) {
  // Binding without listening finds a port that is free. After the socket is closed, a connection
  // to it is refused.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string closedPort = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  close(probe);

  // Four ways to fail before any HTTP answer: a refused connection, two schemes that are not
  // allowed, and text that is no URL.
  for (const std::string& url : {closedPort + "/", std::string("file:///etc/hostname"),
                                 std::string("ftp://127.0.0.1/"), std::string("not a url")}) {
    const auto result = HttpClient::Get(url);
    EXPECT_FALSE(result.ok) << url;
    EXPECT_EQ(result.status, 0) << url;
    EXPECT_NE(result.error, "") << url;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << url;
  }
}

}  // namespace
