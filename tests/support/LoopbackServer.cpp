/*
 * Runs an httplib server on a thread of its own and lets a test script its replies. Each request
 * is noted under the mutex, then answered by the last rule whose prefix fits. The same mutex and
 * condition variable serve WaitFor, which waits for requests, and the replies of NeverAnswer,
 * which wait for the destructor.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

struct LoopbackServer::State {
  using Reply = std::function<void(httplib::Response&)>;

  void Serve(const httplib::Request& request, httplib::Response& response) {
    Request noted{request.target, {}, {}};
    for (const auto& [name, value] : request.headers) noted.headers.push_back(name + ": " + value);
    for (const auto& [name, part] : request.files)
      noted.formParts.push_back(name + ":" + part.filename + ":" + part.content);

    // The request is noted before it is answered, so a test can see even one that gets no answer.
    std::unique_lock lock(mutex);
    requests.push_back(std::move(noted));
    changed.notify_all();
    Reply reply;
    // The loop does not stop at the first match, so a later rule overrides an earlier one. The
    // prefix is held against the path without its query, whereas WaitFor looks at the whole
    // target.
    for (const auto& [prefix, rule] : rules) {
      if (request.path.starts_with(prefix)) reply = rule;
    }
    // The reply must run unlocked: that of NeverAnswer takes this mutex itself, and a slow one
    // would block other requests.
    lock.unlock();
    if (reply) reply(response);
  }

  void AddRule(const std::string& prefix, Reply reply) {
    const std::lock_guard lock(mutex);
    rules.emplace_back(prefix, std::move(reply));
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<std::string, Reply>> rules;
  std::vector<Request> requests;
  bool closing = false;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    state->Serve(request, response);
  };
  state->server.Get(".*", serve).Post(".*", serve);
  // An open connection would hold up the server's end.
  state->server.set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the port is known and the new thread only has to
  // listen.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  // This blocks until stop() is called. The constructor waits for the server to run, so that a
  // stop() soon afterwards finds something to stop.
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::sleep_for(100us);
}

LoopbackServer::~LoopbackServer() {
  {
    // Replies held by NeverAnswer have to be released before the server stops, because its end
    // waits for the handlers still at work.
    const std::lock_guard lock(state->mutex);
    state->closing = true;
  }
  state->changed.notify_all();
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(state->port); }

void LoopbackServer::Answer(const std::string& prefix, std::string body, int status, std::string contentType) {
  state->AddRule(prefix, [body, status, contentType](httplib::Response& response) {
    response.status = status;
    response.set_content(body, contentType);
  });
}

void LoopbackServer::NeverAnswer(const std::string& prefix) {
  // Holds the handler's thread until the destructor sets `closing`.
  state->AddRule(prefix, [this](httplib::Response&) {
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [this] { return state->closing; });
  });
}

void LoopbackServer::BreakOff(const std::string& prefix, std::string body) {
  state->AddRule(prefix, [body](httplib::Response& response) {
    // The full size is announced, half is written, and false makes httplib drop the connection. Of
    // a body of 10 bytes the client is promised 10 and gets 5.
    response.set_content_provider(body.size(), "application/json", [body](size_t, size_t, httplib::DataSink& sink) {
      sink.write(body.data(), body.size() / 2);
      return false;
    });
  });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

std::vector<std::string> LoopbackServer::WaitFor(size_t count, const std::string& prefix) const {
  std::vector<std::string> targets;
  std::unique_lock lock(state->mutex);
  // The list is built anew at each wake-up. After a timeout it holds fewer than `count` targets,
  // so the caller has to check; it may also hold more.
  state->changed.wait_for(lock, 10s, [&] {
    targets.clear();
    for (const Request& request : state->requests) {
      if (request.target.starts_with(prefix)) targets.push_back(request.target);
    }
    return targets.size() >= count;
  });
  return targets;
}
