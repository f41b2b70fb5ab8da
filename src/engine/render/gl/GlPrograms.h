#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  int Count() const { return static_cast<int>(all.size()); }

 private:
  std::shared_ptr<GpuProgram> Build(const Shader* shader, bool alphaClip);

  std::shared_ptr<GpuProgram> plain[2];
  std::map<std::pair<std::string, bool>, std::shared_ptr<GpuProgram>> byText;  // the fragment, and alpha clipping
  std::vector<std::shared_ptr<GpuProgram>> all;
};
