#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"

class Button;
class Camera;
class Image;
class Sprite;
class Template;

// A collectable that fills the screen until it is tapped, for a colouring picture that hides one.
class CollectableButton : public Component {
 public:
  static constexpr float SCALE_ANIM_DURATION = 0.4f;
  static constexpr float FADE_ANIM_DURATION = 0.5f;

  void SetData(CollectableTypes newType, const Asset<Sprite>& sprite);
  void SetActive(bool isActive) { Object().SetActive(isActive); }

  // Once for each showing.
  Event<CollectableTypes> OnClick;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnButtonClick();
  void CancelTweens() const;

  Ref<Button> collectableButton;
  Ref<Image> glow;
  Ref<Image> sunEffect;
  Asset<Template> clickFxTemplate;
  Ref<Camera> mainCamera;
  Ref<Image> fade;

  CollectableTypes type = CollectableTypes::PortalStar;
  DESIGNER_FIELDS(CollectableButton, Component, collectableButton, glow, sunEffect, clickFxTemplate, mainCamera, fade)
};
