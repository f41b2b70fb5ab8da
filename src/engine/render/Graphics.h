#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/textures/Bitmap.h"

class DrawList;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int visibleRenderers = 0;
  size_t textureBytes = 0;
  int programs = 0;               // compiled shaders on the device
  double deviceMilliseconds = 0;  // of the thread's work, what was done inside the graphics driver
};

// The renderer's doors. Until it is given a context it touches no OpenGL: scenes still run, and cameras still cull.
class Graphics {
 public:
  // `makeCurrent` is called once, when something first has to be rasterised. It leaves an OpenGL ES 3 context current,
  // whose default framebuffer has depth and stencil. Pass nothing if one is current already.
  static void AttachContext(std::function<void()> makeCurrent = {});
  // Call it while the context still exists.
  static void DetachContext();
  // The current context's device, as its driver names it.
  static std::string DeviceName();

  // Off, a frame draws only the cameras that have a target texture. Off at first.
  static bool DrawsScreen();
  static void SetDrawsScreen(bool value);
  // On, the screen is painted straight into the default framebuffer, which must keep what was painted into it from
  // frame to frame, and whoever shows it is told which boxes changed (`TakeChangedBoxes`). Off, the device keeps a
  // picture of its own and gives the default framebuffer all of it each frame. Off at first.
  static void SetWindowKeepsPicture(bool value);
  // Whether every frame takes in what the loader's thread was given the frame before, waiting for it if need be, so
  // that one script always gives one game (as it is until told otherwise); else only what is made by then, as in a
  // window, where frames go by the clock. A frame that draws what is being made waits for it either way.
  static void SetWaitsForLoader(bool value);
  // Has the next frame painted all over, as when whoever shows it has lost it.
  static void RepaintWhole();
  // Left, bottom, right, top in pixels: where the window's picture changed since this was last asked.
  static std::vector<glm::ivec4> TakeChangedBoxes();

  // From now on, pages share one large texture, so that a crowd costs few draw calls. It takes 40 MiB on a screen of
  // 720 lines, which a scene with few things in it does not need to spend.
  static void PoolPages();
  // Has the pool made in the background, as a scene that will pool its pages begins to load.
  static void PreparePool();

  // For a list filled for a frame yet to come and never drawn, as for a scene that is built but not shown: its pages
  // are decoded in the background, at the sizes at which the list shows them. Asked again each frame, it keeps them at
  // hand. Answers whether all are on the device as the list wants them; always true where nothing is drawn.
  static bool Foresee(DrawList& list);
  // Whether every page that is kept at hand is on the device; always true where nothing is drawn.
  static bool KeptPagesAreIn();
  // For a change of scene that keeps the last scene's assets: before the new scene is first drawn, what each page
  // needs is measured afresh; once it has been drawn, the pages that it did not draw and those that it draws small go,
  // as they would have gone with the last scene. Those in the pool stay, and those kept at hand stay at a quarter of
  // their size.
  static void MeasurePagesAnew();
  static void GiveBackUnneededPages();

  // The drawing step of a frame: pre-render notices, culling, drawing, then visibility notices. The game sees no
  // difference between a frame that drew the screen and one that did not.
  static void RenderFrame();
  // The screen as it would be drawn now, opaque, at the size of `Screen`. Raises no notices. Needs a context.
  static Bitmap Screenshot();
  // What the window was last given to show, premultiplied, at the size of `Screen`. Needs a context.
  static Bitmap ScreenBuffer();
  // Waits until the device has drawn everything; for measuring.
  static void Finish();

  // Of the last frame.
  static RenderStats Stats();
};
