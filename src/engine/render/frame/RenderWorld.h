#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/base/maths/Math.h"
#include "engine/scene/Layer.h"

class Camera;
class Frustum;
class GameObject;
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
  // For a renderer that is destroyed while still listed, which only a failed OnDisable leaves so: no one is told.
  void Forget(const Renderer& renderer);

  // A renderer whose box follows its pose tells this when something else that its box depends on has changed.
  void BoxChanged(const Renderer& renderer);
  void DrawnByParentChanged(const Renderer& renderer, bool value);
  bool IsVisible(const Renderer& renderer) const;

  // Whether what Cull and FindOverlays find counts as seen in this frame: for the frame's own passes, not for a
  // picture taken on the side.
  enum class Sighting { Counted, Uncounted };
  // These replace the contents of `found`, which is good until game code next runs.
  void Cull(const Camera& camera, const View& view, std::vector<Renderer*>& found, Sighting sighting);
  void FindOverlays(std::vector<Renderer*>& found, Sighting sighting);
  // Those beside the view, which may soon be in it, also if they are switched off until then.
  void FindNear(const Camera& camera, const View& view, std::vector<Renderer*>& found);

  // Ends the frame: those seen become the visible ones, and listeners hear of each change. Answers how many they are.
  int PublishVisibility();

  // The enabled sorting groups, in the order they were switched on.
  const std::vector<Ref<SortingGroup>>& Groups() const { return groups; }
  void AddGroup(SortingGroup& group);
  void RemoveGroup(SortingGroup& group);
  // Counts the changes to Groups(), so that what is found from it can be kept until the next.
  uint64_t GroupChanges() const { return groupChanges; }

  std::vector<Ref<Camera>> cameras;
  std::vector<Ref<SpriteMask>> masks;

 private:
  // What culling reads of one enabled renderer, side by side with the others', so that a frame's culling walks this
  // array and reads a renderer itself only when it is in sight, when its box must be found again, or when it chooses
  // its cameras. An entry is the world's while its renderer is enabled, and the renderer takes it out as it is switched
  // off (or, failing that, destroyed), so the pointers in it never outlive what they point to.
  struct Sight {
    Bounds box;  // for a renderer whose box follows its pose: as of `poseVersion`, while `boxKnown`
    uint32_t poseVersion;
    uint8_t layer;      // the index of the object's, as of `layerChanges`
    bool keepsBox : 1;  // for a renderer with a PosedRect
    bool boxKnown : 1;  // false until the box is found, and again after the renderer has said BoxChanged
    bool ownSight : 1;  // Renderer::ChoosesItsCameras: it is asked, and `layer` and `overlay` are not looked at
    bool overlay : 1;   // Renderer::IsOverlay, as it was switched on
    const GameObject* object;
  };
  // What ending the frame reads of each sight, in a list of its own beside the sights, so that it reads a byte of each.
  struct Marks {
    bool drawnByParent : 1;  // as the renderer's
    bool seen : 1;           // so far in this frame
    bool visible : 1;        // in the last frame
  };

  static bool MayOverlay(const Sight& sight) { return sight.ownSight || sight.overlay; }
  // Its index, if it has a sight.
  std::optional<size_t> IndexOf(const Renderer& renderer) const;
  Sight* SightOf(const Renderer& renderer);
  void Drop(size_t index);
  void FollowLayers();
  // These are for the renderer at an index. Whether the camera, which shows these layers, shows it at all.
  bool IsShownTo(size_t index, const Camera& camera, LayerMask layers) const;
  bool IsInSight(size_t index, const Frustum& frustum);
  // Its box, kept while it stays the same for one whose box follows its pose. None if finding it failed.
  std::optional<Bounds> BoxOf(size_t index);

  // Whose each sight is, and its PosedRect if it keeps its box: apart, since most sights are gone over without them.
  struct Seer {
    Renderer* renderer;
    Rect posed;
  };

  std::vector<Sight> sights;
  std::vector<Marks> marks;
  std::vector<Seer> seers;
  // The indices of the sights that are overlays or choose their cameras, in no order: the only ones that FindOverlays
  // may find. Kept as sights come and go.
  std::vector<uint32_t> mayOverlay;
  std::vector<Ref<Renderer>> resting;  // switched off, but not their objects
  std::vector<Ref<SortingGroup>> groups;
  uint64_t groupChanges = 0;
  uint64_t layerChanges = 0;
  uint64_t lastSerial = 0;
};
