/*
 * Poses one skeleton model again and again and photographs it into the cells of picture sheets.
 * DrawSkins and DrawItems show one pose per look through DrawLooks, while DrawFilms gives each
 * animation a row of frames. Both ways pose everything twice: first to measure bounds, from which
 * the cell size follows, then to draw. The one model and camera are shared, so each picture must
 * be shot before the next pose is set up. A pose is made by Dress, then StartTracks, then Run.
 */
#include "gallery/Gallery.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <filesystem>

#include "gallery/Wardrobe.h"

namespace {

constexpr Vec2i LARGEST_SHEET{2000, 1600};
constexpr float STEP = 1 / 60.f;
constexpr float MARGIN = 1.06f;
constexpr float CAMERA_DISTANCE = 10;
constexpr float NARROWEST_CELL = 0.6f;  // of its height
constexpr float WIDEST_CELL = 2;

// Columns and rows that fit on a sheet: cells 200 wide give 2000 / 200 = 10 columns. It is at
// least 1 each way, so an oversized cell makes the sheet larger instead of dividing the looks by
// zero.
Vec2i Fitting(Vec2i cell) { return glm::max(LARGEST_SHEET / (cell + Vec2i(0, PictureSheet::CAPTION_HEIGHT)), 1); }

}  // namespace

Gallery::Gallery(GallerySettings given) : settings(std::move(given)) {
  data = Resources::Load<SkeletonData>(settings.skeleton);
  if (!data) throw std::invalid_argument("there is no skeleton " + settings.skeleton);
  model = GameObject::Create("Model")->AddComponent<SkeletonAnimation>();
  model->SetData(data);
  camera = GameObject::Create("Camera")->AddComponent<Camera>();
  // The same colour as the sheet, so that the pasted cells show no edges.
  camera->SetBackground(PictureSheet::PAPER);
}

std::vector<std::string> Gallery::DrawSkins() {
  std::vector<std::string> all;
  for (const SharedSkin& skin : data->Skins()) {
    // The default skin is left out unless it is the only one there is.
    if (skin.get() != &data->DefaultSkin() || data->Skins().size() == 1) all.push_back(skin->Name());
  }
  return DrawLooks(all, [&](const std::string& skin) { Dress(skin); });
}

std::vector<std::string> Gallery::DrawItems() {
  ChooseDefaultSkin();
  return DrawLooks(Wardrobe::AllItems(), [&](const std::string& item) {
    // Dressing afresh takes off the item before. It also makes the model wear a newly built skin,
    // so that the item is not put onto one of the skeleton's own.
    Dress("");
    Wardrobe::PutOn(*model->GetSkeleton().GetSkin(), item);
  });
}

std::vector<std::string> Gallery::DrawLooks(const std::vector<std::string>& all,
                                            const std::function<void(const std::string&)>& putOn) {
  const std::vector<std::string> looks = Chosen(all);
  const auto pose = [&](const std::string& look) {
    putOn(look);
    StartTracks("");
    Run(settings.time);
  };

  // All looks share these bounds, and so one scale and one ground height, which makes them
  // comparable across cells and sheets.
  Bounds bounds;
  for (const std::string& look : looks) {
    pose(look);
    Widen(bounds);
  }
  const Vec2i cell = CellFor(bounds), fitting = Fitting(cell), pitch = cell + Vec2i(0, PictureSheet::CAPTION_HEIGHT);

  std::vector<std::string> files;
  for (size_t first = 0; first < looks.size(); first += fitting.x * fitting.y) {
    const int count = std::min<int>(fitting.x * fitting.y, looks.size() - first);
    // The last sheet shrinks to what is left. With 10 columns and 2 rows, 23 looks give a full
    // sheet of 20, then one 3 cells wide and (3 - 1) / 10 + 1 = 1 row high.
    PictureSheet sheet(pitch.x * std::min(count, fitting.x), pitch.y * ((count - 1) / fitting.x + 1));
    for (int i = 0; i < count; i++) {
      const Vec2i corner = Vec2i(i % fitting.x, i / fitting.x) * pitch;
      pose(looks[first + i]);
      Shoot(sheet, bounds, corner, cell);
      // Shows only what follows the last '#'. Without one, rfind gives npos, which plus 1 wraps to
      // 0 and keeps the whole name.
      sheet.Caption(looks[first + i].substr(looks[first + i].rfind('#') + 1), corner + Vec2i(0, cell.y));
    }
    sheet.Save(files.emplace_back(FileName(files.size())));
  }
  return files;
}

std::vector<std::string> Gallery::DrawFilms() {
  const std::vector<std::string> animations = Chosen(data->AnimationNames());
  ChooseDefaultSkin();

  // Unlike looks, each animation is framed by its own bounds, so a row has one scale throughout
  // but rows may differ. Only the cell size is common to all.
  std::vector<Bounds> bounds(animations.size());
  Vec2i cell(0, settings.cellHeight);
  for (size_t i = 0; i < animations.size(); i++) {
    Film(animations[i], [&](int) { Widen(bounds[i]); });
    cell.x = std::max(cell.x, CellFor(bounds[i]).x);
  }
  // Narrows the cells so that a row fits the sheet, but not below their height. At 200 high, 5
  // frames may be 400 wide each; 20 frames stay at 200 rather than 100, and the sheet grows to
  // 4000.
  cell.x = std::min(cell.x, std::max(cell.y, LARGEST_SHEET.x / settings.frames));
  const int rowHeight = cell.y + PictureSheet::CAPTION_HEIGHT;

  std::vector<std::string> files;
  for (size_t first = 0; first < animations.size(); first += Fitting(cell).y) {
    const int rows = std::min<int>(Fitting(cell).y, animations.size() - first);
    PictureSheet sheet(cell.x * settings.frames, rowHeight * rows);
    for (int row = 0; row < rows; row++) {
      const std::string& name = animations[first + row];
      sheet.Caption(fmt::format("{}   {:.2f} s", name, data->Animation(name).duration), {0, row * rowHeight});
      Film(name, [&](int frame) {
        Shoot(sheet, bounds[first + row], {frame * cell.x, row * rowHeight + PictureSheet::CAPTION_HEIGHT}, cell);
      });
    }
    sheet.Save(files.emplace_back(FileName(files.size())));
  }
  return files;
}

std::vector<std::string> Gallery::Chosen(const std::vector<std::string>& all) const {
  std::vector<std::string> chosen;
  // Results come in the order of the patterns, and a name that matches two of them is listed
  // twice. A pattern that matches nothing is an error, even the "*" that stands for an empty list.
  for (const std::string& pattern : settings.names.empty() ? std::vector<std::string>{"*"} : settings.names) {
    const size_t before = chosen.size();
    for (const std::string& name : all) {
      if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) chosen.push_back(name);
    }
    if (chosen.size() == before) throw std::invalid_argument("the skeleton has nothing called " + pattern);
  }
  return chosen;
}

void Gallery::ChooseDefaultSkin() {
  // Takes the first skin that has on-demand pages, unless the settings name one. It is stored in
  // the settings because Dress reads it from there.
  const auto kind = std::ranges::find_if(data->Skins(), [](auto& skin) { return !skin->OnDemandPages().empty(); });
  if (settings.skin.empty() && kind != data->Skins().end()) settings.skin = (*kind)->Name();
}

// On a sheet of skins, each is worn over the chosen skin, as a hat is.
void Gallery::Dress(const std::string& skin) {
  std::vector<std::string> names{settings.skin, skin};
  names.insert(names.end(), settings.addedSkins.begin(), settings.addedSkins.end());
  // No skin chosen, or none asked for by the caller, appears here as an empty name.
  std::erase(names, "");
  const SharedSkin worn = Skin::Create("gallery");
  for (const std::string& name : names) {
    const SharedSkin part = data->FindSkin(name);
    if (!part) throw std::invalid_argument("the skeleton has no skin " + name);
    worn->AddSkin(*part);
  }
  for (const std::string& item : settings.wornItems) Wardrobe::PutOn(*worn, item);
  // The model starts anew before it gets the skin, which is why the callers start the tracks only
  // after dressing.
  model->Initialize(true);
  model->GetSkeleton().SetSkin(worn);
}

// Numbers the tracks from the bottom up: with two animations under and one over, the filmed one
// plays on track 2 and the other on 3. With nothing filmed no track is left empty, and the one
// over moves down to 2.
void Gallery::StartTracks(const std::string& filmed) {
  int track = 0;
  for (const std::string& name : settings.under) model->Play(name, true, track++);
  if (!filmed.empty()) model->Play(filmed, false, track++);
  for (const std::string& name : settings.over) model->Play(name, true, track++);
  // Film measures or shoots its first frame without calling Run, so the starting pose has to be
  // applied here.
  model->Advance(0);
}

void Gallery::Run(float seconds) {
  // Rounds up, so that equal steps of at most STEP end exactly on time: 0.04 s becomes 3 steps of
  // 0.0133 s. For 0 s the loop, and with it the division, is skipped.
  const int steps = Math::CeilToInt(seconds / STEP);
  for (int step = 0; step < steps; step++) model->Advance(seconds / steps);
}

void Gallery::Film(const std::string& animation, const std::function<void(int)>& onFrame) {
  Dress("");
  StartTracks(animation);
  for (int frame = 0; frame < settings.frames; frame++) {
    // The first frame shows the start and the last the end, so 10 frames of a 0.9 s animation lie
    // 0.1 s apart. A single frame never gets to this division.
    if (frame > 0) Run(data->Animation(animation).duration / (settings.frames - 1));
    onFrame(frame);
  }
}

void Gallery::Widen(Bounds& bounds) const {
  const Bounds now = model->WorldBounds();
  bounds.Encapsulate(now.min);
  bounds.Encapsulate(now.max);
}

Vec2i Gallery::CellFor(const Bounds& bounds) const {
  // Bounds without height count as square. Bounds three times as wide as high are held to 2,
  // giving a cell of 400 by 200.
  const float aspect = bounds.Size().y > 0 ? bounds.Size().x / bounds.Size().y : 1;
  return {Math::Clamp(aspect, NARROWEST_CELL, WIDEST_CELL) * settings.cellHeight, settings.cellHeight};
}

void Gallery::Shoot(PictureSheet& sheet, const Bounds& bounds, Vec2i corner, Vec2i size) {
  const Asset<RenderTexture> target = RenderTexture::Create(size.x, size.y);
  camera->SetTarget(target);
  camera->Object().SetPosition({Vec2(bounds.Center()), -CAMERA_DISTANCE});
  // Half the height of the view, large enough for both directions. Extents of 3 by 1 in a cell of
  // 400 by 200 need max(1, 3 * 200 / 400) = 1.5, or 1.59 with the margin. The 0.1 keeps the view
  // from shrinking to nothing.
  camera->SetOrthographicSize(MARGIN * std::max({bounds.Extents().y, bounds.Extents().x * size.y / size.x, 0.1f}));
  camera->RenderNow();
  sheet.Paste(target->Pixels(), corner);

  const auto onSheet = [&](Vec3 world) {
    const Vec2 viewport = camera->WorldToViewport(world);
    // The viewport's y runs upwards from 0 to 1, the sheet's downwards in pixels.
    return Vec2(corner) + Vec2(viewport.x, 1 - viewport.y) * Vec2(size);
  };
  const float ground = onSheet({0, 0, 0}).y;
  sheet.Rule({corner.x, ground}, {corner.x + size.x, ground});
  if (!settings.marksBones) return;
  for (const BoneData& bone : data->GetRig().bones) sheet.Dot(onSheet(model->BonePosition(bone.name)));
}

std::string Gallery::FileName(size_t sheet) const {
  // For "out.png" the first sheet keeps that name and the second, number 1 here, becomes
  // "out-2.png".
  if (sheet == 0) return settings.output;
  return fmt::format("{}-{}.png", std::filesystem::path(settings.output).replace_extension().string(), sheet + 1);
}
