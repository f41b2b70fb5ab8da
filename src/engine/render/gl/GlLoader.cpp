/*
 * Runs GL work on a second thread with a context of its own, and hands the names of what it made
 * back through futures. Both forms of MakeTexture come down to Make, which queues a task under the
 * mutex and wakes the thread; Serve takes the tasks in the order they came. A joinable thread is
 * the sign that the loader works, so a failed start leaves none behind.
 */
#include "engine/render/gl/GlLoader.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/window/SharedContext.h"

GlLoader::GlLoader() {
  try {
    context = std::make_unique<SharedContext>();
  } catch (const std::runtime_error& error) {
    Log::Info("Textures are made on the game's thread: {}", error.what());
    return;
  }
  // Whatever it says is said from here: the log belongs to this thread.
  std::promise<std::string> failure;
  std::future<std::string> failed = failure.get_future();
  thread = std::thread([this, &failure] {
    try {
      context->MakeCurrent();
    } catch (const std::runtime_error& error) {
      return failure.set_value(error.what());
    }
    failure.set_value({});
    Serve();
  });
  // The constructor waits here until the new thread has told whether it could take the context.
  const std::string error = failed.get();
  if (error.empty()) return;
  thread.join();
  context.reset();
  Log::Info("Textures are made on the game's thread: {}", error);
}

GlLoader::~GlLoader() {
  if (!thread.joinable()) return;
  {
    // Set under the lock: otherwise the thread could find the flag unset, miss the notice and then
    // sleep for good.
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  woken.notify_one();
  thread.join();
}

std::future<unsigned> GlLoader::MakeTexture(Vec2i size, int levels, std::vector<Bitmap> pictures) {
  // A std::function may be copied; its copies share this one vector, so the pixels are not copied
  // with them.
  auto held = std::make_shared<std::vector<Bitmap>>(std::move(pictures));
  return MakeTexture(size, levels, [held] { return std::move(*held); });
}

std::future<unsigned> GlLoader::MakeTexture(Vec2i size, int levels, std::function<std::vector<Bitmap>()> pictures) {
  return Make([size, levels, pictures = std::move(pictures)]() mutable {
    const std::vector<Bitmap> made = pictures();
    // The task outlives this call for as long as its name is awaited, and what it made the pictures from need not.
    pictures = {};
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    for (int level = 0; level < std::ssize(made); ++level) {
      const Bitmap& picture = made[level];
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      picture.Pixels().data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // The other context may use it only once it is whole.
    glFinish();
    return name;
  });
}

std::future<unsigned> GlLoader::Make(std::function<unsigned()> work) {
  std::packaged_task<unsigned()> task(std::move(work));
  std::future<unsigned> name = task.get_future();
  {
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
  }
  woken.notify_one();
  return name;
}

void GlLoader::Serve() {
  for (;;) {
    std::packaged_task<unsigned()> task;
    {
      std::unique_lock lock(mutex);
      woken.wait(lock, [this] { return stopping || !tasks.empty(); });
      // Past the wait, an empty queue means stopping, so tasks queued before the destructor ran
      // are still done and their futures answered.
      if (tasks.empty()) break;
      task = std::move(tasks.front());
      tasks.pop_front();
    }
    // Runs without the lock, so that others may queue meanwhile. What the work throws goes into
    // its future and does not end this thread.
    task();
  }
  SharedContext::LetGo();
}
