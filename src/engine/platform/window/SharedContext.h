#pragma once

// A second OpenGL ES context that shares its textures with the one current where it is made, for another thread to
// fill textures on while the first goes on drawing. It is made and destroyed on the first one's thread.
class SharedContext {
 public:
  // Throws std::runtime_error where the driver gives none.
  SharedContext();
  ~SharedContext();
  SharedContext(const SharedContext&) = delete;
  SharedContext& operator=(const SharedContext&) = delete;

  // On the thread that will use it; before that thread ends, it lets go.
  void MakeCurrent();
  static void LetGo();

 private:
  void* surface = nullptr;  // a hidden window of one pixel: the context must be current on something
  void* context = nullptr;
};
