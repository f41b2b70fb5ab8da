#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/ScreenDamage.h"
#include "engine/render/gl/GlPrograms.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/textures/RenderTexture.h"

// Where a draw list is painted.
struct Pass {
  const RenderTexture* target = nullptr;  // none: the window
  std::optional<Color> clear{};
};

// One of the lists that make up a frame on the screen, in the order they are painted.
struct ScreenPass {
  const DrawList* list = nullptr;
  std::optional<Color> clear{};
};

// Plays draw lists on the current OpenGL ES 3 context, which must outlive it.
class GlDevice {
 public:
  using Place = ScreenDamage::Place;

  GlDevice();
  GlDevice(const GlDevice&) = delete;
  ~GlDevice();

  // Of the current context.
  static std::string Name();

  // What the materials' own shaders sample; none until their programs are built, which this begins.
  std::optional<std::vector<const Texture*>> ShaderTextures(const DrawList& list);
  // Has the driver make ready its code for each way in which the list will draw on the screen, without drawing: a
  // software rasteriser compiles that code when a way of drawing is first used, which stalls the frame that first shows
  // it. A few ways are readied at a time; answers whether all are. The list's pages must be on the device.
  bool Rehearse(const DrawList& list);
  // The list's pages must be on the device; see PageKeeper.
  void Execute(const DrawList& list, const Pass& pass);
  // Paints a frame of this size and gives it to the window. The device keeps its own copy of the picture, and paints
  // again only where this frame may differ from the last: on a software rasteriser most pixels of a quiet scene then
  // cost nothing. The lists' pages must be on the device.
  void PaintScreen(std::span<const ScreenPass> passes, Vec2i size);
  // The device's copy of what the window was last given, premultiplied.
  Bitmap ReadScreen(Vec2i size);
  // Whether the screen is painted straight into the default framebuffer, which then keeps the picture instead of the
  // device; see Graphics::SetWindowKeepsPicture.
  void SetPaintsIntoWindow(bool value);
  // Paints the next frame all over.
  void RepaintWhole() { damage.MarkAll(); }
  // Where the picture was painted again since this was last asked, in the order painted.
  std::vector<DrawList::PixelBox> TakeChangedBoxes() { return std::exchange(changed, {}); }
  void Finish();
  // Once a frame, before anything is painted: has the driver let go of what the frames before deleted, once that is
  // much.
  void LetGoOfDeleted();
  GlTextures& Textures() { return textures; }
  int ProgramCount() const { return programs.Count(); }

 private:
  // What the pass reads of a batch as it draws it, all found before the drawing begins.
  struct Step {
    unsigned program = 0;
    uint32_t uniforms = 0;  // how many settings are the batch's, after the previous batch's
    GlState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // The pixels that its triangles may touch, where that is known.
    std::optional<DrawList::PixelBox> reach{};
  };
  // What a uniform of a batch's program is set to.
  struct Setting {
    unsigned type = 0;
    int location = -1;
    Vec4 value{0};
    const Texture* texture = nullptr;  // for a sampler; none for the copy of what has been painted
    bool smallerCopies = false;        // whether the texture may be drawn from its smaller copies
  };

  void AddTexturesOf(const DrawList::State& state, std::vector<const Texture*>& found);
  void MakeTexturesResident(const DrawList& list);
  // What each batch of the list draws with, into steps and settings.
  void Prepare(const DrawList& list);
  void UploadGeometry(const DrawList& list);
  void UploadScreenGeometry(const DrawList& list, size_t pass);
  // Paints the list as prepared, within the box if one is given.
  // Paints the list as prepared, within the box if one is given, and of its triangles only those from one place to
  // another.
  void Play(const DrawList& list, const Pass& pass, std::optional<DrawList::PixelBox> within = {},
            unsigned framebuffer = 0, Place from = {}, Place to = {SIZE_MAX, 0});
  void Begin(const DrawList& list, const Pass& pass, std::optional<DrawList::PixelBox> within, unsigned framebuffer);
  // Tells each step of the prepared list what its triangles may touch.
  void FindReach(const DrawList& list);
  // A picture of this size in the window's own order of bytes, where the driver allows.
  unsigned MakeColorTexture(Vec2i size);
  void MakeCanvas(Vec2i size);
  void DeleteCanvas();
  // Paints the regions that the damage keeps onto the kept picture, from the window's passes as prepared.
  void PaintKept(std::span<const ScreenPass> passes);
  // Copies these boxes of the kept picture into the window's picture.
  void CopyKept(std::span<const DrawList::PixelBox> boxes, Vec2i size);
  void MakeCopier();
  // Makes a prepared pass's steps and settings those played, or puts them back.
  void Use(size_t pass);
  // Which of the prepared passes a place lies in, and where in it.
  static std::pair<size_t, Place> InPass(std::span<const ScreenPass> passes, Place place);
  // What each batch of the prepared list draws with, beyond its triangles; marks the damage all over for a batch
  // that reads what was painted before it.
  std::vector<ScreenDamage::Signature> Signatures();
  // Answers the setting after the program's last.
  const Setting* UseProgram(const Step& step, const Setting* setting, const View& view);
  void GrabTarget(const View& view);
  // One of the ways of drawing that the device uses of its own in a frame, in turn.
  void RehearseOwnWay(int way);
  // Draws a triangle of no size with the program and settings.
  void DrawNothing();

  GlTextures textures;
  GlPrograms programs;
  Asset<Texture> white;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  unsigned grab = 0;
  // For the list being played: a step for each batch, and for each of its uniforms in turn what it is set to. Made
  // anew for each list, and, like the list's own pointers, good only until its pass is over.
  std::vector<Step> steps;
  std::vector<Setting> settings;

  // What was prepared for each of the window's passes in the frame being painted.
  struct Prepared {
    std::vector<Step> steps;
    std::vector<Setting> settings;
  };
  // The window's picture as the device keeps it; or the default framebuffer, which then keeps it itself.
  struct Canvas {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depthStencil = 0;
    Vec2i size{0};
  };
  Canvas canvas;
  // What lies behind the things that move, where the damage keeps it; see ScreenDamage::Kept. Neither depth nor
  // stencil is kept (it shares the canvas's), so no batch that uses them may lie behind.
  struct Kept {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depthStencil = 0;  // where the canvas has none of its own to share
  };
  Kept kept;
  // What copies the kept picture, pixel for pixel.
  struct Copier {
    unsigned program = 0;
    int size = -1;
    int picture = -1;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
  };
  Copier copier;
  // A pixel for the driver to take up its work on anew; see LetGoOfDeleted.
  struct Errand {
    bool needed = false;      // whether the driver holds on to what its work drew with
    size_t deletedBytes = 0;  // since it was last run
    int frames = 0;           // left to run it in
    unsigned framebuffer = 0;
    unsigned color = 0;
  };
  Errand errand;
  bool intoWindow = false;
  std::vector<DrawList::PixelBox> changed;
  ScreenDamage damage;
  std::vector<Vertex> held;  // a screen pass's vertices, with those of the batches held where they were
  std::vector<Prepared> prepared;
  // Each way of drawing that has been rehearsed, and whether the device's own have.
  struct Rehearsed {
    std::unordered_set<std::string> ways;
    int ownWays = 0;
  };
  Rehearsed rehearsed;
};
