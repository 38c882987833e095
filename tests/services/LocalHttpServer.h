/*
 * Takes one connection at a time on a loopback port picked by the system, reads up to the blank
 * line that ends the headers, records the request line and then sends the canned text. The
 * constructor has the port listening before it starts the thread, so Address() can be used at
 * once. The test's thread and the serving thread share the request list under mutex_, and stop_
 * ends the polling loops.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A one-thread HTTP server on 127.0.0.1 for the tests: it answers every request with the
// fixed response text, or never answers when that text is empty (until it stops).
class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::string response) : response_(std::move(response)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still zero here, which lets the kernel choose a free port; getsockname reads the
    // chosen one back.
    socklen_t length = sizeof(address);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, 4);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // The flag comes before the join, or Serve() would never return; the listener is closed last
    // because the thread polls it until then.
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // The request lines received ("GET /path?query HTTP/1.1").
  std::vector<std::string> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

  static std::string Redirect(const std::string& location) {
    return "HTTP/1.1 302 Found\r\nLocation: " + location +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  }

  static std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  bool WaitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    while (!stop_) {
      // The 10 ms timeout bounds how long a quiet socket can delay noticing stop_.
      if (poll(&p, 1, 10) > 0) return true;
    }
    return false;
  }

  void Serve() {
    while (WaitReadable(listener_)) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string head;
      char buffer[1024];
      // The headers may arrive in several pieces. A body is not waited for.
      while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
        const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the answer goes out, so a client that has its response also finds its
        // request in Requests().
        requests_.push_back(head.substr(0, head.find("\r\n")));
      }
      if (response_.empty()) {
        // Hold the connection without answering until the server stops.
        while (!stop_) usleep(5000);
      } else {
        // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with
        // SIGPIPE.
        send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
      }
      close(client);
    }
  }

  std::string response_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};
