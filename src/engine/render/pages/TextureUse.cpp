#include "engine/render/pages/TextureUse.h"

#include <algorithm>

namespace {

// An edge that is shorter on screen shows no detail, and its rounding errors would count for much.
constexpr float LEAST_SQUARED_PIXELS = 0.25f;
// Of the page's own texels. The pictures on a shared page keep further than this from its edges.
constexpr float RIM = 1.5f;

}  // namespace

// Like sampling itself, this goes by the direction in which a triangle is shrunk most. Two edges of every other
// triangle will do, since nearly all are halves of quads.
TextureUse TextureUse::Of(const DrawList& list, const DrawList::Batch& batch, Vec2 textureSize, bool densities) {
  const View& view = list.GetView();
  const bool isFlat = IsOrthographic(view);
  const glm::mat3x2 flat(view.worldToClip);
  const auto squaredAlong = [&](const Vertex& from, const Vertex& to) {
    const Vec2 pixels = isFlat ? flat * (to.position - from.position) * view.pixelSize / 2.f
                               : view.WorldToPixel(to.position) - view.WorldToPixel(from.position);
    const Vec2 texels = (to.uv - from.uv) * textureSize;
    const float squaredPixels = glm::dot(pixels, pixels);
    return squaredPixels < LEAST_SQUARED_PIXELS ? 0 : glm::dot(texels, texels) / squaredPixels;
  };

  float least = Math::INFINITE, most = 0;
  Vec2 lowUv(1), highUv(0);
  Vec2 lowPixel(Math::INFINITE), highPixel(-Math::INFINITE);
  const bool cut = batch.state.scissor && isFlat;
  const std::span<const uint32_t> corners = list.Indices().subspan(batch.firstIndex, batch.indexCount);
  for (size_t i = 0; i + 2 < corners.size(); i += 6) {
    const Vertex& first = list.Vertices()[corners[i]];
    const Vertex& middle = list.Vertices()[corners[i + 1]];
    const Vertex& last = list.Vertices()[corners[i + 2]];
    if (densities) {
      const float along = squaredAlong(middle, first), across = squaredAlong(middle, last);
      if (along > 0 && across > 0) least = std::min(least, std::max(along, across));
      most = std::max({most, along, across});
    }
    lowUv = glm::min(lowUv, glm::min(first.uv, last.uv));
    highUv = glm::max(highUv, glm::max(first.uv, last.uv));
    if (!cut) continue;
    for (const Vertex* corner : {&first, &last}) {
      const Vec2 pixel = view.WorldToPixel(corner->position);
      lowPixel = glm::min(lowPixel, pixel);
      highPixel = glm::max(highPixel, pixel);
    }
  }
  const Vec2 margin = glm::min(lowUv, 1.f - highUv) * textureSize;
  const auto outside = [&](const DrawList::PixelBox& box) {
    return highPixel.x <= box.x || lowPixel.x >= box.z || highPixel.y <= box.y || lowPixel.y >= box.w;
  };
  return {std::sqrt(least), std::sqrt(most), std::min(margin.x, margin.y) < RIM, cut && outside(*batch.state.scissor)};
}

const Texture* PlainTextureOf(const DrawList::State& state) {
  const Material* material = state.surface.material;
  if (material && material->shader) return nullptr;
  const Asset<Texture>* found = state.overrides ? state.overrides->FindTexture(MAIN_TEXTURE_PROPERTY) : nullptr;
  if (!found && state.surface.texture) return state.surface.texture;
  if (!found && material) found = material->FindTexture(MAIN_TEXTURE_PROPERTY);
  return found ? found->Get() : nullptr;
}

bool IsOrthographic(const View& view) {
  return view.worldToClip[0].w == 0 && view.worldToClip[1].w == 0 && view.worldToClip[2].w == 0;
}
