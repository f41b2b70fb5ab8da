/*
 * Builds GL programs from one fixed vertex stage and a shader's fragment text, and finds them
 * again by that text and the alpha clipping. Get answers at once, compiling or waiting if it must;
 * Foresee leaves the compiling to the loader and answers null until the future is ready, when Get
 * takes the program over. A lookup goes from the shader's own slot to byText, then to coming, and
 * last to Build. Shaders share ownership of their programs, so a name of 0 tells them that theirs
 * is gone.
 */
#include "engine/render/gl/GlPrograms.h"

#include <GLES3/gl3.h>

#include <array>
#include <chrono>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/gl/GlLoader.h"
#include "engine/render/materials/Shader.h"

namespace {

// The tint leaves here premultiplied: a colour of (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0,
// 0.5). Positions arrive in world space already, so there is no matrix for each object.
constexpr const char* VERTEX_STAGE = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 _WorldToClip;
uniform vec4 _Color;
out vec2 uv;
out vec4 tint;
out vec3 world;
void main() {
  vec4 color = vertexColor * _Color;
  tint = vec4(color.rgb * color.a, color.a);
  uv = vertexUv;
  world = position;
  gl_Position = _WorldToClip * vec4(position, 1.0);
})";

// Sample leans towards the larger of two mip levels: soft outlines show sooner than shimmer does.
constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
in vec3 world;
out vec4 fragment;
uniform sampler2D _MainTex;
uniform float _Time;
uniform float _AlphaClip;
uniform vec4 _PictureUv;
uniform vec2 _TargetSize;
vec4 Sample(sampler2D picture, vec2 at) { return texture(picture, at, -0.45); }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec2 PictureUv() { return (uv - _PictureUv.xy) / _PictureUv.zw; }
vec2 ScreenUv() { return gl_FragCoord.xy / _TargetSize; }
#line 1
)";

// Each fragment text has to define Shade, since both endings below call it.
constexpr const char* PLAIN_SHADE = "vec4 Shade() { return Sample(_MainTex, uv) * tint; }";
constexpr const char* MAIN = "\nvoid main() { fragment = Shade(); }";
constexpr const char* CLIPPING_MAIN = "\nvoid main() { fragment = Shade(); if (fragment.a < _AlphaClip) discard; }";

using Text = std::array<char, 1024>;

// Adds the compiler's complaints, if any, to `problems`.
void Attach(GLuint program, GLenum kind, const std::string& source, std::string& problems) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  Text log{};
  glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
  problems += log.data();
  glAttachShader(program, stage);
  // Only marks the stage: it lives on while attached, and goes when the program is deleted.
  glDeleteShader(stage);
}

// Asks the program itself, so it must be linked by now. GL lists an array once, under the name of
// its first element, with "[0]" at the end.
std::vector<GpuProgram::Uniform> UniformsOf(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<GpuProgram::Uniform> uniforms;
  for (GLint i = 0; i < count; ++i) {
    Text name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
    uniforms.push_back({name.data(), type, glGetUniformLocation(program, name.data())});
  }
  return uniforms;
}

std::string FragmentOf(const Shader* shader, bool alphaClip) {
  return FRAGMENT_HEAD + (shader ? shader->Fragment() : PLAIN_SHADE) + (alphaClip ? CLIPPING_MAIN : MAIN);
}

// Says nothing: it may run on the loader's thread.
GLuint Link(const std::string& fragment) {
  const GLuint name = glCreateProgram();
  std::string problems;
  Attach(name, GL_VERTEX_SHADER, VERTEX_STAGE, problems);
  Attach(name, GL_FRAGMENT_SHADER, fragment, problems);
  // The outcome is not looked at here; Take asks for it on the thread that calls Get.
  glLinkProgram(name);
  return name;
}

}  // namespace

GlPrograms::~GlPrograms() {
  // Waits for any program still being built, so that its name can be deleted too.
  for (auto& [text, name] : coming) glDeleteProgram(name.get());
  for (const auto& program : all) glDeleteProgram(std::exchange(program->name, 0));
}

const GpuProgram& GlPrograms::Get(const Shader* shader, bool alphaClip) {
  // A reference to the slot, so that the assignments below fill it and the next call ends at the
  // check that follows.
  std::shared_ptr<GpuProgram>& program = shader ? shader->programs[alphaClip] : plain[alphaClip];
  if (program && program->name) return *program;
  if (!shader) return *(program = Build(nullptr, alphaClip));
  // Leaves an empty entry for a new text, which must be filled before returning: Foresee takes the
  // entry's presence to mean that the program is built.
  std::shared_ptr<GpuProgram>& built = byText[{shader->Fragment(), alphaClip}];
  if (const auto begun = coming.find({shader->Fragment(), alphaClip}); !built && begun != coming.end()) {
    // Where the loader has begun this text, waiting for it spares compiling it a second time.
    built = Take(begun->second.get(), shader, alphaClip);
    coming.erase(begun);
  }
  if (!built) built = Build(shader, alphaClip);
  return *(program = built);
}

const GpuProgram* GlPrograms::Foresee(const Shader* shader, bool alphaClip, GlLoader* loader) {
  if (!shader || !loader) return &Get(shader, alphaClip);
  if (const std::shared_ptr<GpuProgram>& program = shader->programs[alphaClip]; program && program->name) {
    return program.get();
  }
  const std::pair<std::string, bool> text{shader->Fragment(), alphaClip};
  // Built already for another shader of the same text; Get only has to put it into this shader's
  // slot.
  if (byText.contains(text)) return &Get(shader, alphaClip);
  const auto begun = coming.find(text);
  if (begun == coming.end()) {
    // The text is put together here and captured by value, so the loader's thread never touches
    // the shader.
    coming.emplace(text, loader->Make([fragment = FragmentOf(shader, alphaClip)] {
      const GLuint name = Link(fragment);
      // The other context may use it only once it is whole.
      glFinish();
      return name;
    }));
    return nullptr;
  }
  // A wait of no time only asks whether it is done, so a frame is not held up.
  if (begun->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  return &Get(shader, alphaClip);
}

std::shared_ptr<GpuProgram> GlPrograms::Take(unsigned name, const Shader* shader, bool alphaClip) {
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    glDeleteProgram(name);
    return Build(shader, alphaClip);
  }
  return all.emplace_back(std::make_shared<GpuProgram>(GpuProgram{name, UniformsOf(name)}));
}

std::shared_ptr<GpuProgram> GlPrograms::Build(const Shader* shader, bool alphaClip) {
  const GLuint name = glCreateProgram();
  std::string problems;
  Attach(name, GL_VERTEX_SHADER, VERTEX_STAGE, problems);
  Attach(name, GL_FRAGMENT_SHADER, FragmentOf(shader, alphaClip), problems);
  glLinkProgram(name);
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    Text log{};
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    Log::Error("Shader '{}' does not compile: {}{}", shader ? shader->Name() : "plain", problems, log.data());
    if (shader) {
      glDeleteProgram(name);
      // Goes one level deep at most, as the plain program has no shader. Get stores the result
      // under the broken shader's text, so the error is logged once for each text and clipping,
      // not at every draw.
      return Build(nullptr, alphaClip);
    }
  }
  return all.emplace_back(std::make_shared<GpuProgram>(GpuProgram{name, UniformsOf(name)}));
}
