#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/maths/Math.h"
#include "engine/render/textures/Bitmap.h"

class SharedContext;

// Makes textures, and programs, on a thread and context of its own. A software driver fills a new texture's memory as
// it makes it, and the system hands that memory over a page at a time, which the game's thread is spared.
class GlLoader {
 public:
  // Shares the textures of the context that is current now. Without a second context to be had, it makes nothing.
  GlLoader();
  ~GlLoader();
  GlLoader(const GlLoader&) = delete;
  GlLoader& operator=(const GlLoader&) = delete;

  bool Works() const { return thread.joinable(); }
  // A texture of `levels` from that size down, which the other context can bind once the name is there. It holds
  // `pictures`, the first ones of its levels, and is empty where there are none.
  std::future<unsigned> MakeTexture(Vec2i size, int levels, std::vector<Bitmap> pictures = {});
  // The same, its pictures made on the loader's thread first.
  std::future<unsigned> MakeTexture(Vec2i size, int levels, std::function<std::vector<Bitmap>()> pictures);
  // Runs the work on the loader's context, which shares its objects with the other: it answers the name of what it
  // made, and must log nothing.
  std::future<unsigned> Make(std::function<unsigned()> work);

 private:
  void Serve();

  std::unique_ptr<SharedContext> context;
  std::mutex mutex;
  std::condition_variable woken;
  std::deque<std::packaged_task<unsigned()>> tasks;
  bool stopping = false;
  std::thread thread;
};
