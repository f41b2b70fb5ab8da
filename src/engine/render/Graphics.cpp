/*
 * Hands calls on to the single Painter and keeps no state of its own, so whatever is set here
 * lives in the painter and holds for the whole program. Only the device's name comes from
 * elsewhere, straight from GlDevice.
 */
#include "engine/render/Graphics.h"

#include "engine/render/frame/Painter.h"
#include "engine/render/gl/GlDevice.h"

// The callback is moved along, so what it has captured is not copied again on the way.
void Graphics::AttachContext(std::function<void()> makeCurrent) { Painter::Instance().Attach(std::move(makeCurrent)); }
void Graphics::DetachContext() { Painter::Instance().Detach(); }
std::string Graphics::DeviceName() { return GlDevice::Name(); }
bool Graphics::DrawsScreen() { return Painter::Instance().DrawsScreen(); }
void Graphics::SetDrawsScreen(bool value) { Painter::Instance().SetDrawsScreen(value); }
void Graphics::SetWindowKeepsPicture(bool value) { Painter::Instance().SetWindowKeepsPicture(value); }
void Graphics::SetWaitsForLoader(bool value) { Painter::Instance().SetWaitsForLoader(value); }
void Graphics::RepaintWhole() { Painter::Instance().RepaintWhole(); }
std::vector<glm::ivec4> Graphics::TakeChangedBoxes() { return Painter::Instance().TakeChangedBoxes(); }
void Graphics::RenderFrame() { Painter::Instance().RenderFrame(); }
Bitmap Graphics::Screenshot() { return Painter::Instance().Screenshot(); }
// Reads the screen back through ReadScreen, where Screenshot has the painter make a picture of its
// own, so the two may differ.
Bitmap Graphics::ScreenBuffer() { return Painter::Instance().ReadScreen(); }
void Graphics::Finish() { Painter::Instance().Finish(); }
RenderStats Graphics::Stats() { return Painter::Instance().Stats(); }
void Graphics::PoolPages() { Painter::Instance().PoolPages(); }
void Graphics::PreparePool() { Painter::Instance().PreparePool(); }
bool Graphics::Foresee(DrawList& list) { return Painter::Instance().Foresee(list); }
bool Graphics::KeptPagesAreIn() { return Painter::Instance().KeptPagesAreIn(); }
void Graphics::MeasurePagesAnew() { Painter::Instance().MeasurePagesAnew(); }
void Graphics::GiveBackUnneededPages() { Painter::Instance().GiveBackUnneededPages(); }
