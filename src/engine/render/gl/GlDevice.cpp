#include "engine/render/gl/GlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>

#include "engine/base/routines/Time.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/pages/TextureUse.h"

namespace {

using State = DrawList::State;

constexpr std::string_view GRAB_PROPERTY = Shader::GRAB_PROPERTY;

const Shader* ShaderOf(const State& state) {
  return state.surface.material ? state.surface.material->shader.Get() : nullptr;
}

float AlphaClipOf(const State& state) {
  return std::max(state.alphaClip, state.surface.material ? state.surface.material->alphaClip : 0);
}

const Texture* TextureOf(const std::string& name, const State& state) {
  const Asset<Texture>* found = state.overrides ? state.overrides->FindTexture(name) : nullptr;
  if (!found && state.surface.texture && name == MAIN_TEXTURE_PROPERTY) return state.surface.texture;
  if (!found && state.surface.material) found = state.surface.material->FindTexture(name);
  return found ? found->Get() : nullptr;
}

Vec4 ValueOf(const std::string& name, const State& state, const View& view) {
  if (name == "_Time") return Vec4(static_cast<float>(Time::Now()));
  if (name == "_AlphaClip") return Vec4(AlphaClipOf(state));
  if (name == "_PictureUv") return state.surface.pictureUv;
  if (name == "_TargetSize") return Vec4(view.pixelSize, 0, 0);
  std::optional<Vec4> found = state.overrides ? state.overrides->FindValue(name) : std::nullopt;
  if (!found && state.surface.material) found = state.surface.material->FindValue(name);
  if (found) return *found;
  if (name == COLOR_PROPERTY) return Vec4(1);
  return name.ends_with(TILING_SUFFIX) ? NO_TILING : Vec4(0);
}

void SetUniform(unsigned type, int location, Vec4 value) {
  switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(location, 1, glm::value_ptr(value));
    case GL_FLOAT_VEC3: return glUniform3fv(location, 1, glm::value_ptr(value));
    case GL_FLOAT_VEC4: return glUniform4fv(location, 1, glm::value_ptr(value));
    case GL_INT:
    case GL_BOOL: return glUniform1i(location, static_cast<GLint>(value.x));
  }
}

// Whether any triangle shrinks the texture enough to be drawn from a smaller copy. Merely having the choice makes a
// pixel cost half as much again on a software rasteriser.
bool ShowsSmall(const Texture& texture, const DrawList& list, const DrawList::Batch& batch) {
  constexpr float MOST_TEXELS_PER_PIXEL = 1.9f;
  const GpuTexture* gpu = GlTextures::Find(texture);
  return gpu && gpu->levels > 1 && TextureUse::Of(list, batch, gpu->size).mostDensity > MOST_TEXELS_PER_PIXEL;
}

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// What one call to rehearse may spend once it has readied a way of drawing; the driver takes a few milliseconds for
// one.
constexpr double REHEARSAL_MILLISECONDS = 2;

// Clearing a box's colour, and its depth and stencil; building the program that copies the kept picture, and copying.
constexpr int OWN_WAYS = 4;

// Until this much has been deleted, it is left for the driver to let go of in its own time.
constexpr size_t LEAST_LET_GO = size_t{4} << 20;
// More pieces of work than a frame ever has on the driver's threads at once.
constexpr int ERRANDS = 32;
// Whether a piece is taken up depends on how busy the driver's threads are, so the errands are run in a few frames:
// in two, a machine busy with much else kept all of it now and then (10 of 540 runs of the texture test), in three
// none did.
constexpr int ERRAND_FRAMES = 3;

bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

template <typename T>
void Put(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// The program and the fixed state that a batch draws with, but for its scissor: what a frame's signature and a way of
// drawing both begin with.
void PutProgramAndState(std::string& bytes, unsigned program, const GlState& state) {
  Put(bytes, program);
  Put(bytes, state.blend);
  Put(bytes, state.depth);
  Put(bytes, state.depthTest);
  Put(bytes, state.depthWrite);
  Put(bytes, state.stencilOp);
  Put(bytes, state.maskDepth);
  Put(bytes, state.spriteMask);
}

}  // namespace

GlDevice::GlDevice() : white(Texture::Create(1, 1, {255, 255, 255, 255})) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glGenTextures(1, &grab);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glVertexAttribPointer(0, 3, GL_FLOAT, false, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, false, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
  for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  glDisable(GL_DITHER);
  errand.needed = Name().find("llvmpipe") != std::string::npos;
}

GlDevice::~GlDevice() {
  glDeleteFramebuffers(1, &errand.framebuffer);
  glDeleteTextures(1, &errand.color);
  DeleteCanvas();
  glDeleteProgram(copier.program);
  glDeleteBuffers(1, &copier.vertexBuffer);
  glDeleteVertexArrays(1, &copier.vertexArray);
  glDeleteTextures(1, &grab);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

std::string GlDevice::Name() {
  const GLubyte* name = glGetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

void GlDevice::Execute(const DrawList& list, const Pass& pass) {
  MakeTexturesResident(list);
  Prepare(list);
  UploadGeometry(list);
  Play(list, pass);
  if (pass.target) GlTextures::Drawn(*pass.target);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::PaintScreen(std::span<const ScreenPass> passes, Vec2i size) {
  damage.Begin(size);
  prepared.resize(passes.size());
  for (size_t i = 0; i < passes.size(); ++i) {
    const DrawList& list = *passes[i].list;
    MakeTexturesResident(list);
    Prepare(list);
    ScreenDamage::Signature clear;
    if (const auto& color = passes[i].clear) clear.append(reinterpret_cast<const char*>(&*color), sizeof(Color));
    std::vector<bool> mayLieBehind;
    for (const Step& step : steps) mayLieBehind.push_back(!step.state.depth && !step.state.UsesStencil());
    damage.Add(list, Signatures(), clear, std::move(mayLieBehind));
    FindReach(list);
    std::swap(prepared[i].steps, steps);
    std::swap(prepared[i].settings, settings);
  }
  if (canvas.size != size) MakeCanvas(size);

  const std::vector<DrawList::PixelBox> boxes = damage.Finish();
  const bool whole = boxes.size() == 1 && boxes.front() == DrawList::PixelBox(0, 0, size);
  if (!damage.ToKeep().empty()) PaintKept(passes);
  // A box that lies in a kept region begins as a copy of it.
  const std::vector<std::optional<Place>>& starts = damage.Starts();
  std::vector<DrawList::PixelBox> copied;
  for (size_t b = 0; b < boxes.size() && b < starts.size(); ++b) {
    if (starts[b]) copied.push_back(boxes[b]);
  }
  if (!copied.empty()) CopyKept(copied, size);
  for (size_t i = 0; i < passes.size() && !boxes.empty(); ++i) {
    Use(i);
    UploadScreenGeometry(*passes[i].list, i);
    for (size_t b = 0; b < boxes.size(); ++b) {
      const std::optional<Place> start = b < starts.size() ? starts[b] : std::nullopt;
      const auto [startPass, from] = start ? InPass(passes, *start) : std::pair(size_t{0}, Place{});
      if (i < startPass) continue;
      const bool continued = start && i == startPass;
      Play(*passes[i].list, {.clear = continued ? std::nullopt : passes[i].clear},
           whole ? std::nullopt : std::optional(boxes[b]), canvas.framebuffer, continued ? from : Place{});
    }
    Use(i);
  }
  if (intoWindow) {
    changed.insert(changed.end(), boxes.begin(), boxes.end());
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::SetPaintsIntoWindow(bool value) {
  if (std::exchange(intoWindow, value) == value) return;
  DeleteCanvas();
  changed.clear();
}

void GlDevice::Use(size_t pass) {
  std::swap(prepared[pass].steps, steps);
  std::swap(prepared[pass].settings, settings);
}

// By the passes' own lists, each batch of which is one step: while a pass is played its prepared steps are swapped
// out, and what stands in their place then is the size of another pass's.
std::pair<size_t, GlDevice::Place> GlDevice::InPass(std::span<const ScreenPass> passes, Place place) {
  size_t pass = 0;
  while (pass < passes.size() && place.batch >= passes[pass].list->Batches().size()) {
    place.batch -= passes[pass++].list->Batches().size();
  }
  return {pass, place};
}

void GlDevice::PaintKept(std::span<const ScreenPass> passes) {
  if (!kept.color) {
    kept.color = MakeColorTexture(canvas.size);
    glGenFramebuffers(1, &kept.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.color, 0);
    // Unused, but a picture without one is painted another way by a software rasteriser, a shade off here and there.
    if (!canvas.depthStencil) {
      glGenRenderbuffers(1, &kept.depthStencil);
      glBindRenderbuffer(GL_RENDERBUFFER, kept.depthStencil);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, canvas.size.x, canvas.size.y);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              canvas.depthStencil ? canvas.depthStencil : kept.depthStencil);
  }
  for (size_t i = 0; i < passes.size(); ++i) {
    Use(i);
    UploadScreenGeometry(*passes[i].list, i);
    for (const ScreenDamage::Kept& region : damage.ToKeep()) {
      const auto [lastPass, to] = InPass(passes, region.end);
      if (i <= lastPass) {
        Play(*passes[i].list, {.clear = passes[i].clear}, region.box, kept.framebuffer, {},
             i == lastPass ? to : Place{SIZE_MAX, 0});
      }
    }
    Use(i);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// As a draw among the frame's others. The driver would copy from one picture to another apart from them, and end the
// work it was given so far before each copy and after it, waking every thread that it paints with each time; and into
// the window it would not copy plainly, since the window's rows lie the other way up.
void GlDevice::CopyKept(std::span<const DrawList::PixelBox> boxes, Vec2i size) {
  if (!copier.program) MakeCopier();
  std::vector<Vec2> corners;
  for (const DrawList::PixelBox& box : boxes) {
    const Vec2 low(box.x, box.y), high(box.z, box.w);
    corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
  }
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
  glViewport(0, 0, size.x, size.y);
  ApplyGlState(GlState{.blend = BlendMode::Opaque});
  glUseProgram(copier.program);
  glUniform2f(copier.size, static_cast<float>(size.x), static_cast<float>(size.y));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, kept.color);
  glUniform1i(copier.picture, 0);
  glBindVertexArray(copier.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, copier.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
}

void GlDevice::MakeCopier() {
  constexpr const char* VERTEX = R"(#version 300 es
layout(location = 0) in vec2 pixel;
uniform vec2 _TargetSize;
void main() { gl_Position = vec4(pixel / _TargetSize * 2.0 - 1.0, 0.0, 1.0); })";
  constexpr const char* FRAGMENT = R"(#version 300 es
precision highp float;
uniform highp sampler2D _Kept;
out vec4 fragment;
void main() { fragment = texelFetch(_Kept, ivec2(gl_FragCoord.xy), 0); })";
  copier.program = glCreateProgram();
  for (const auto& [kind, text] : {std::pair(GL_VERTEX_SHADER, VERTEX), std::pair(GL_FRAGMENT_SHADER, FRAGMENT)}) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(copier.program, stage);
    glDeleteShader(stage);
  }
  glLinkProgram(copier.program);
  copier.size = glGetUniformLocation(copier.program, "_TargetSize");
  copier.picture = glGetUniformLocation(copier.program, "_Kept");
  glGenVertexArrays(1, &copier.vertexArray);
  glGenBuffers(1, &copier.vertexBuffer);
  glBindVertexArray(copier.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, copier.vertexBuffer);
  glVertexAttribPointer(0, 2, GL_FLOAT, false, sizeof(Vec2), nullptr);
  glEnableVertexAttribArray(0);
  glBindVertexArray(vertexArray);
}

// In the window's own order of bytes where the driver allows, so that showing it is a plain copy.
unsigned GlDevice::MakeColorTexture(Vec2i size) {
  constexpr GLenum BGRA = 0x80E1;
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  const bool bgra =
      extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
  unsigned name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, bgra ? BGRA : GL_RGBA8, size.x, size.y, 0, bgra ? BGRA : GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  // Whole without smaller copies, for whatever reads it texel by texel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

void GlDevice::MakeCanvas(Vec2i size) {
  const int pictures = (canvas.color != 0) + (canvas.depthStencil != 0) + (kept.color != 0) + (kept.depthStencil != 0);
  textures.Deleted(sizeof(Color32) * canvas.size.x * canvas.size.y * pictures);
  DeleteCanvas();
  canvas.size = size;
  damage.MarkAll();
  if (intoWindow) return;
  canvas.color = MakeColorTexture(size);
  glGenRenderbuffers(1, &canvas.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, canvas.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glGenFramebuffers(1, &canvas.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, canvas.depthStencil);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::DeleteCanvas() {
  glDeleteFramebuffers(1, &kept.framebuffer);
  glDeleteRenderbuffers(1, &kept.depthStencil);
  glDeleteTextures(1, &kept.color);
  kept = {};
  glDeleteFramebuffers(1, &canvas.framebuffer);
  glDeleteRenderbuffers(1, &canvas.depthStencil);
  glDeleteTextures(1, &canvas.color);
  canvas = {};
}

Bitmap GlDevice::ReadScreen(Vec2i size) {
  Bitmap picture(size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return picture;
}

void GlDevice::Play(const DrawList& list, const Pass& pass, std::optional<DrawList::PixelBox> within,
                    unsigned framebuffer, Place from, Place to) {
  const auto meet = [](const DrawList::PixelBox& a, const DrawList::PixelBox& b) {
    return DrawList::PixelBox(glm::max(glm::ivec2(a), glm::ivec2(b)),
                              glm::min(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w)));
  };
  Begin(list, pass, within, framebuffer);
  const Setting* setting = settings.data();
  for (size_t s = 0; s < steps.size(); ++s) {
    const Step& step = steps[s];
    const uint32_t first = s == from.batch ? static_cast<uint32_t>(from.corner) : 0;
    const uint32_t last = s == to.batch ? static_cast<uint32_t>(to.corner) : step.indexCount;
    if (s < from.batch || s > to.batch || first >= last) {
      setting += step.uniforms;
      continue;
    }
    GlState state = step.state;
    if (within) {
      state.scissor = meet(state.scissor.value_or(*within), *within);
      // A batch that lies wholly outside is not drawn at all: the driver would still work through its vertices.
      const DrawList::PixelBox touched = step.reach ? meet(*state.scissor, *step.reach) : *state.scissor;
      if (touched.x >= touched.z || touched.y >= touched.w) {
        setting += step.uniforms;
        continue;
      }
    }
    setting = UseProgram(step, setting, list.GetView());
    ApplyGlState(state);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(last - first), GL_UNSIGNED_INT,
                   BufferOffset((step.firstIndex + first) * sizeof(uint32_t)));
  }
}

void GlDevice::FindReach(const DrawList& list) {
  constexpr float MARGIN = 1;
  const View& view = list.GetView();
  for (size_t b = 0; b < steps.size(); ++b) {
    const DrawList::Batch& batch = list.Batches()[b];
    Vec2 low(INFINITY), high(-INFINITY);
    bool known = true;
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount && known; ++i) {
      const Vec4 clip = view.worldToClip * Vec4(list.Vertices()[list.Indices()[i]].position, 1);
      known = clip.w > 0;
      const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixelSize;
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
    const auto fit = [&](Vec2 corner) { return glm::ivec2(glm::clamp(corner, Vec2(-1), view.pixelSize + 1.f)); };
    steps[b].reach =
        known ? std::optional(DrawList::PixelBox(fit(glm::floor(low - MARGIN)), fit(glm::ceil(high + MARGIN))))
              : std::nullopt;
  }
}

std::vector<ScreenDamage::Signature> GlDevice::Signatures() {
  std::vector<ScreenDamage::Signature> signatures;
  signatures.reserve(steps.size());
  const Setting* setting = settings.data();
  for (const Step& step : steps) {
    ScreenDamage::Signature& bytes = signatures.emplace_back();
    const auto put = [&](const auto& value) { Put(bytes, value); };
    PutProgramAndState(bytes, step.program, step.state);
    put(step.state.scissor.value_or(DrawList::PixelBox(-1)));
    for (const Setting* end = setting + step.uniforms; setting != end; ++setting) {
      put(setting->type);
      put(setting->location);
      if (setting->type != GL_SAMPLER_2D) {
        put(setting->value);
        continue;
      }
      if (!setting->texture) damage.MarkAll();
      put(setting->texture);
      put(setting->smallerCopies);
      if (setting->texture) {
        put(setting->texture->Filter());
        put(setting->texture->Wrap());
        // A texture on the device is painted the same until its version changes.
        const GpuTexture* gpu = GlTextures::Find(*setting->texture);
        put(gpu ? gpu->version : 0);
      }
    }
  }
  return signatures;
}

std::optional<std::vector<const Texture*>> GlDevice::ShaderTextures(const DrawList& list) {
  std::vector<const Texture*> found;
  bool built = true;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Shader* shader = ShaderOf(batch.state);
    if (!shader) continue;
    const bool ready = programs.Foresee(shader, AlphaClipOf(batch.state) > 0, textures.Loader());
    if (ready) AddTexturesOf(batch.state, found);
    built &= ready;
  }
  return built ? std::optional(found) : std::nullopt;
}

void GlDevice::AddTexturesOf(const State& state, std::vector<const Texture*>& found) {
  for (const auto& uniform : programs.Get(ShaderOf(state), AlphaClipOf(state) > 0).uniforms) {
    const Texture* texture = uniform.type == GL_SAMPLER_2D ? TextureOf(uniform.name, state) : nullptr;
    if (texture && std::ranges::find(found, texture) == found.end()) found.push_back(texture);
  }
}

void GlDevice::Finish() { glFinish(); }

// The software rasteriser hands the work between two flushes to its threads as one piece, and keeps all that the piece
// drew with, textures and targets, until it takes that piece up again for new work; of the pieces it has made, it takes
// up the first that is done. So the pieces made at a busy moment, while many were at work at once, are taken up again
// only at the next such moment, and the pictures that they drew stay in memory long after the game deleted them (12 of
// the 20 MiB that a first visit to a game left behind). The last texture that a pass into a target sampled also stays
// until the next pass into a target, whatever the screen draws meanwhile. So a pass draws one white pixel into a pixel
// of its own, and then clears of that pixel follow, each flushed while the one before is still at work, so that each
// takes up the next piece and lets go of what it held.
void GlDevice::LetGoOfDeleted() {
  errand.deletedBytes += textures.TakeDeletedBytes();
  if (errand.deletedBytes >= LEAST_LET_GO) {
    errand.deletedBytes = 0;
    errand.frames = ERRAND_FRAMES;
  }
  if (errand.frames == 0 || !errand.needed) return;
  --errand.frames;
  if (!errand.framebuffer) {
    errand.color = MakeColorTexture(Vec2i(1));
    glGenFramebuffers(1, &errand.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, errand.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, errand.color, 0);
  }
  DrawList pixel;
  pixel.Reset(View::OfPixels(Vec2(1)));
  pixel.AddQuad({.texture = white.Get(), .blend = BlendMode::Opaque}, Mat4(1), Rect{0, 0, 1, 1}, Rect{0, 0, 1, 1},
                Color32(Color::WHITE));
  MakeTexturesResident(pixel);
  Prepare(pixel);
  UploadGeometry(pixel);
  Play(pixel, {}, std::nullopt, errand.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  for (int i = 1; i < ERRANDS; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A software rasteriser makes code for each program with each blending, depth and stencil, and each kind of texture
// that it samples (its layout, whether its sides are powers of two, whether it has smaller copies, how it is filtered
// and wrapped): those are what tell one way of drawing from another here.
bool GlDevice::Rehearse(const DrawList& list) {
  // Until the first frame there is no picture to rehearse on, and the first should not wait for this.
  if (canvas.size == Vec2i(0)) return false;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto spent = [&] {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() > REHEARSAL_MILLISECONDS;
  };
  // Every frame but one painted whole clears a box.
  if (rehearsed.ownWays == 0) {
    RehearseOwnWay(rehearsed.ownWays++);
    if (spent()) return false;
  }
  MakeTexturesResident(list);
  Prepare(list);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
  const Vec2i size(list.GetView().pixelSize);
  glViewport(0, 0, size.x, size.y);
  bool all = true;
  const Setting* setting = settings.data();
  for (const Step& step : steps) {
    const Setting* const end = setting + step.uniforms;
    std::string way;
    const auto put = [&](const auto& value) { Put(way, value); };
    PutProgramAndState(way, step.program, step.state);
    // What samples the picture painted so far is left to its frame: copying that costs more than it saves.
    bool grabs = false;
    for (const Setting* sampler = setting; sampler != end; ++sampler) {
      if (sampler->type != GL_SAMPLER_2D) continue;
      grabs |= !sampler->texture;
      if (!sampler->texture) continue;
      const GpuTexture* gpu = GlTextures::Find(*sampler->texture);
      put(sampler->smallerCopies);
      put(sampler->texture->Filter());
      put(sampler->texture->Wrap());
      put(gpu && gpu->levels > 1);
      put(gpu && gpu->poolCorner.has_value());
      put(gpu && IsPowerOfTwo(gpu->size.x));
      put(gpu && IsPowerOfTwo(gpu->size.y));
    }
    if (grabs || rehearsed.ways.contains(way)) {
      setting = end;
      continue;
    }
    if (spent()) {
      all = false;
      break;
    }
    setting = UseProgram(step, setting, list.GetView());
    GlState unscissored = step.state;
    unscissored.scissor.reset();
    ApplyGlState(unscissored);
    DrawNothing();
    rehearsed.ways.insert(std::move(way));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The rest of its own, once what the list needs first is ready.
  while (all && rehearsed.ownWays < OWN_WAYS) {
    if (spent()) return false;
    RehearseOwnWay(rehearsed.ownWays++);
  }
  return all;
}

void GlDevice::RehearseOwnWay(int way) {
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
  ApplyGlState(GlState::Of({}));
  if (way == 0) {
    // A box is cleared by drawing over it: one pixel is cleared to what it holds; then its depth and stencil.
    std::array<GLubyte, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  } else if (way == 1) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glDepthMask(true);
    glStencilMask(~0u);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  } else if (way == 2) {
    if (!copier.program) MakeCopier();
  } else {
    // The kept picture is copied from a texture of the canvas's size.
    const Vec2i kind(IsPowerOfTwo(canvas.size.x) ? 4 : 3, IsPowerOfTwo(canvas.size.y) ? 4 : 3);
    const unsigned standIn = kept.color ? 0 : MakeColorTexture(kind);
    ApplyGlState(GlState{.blend = BlendMode::Opaque});
    glUseProgram(copier.program);
    glUniform2f(copier.size, static_cast<float>(canvas.size.x), static_cast<float>(canvas.size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, kept.color ? kept.color : standIn);
    glUniform1i(copier.picture, 0);
    glBindVertexArray(copier.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, copier.vertexBuffer);
    const std::array<Vec2, 3> corners{};
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &standIn);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::DrawNothing() {
  const std::array<Vertex, 3> corners{};
  const std::array<uint32_t, 3> order{0, 1, 2};
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(order), order.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

// Found while the list, its vertices and its materials are still at hand: drawing the batches before would have pushed
// them out of the caches. The textures are all on the device by now, so their sizes and copies are those that the
// pass will bind.
void GlDevice::Prepare(const DrawList& list) {
  steps.clear();
  settings.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    const State& state = batch.state;
    const GpuProgram& program = programs.Get(ShaderOf(state), AlphaClipOf(state) > 0);
    steps.push_back({.program = program.name,
                     .uniforms = static_cast<uint32_t>(program.uniforms.size()),
                     .state = GlState::Of(state),
                     .firstIndex = batch.firstIndex,
                     .indexCount = batch.indexCount});
    for (const GpuProgram::Uniform& uniform : program.uniforms) {
      Setting& setting = settings.emplace_back(Setting{.type = uniform.type, .location = uniform.location});
      if (uniform.type == GL_SAMPLER_2D) {
        if (uniform.name == GRAB_PROPERTY) continue;
        const Texture* found = TextureOf(uniform.name, state);
        // A page that a material's own shader samples is brought in only once that shader is ready, which it may not
        // have been when the pages were provided: it is drawn white until then.
        setting.texture = found && !GlTextures::IsAbsentPage(*found) ? found : white.Get();
        // There is no telling where a material's own shader samples.
        setting.smallerCopies = ShaderOf(state) || ShowsSmall(*setting.texture, list, batch);
      } else if (uniform.type != GL_FLOAT_MAT4) {
        setting.value = ValueOf(uniform.name, state, list.GetView());
      }
    }
  }
}

// Done before the pass begins, since uploading and clearing may disturb it.
void GlDevice::MakeTexturesResident(const DrawList& list) {
  std::vector<const Texture*> needed;
  for (const DrawList::Batch& batch : list.Batches()) AddTexturesOf(batch.state, needed);
  for (const Texture* texture : needed) {
    if (!GlTextures::IsAbsentPage(*texture)) textures.Bind(*texture);
  }
  textures.Bind(*white);
}

void GlDevice::UploadGeometry(const DrawList& list) {
  const auto upload = [](GLenum kind, auto data) {
    glBufferData(kind, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
  };
  upload(GL_ARRAY_BUFFER, list.Vertices());
  upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

// With the runs that the damage holds where they were last painted.
void GlDevice::UploadScreenGeometry(const DrawList& list, size_t pass) {
  const auto upload = [](GLenum kind, auto data) {
    glBufferData(kind, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
  };
  bool copied = false;
  for (const ScreenDamage::Held& run : damage.HeldRuns()) {
    if (run.pass != pass) continue;
    if (!copied) held.assign(list.Vertices().begin(), list.Vertices().end());
    copied = true;
    const uint32_t first = list.Batches()[run.batch].firstIndex + static_cast<uint32_t>(run.corner);
    for (size_t i = 0; i < run.corners.size(); ++i) held[list.Indices()[first + i]] = run.corners[i];
  }
  if (!copied) return UploadGeometry(list);
  upload(GL_ARRAY_BUFFER, std::span<const Vertex>(held));
  upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

void GlDevice::Begin(const DrawList& list, const Pass& pass, std::optional<DrawList::PixelBox> within,
                     unsigned framebuffer) {
  const bool depthOrStencil = std::any_of(list.Batches().begin(), list.Batches().end(), [](const auto& batch) {
    return UsesDepth(batch.state) || UsesStencil(batch.state);
  });
  if (pass.target) {
    textures.BindTarget(*pass.target, depthOrStencil);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  const Vec2i size(list.GetView().pixelSize);
  glViewport(0, 0, size.x, size.y);

  ApplyGlState(GlState::Of({}));
  if (within) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(within->x, within->y, within->z - within->x, within->w - within->y);
  }
  glDepthMask(true);
  glStencilMask(~0u);
  if (const auto& color = pass.clear)
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear((pass.clear ? GL_COLOR_BUFFER_BIT : 0) | (depthOrStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

const GlDevice::Setting* GlDevice::UseProgram(const Step& step, const Setting* setting, const View& view) {
  glUseProgram(step.program);
  GLint unit = 0;
  for (const Setting* end = setting + step.uniforms; setting != end; ++setting) {
    if (setting->type == GL_SAMPLER_2D) {
      glActiveTexture(GL_TEXTURE0 + unit);
      setting->texture ? static_cast<void>(textures.Bind(*setting->texture, setting->smallerCopies)) : GrabTarget(view);
      glUniform1i(setting->location, unit++);
    } else if (setting->type == GL_FLOAT_MAT4) {
      glUniformMatrix4fv(setting->location, 1, false, glm::value_ptr(view.worldToClip));
    } else {
      SetUniform(setting->type, setting->location, setting->value);
    }
  }
  return setting;
}

void GlDevice::GrabTarget(const View& view) {
  const Vec2i size(view.pixelSize);
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  glBindTexture(GL_TEXTURE_2D, grab);
  glCopyTexImage2D(GL_TEXTURE_2D, 0, alphaBits > 0 ? GL_RGBA : GL_RGB, 0, 0, size.x, size.y, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
