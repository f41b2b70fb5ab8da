#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "engine/base/routines/Owner.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Template;
class Text;
class TrailRenderer;

// A reward shown big in front of turning rays, with its message as a picture. It stays a while or until tapped, then
// shrinks away, or flies to a target (the home button) where it bursts. Set the message and the picture, and the
// target if it should fly, before every Show.
class InfoPopupController : public Component, public PointerClickHandler {
 public:
  void SetImage(const Asset<Sprite>& sprite, float scale, float heightOffset = 0);
  void SetMessageImage(const Asset<Sprite>& sprite, float scale);
  void SetMessage(const std::string& text);
  // The zero point means no flight. It goes back to that after every hide.
  void SetIconFlyOutTarget(Vec3 target) { flyOutTarget = target; }
  Vec3 FlyOutTarget() const { return flyOutTarget; }

  void Show();
  void Hide();
  bool IsShowing() const;
  // Only once it has scaled in.
  void OnPointerClick(const PointerEvent&) override;

  // After every hide.
  Event<> OnClose;
  // Just before OnClose, after a flight.
  Event<> OnHomeButtonReach;

 private:
  Routine ShowAndClose();
  void OnHidden();
  RectTransform& Place(const Ref<Image>& image) const;

  Ref<RectTransform> rect;
  OptionalRef<Text> message;
  Ref<Image> image;
  OptionalRef<Image> fader;
  Ref<Image> rays;
  float showTime = 2.5f;
  float fadeTime = 0.3f;
  float raysSizeOffset = 300;
  float textSpacingAboveImage = 40;
  std::vector<Ref<Image>> stars;
  Ref<Image> messageImage;
  Ref<GameObject> messageImageContainer;
  OptionalRef<ParticleSystem> showParticles;
  OptionalRef<TrailRenderer> iconTrail;
  OptionalAsset<Template> fxPrefab;
  Vec2 initialImagePos{0, -35};

  RoutineHandle show;
  Vec3 flyOutTarget{0};
  SHOWN_STATE(IsShowing(), show.IsRunning(), flyOutTarget)
  DESIGNER_FIELDS(InfoPopupController, Component, rect, message, image, fader, rays, showTime, fadeTime, raysSizeOffset,
                  textSpacingAboveImage, stars, messageImage, messageImageContainer, showParticles, iconTrail, fxPrefab,
                  initialImagePos)
};
