#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "gallery/PictureSheet.h"

struct GallerySettings {
  std::string skeleton;
  std::vector<std::string> names;  // of skins, items or animations, with * for any letters; none means all
  std::string skin;
  std::vector<std::string> addedSkins;
  std::vector<std::string> wornItems;
  std::vector<std::string> under;  // animations that loop on the tracks below the filmed one
  std::vector<std::string> over;
  float time = 0;  // of those, on a sheet of skins
  int frames = 10;
  int cellHeight = 200;
  bool marksBones = false;
  std::string output;
};

// Draws a skeleton's skins and animations onto sheets, with the game's own renderer.
class Gallery {
 public:
  explicit Gallery(GallerySettings settings);

  // Each returns the files that it wrote: what does not fit goes on further sheets.
  std::vector<std::string> DrawSkins();
  std::vector<std::string> DrawItems();
  std::vector<std::string> DrawFilms();

 private:
  std::vector<std::string> Chosen(const std::vector<std::string>& all) const;
  std::vector<std::string> DrawLooks(const std::vector<std::string>& all,
                                     const std::function<void(const std::string&)>& putOn);
  void ChooseDefaultSkin();
  void Dress(const std::string& skin);
  void StartTracks(const std::string& filmed);
  void Run(float seconds);
  void Film(const std::string& animation, const std::function<void(int frame)>& onFrame);
  void Widen(Bounds& bounds) const;
  Vec2i CellFor(const Bounds& bounds) const;
  void Shoot(PictureSheet& sheet, const Bounds& bounds, Vec2i corner, Vec2i size);
  std::string FileName(size_t sheet) const;

  GallerySettings settings;
  Asset<SkeletonData> data;
  Ref<SkeletonAnimation> model;
  Ref<Camera> camera;
};
