#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/maths/Math.h"

class SharedContext;

// Makes textures on a thread and context of its own. A software driver fills a new texture's memory as it makes it,
// and the system hands that memory over a page at a time, which the game's thread is spared.
class GlLoader {
 public:
  // Shares the textures of the context that is current now. Without a second context to be had, it makes nothing.
  GlLoader();
  ~GlLoader();
  GlLoader(const GlLoader&) = delete;
  GlLoader& operator=(const GlLoader&) = delete;

  bool Works() const { return thread.joinable(); }
  // An empty texture of `levels` from that size down, which the other context can bind once the name is there.
  std::future<unsigned> MakeTexture(Vec2i size, int levels);

 private:
  void Serve();

  std::unique_ptr<SharedContext> context;
  std::mutex mutex;
  std::condition_variable woken;
  std::deque<std::packaged_task<unsigned()>> tasks;
  bool stopping = false;
  std::thread thread;
};
