#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GlLoader;
class Shader;

// A linked shader and the uniforms that it really uses. The name is 0 once the device is gone.
struct GpuProgram {
  struct Uniform {
    std::string name;
    unsigned type = 0;
    int location = -1;
  };

  unsigned name = 0;
  std::vector<Uniform> uniforms;
};

// Compiles shaders when they are first drawn with. A shader of the same text, as when an asset is loaded again for the
// next room, or each font's, gets the program built for the first: so a change of scene compiles nothing it compiled
// before, and leaves no program behind on the device. There are as many as the game has different shaders.
class GlPrograms {
 public:
  GlPrograms() = default;
  GlPrograms(const GlPrograms&) = delete;
  ~GlPrograms();

  // No shader gives the plain one: the texture times the tint. So does a broken shader, after an error in the log.
  const GpuProgram& Get(const Shader* shader, bool alphaClip);
  // The same once it is built. Until then it answers none, and has it built on the loader's thread, if there is one:
  // compiling a shader takes the driver several milliseconds.
  const GpuProgram* Foresee(const Shader* shader, bool alphaClip, GlLoader* loader);
  int Count() const { return static_cast<int>(all.size()); }

 private:
  std::shared_ptr<GpuProgram> Build(const Shader* shader, bool alphaClip);
  // Of a program built elsewhere; one that does not link is built again here, to tell why.
  std::shared_ptr<GpuProgram> Take(unsigned name, const Shader* shader, bool alphaClip);

  // The programs being built on the loader's thread, by their fragment and alpha clipping.
  std::map<std::pair<std::string, bool>, std::future<unsigned>> coming;

  std::shared_ptr<GpuProgram> plain[2];
  std::map<std::pair<std::string, bool>, std::shared_ptr<GpuProgram>> byText;  // the fragment, and alpha clipping
  std::vector<std::shared_ptr<GpuProgram>> all;
};
