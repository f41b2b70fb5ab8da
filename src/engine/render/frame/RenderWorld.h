#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

class Camera;
class Renderer;
class SortingGroup;
class SpriteMask;
struct View;

// Everything enabled that has a say in the picture, and who of it is in sight.
class RenderWorld : public Singleton<RenderWorld> {
 public:
  uint64_t NextSerial() { return ++lastSerial; }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  // These replace the contents of `found`, which is good until game code next runs.
  void Cull(const Camera& camera, const View& view, std::vector<Renderer*>& found) const;
  // Those beside the view, which may soon be in it, also if they are switched off until then.
  void FindNear(const Camera& camera, const View& view, std::vector<Renderer*>& found) const;
  void FindOverlays(std::vector<Renderer*>& found) const;

  static void MarkSeen(const std::vector<Renderer*>& found);
  // Ends the frame: those marked become the visible ones, and listeners hear of each change. Answers how many they are.
  int PublishVisibility();

  std::vector<Ref<Camera>> cameras;
  std::vector<Ref<SortingGroup>> groups;
  std::vector<Ref<SpriteMask>> masks;

 private:
  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<Renderer>> resting;  // switched off, but not their objects
  uint64_t lastSerial = 0;
};
