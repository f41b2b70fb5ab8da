#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;

// The prize on basketball's popup: the portal's star, which showing it collects, or else the newest trophy. The last
// trophy is shown only once; after it, or with none won, the picture stays as it was.
class TrophyForPopUp : public Component {
 private:
  void OnEnable() override;
  Asset<Sprite> TakePrize() const;

  std::vector<Asset<Sprite>> trophies;
  Asset<Sprite> star;
  Ref<Image> trophy;
  DESIGNER_FIELDS(TrophyForPopUp, Component, trophies, star, trophy)
};
