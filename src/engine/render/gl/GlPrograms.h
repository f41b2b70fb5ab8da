#pragma once

#include <memory>
#include <string>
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

// Compiles shaders when they are first drawn with.
class GlPrograms {
 public:
  GlPrograms() = default;
  GlPrograms(const GlPrograms&) = delete;
  ~GlPrograms();

  // No shader gives the plain one: the texture times the tint. So does a broken shader, after an error in the log.
  const GpuProgram& Get(const Shader* shader, bool alphaClip);

 private:
  std::shared_ptr<GpuProgram> Build(const Shader* shader, bool alphaClip);

  std::shared_ptr<GpuProgram> plain[2];
  std::vector<std::shared_ptr<GpuProgram>> all;
};
