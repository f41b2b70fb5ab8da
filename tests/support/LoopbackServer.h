#pragma once

#include <memory>
#include <string>
#include <vector>

// A real web server on 127.0.0.1 that notes what it is asked. Unless told otherwise it answers 200 with no body.
class LoopbackServer {
 public:
  struct Request {
    // The path and the query, as they came over the wire.
    std::string target;
    // As "Name: value".
    std::vector<std::string> headers;
    // As "name:file name:bytes".
    std::vector<std::string> formParts;
  };

  LoopbackServer();
  ~LoopbackServer();

  // "http://127.0.0.1:PORT"
  std::string Address() const;
  // One at which nothing listens.
  static std::string DeadAddress() { return "http://127.0.0.1:1"; }

  // Each sets what happens to the requests whose path begins with `prefix`; the latest rule holds.
  void Answer(const std::string& prefix, std::string body, int status = 200,
              std::string contentType = "application/json");
  void NeverAnswer(const std::string& prefix);
  // Promises all of `body`, and hangs up half-way through it.
  void BreakOff(const std::string& prefix, std::string body);

  std::vector<Request> Requests() const;
  // The targets that begin with `prefix`, once there are `count` of them or ten seconds have passed. Requests that
  // were under way together may have arrived in any order.
  std::vector<std::string> WaitFor(size_t count, const std::string& prefix = "/") const;

 private:
  struct State;
  std::unique_ptr<State> state;
};
