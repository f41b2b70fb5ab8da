/*
 * Turns a command line into picture files and prints the path of each one. The first word picks
 * the kind of picture, ReadSettings gathers the rest into a GallerySettings, and Draw sets up an
 * offscreen engine and hands the settings to a Gallery. Errors travel as exceptions up to main,
 * which prints them and turns them into the exit code.
 */
#include <fmt/core.h>

#include "engine/app/Arguments.h"
#include "engine/app/Engine.h"
#include "engine/app/Installation.h"
#include "engine/assets/Content.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Graphics.h"
#include "gallery/Gallery.h"

namespace {

constexpr const char* USAGE = R"(usage: gallery skins|items|film SKELETON [OPTION...] [NAME...]
  skins            one picture for each named skin
  items            one picture for each piece of clothing or make-up, named by its path
  film             one strip for each named animation; * stands for any letters, and no name means all
  --skin NAME      the skin to wear            --add NAME     a skin to wear over it (repeatable)
  --wear PATH      a piece of clothing or make-up to wear (repeatable)
  --under NAME     loops on a lower track      --over NAME    loops on a higher track (both repeatable)
  --play NAME      the same as --under         --time S       how far into those a sheet of skins is
  --frames N       pictures in a strip (10)    --cell N       a picture's height (200)
  --bones          marks the bones             --out FILE     default: skins.png, items.png or film.png beside this program
)";

// Takes the next argument as a number and refuses one below `least`: `--cell 10` fails with "10 is
// less than 16", while 16 itself passes.
int Count(Arguments& arguments, int least) {
  const int count = Node(std::string(arguments.Value())).Int();
  if (count < least) throw std::invalid_argument(fmt::format("{} is less than {}", count, least));
  return count;
}

GallerySettings ReadSettings(Arguments& arguments) {
  // The skeleton comes first, before the options.
  GallerySettings settings{.skeleton = std::string(arguments.Operand())};
  while (!arguments.AtEnd()) {
    if (arguments.Take("--skin")) {
      // A later --skin replaces an earlier one, whereas --add, --wear, --under and --over append
      // and so keep the order in which they were given.
      settings.skin = arguments.Value();
    } else if (arguments.Take("--add")) {
      settings.addedSkins.emplace_back(arguments.Value());
    } else if (arguments.Take("--wear")) {
      settings.wornItems.emplace_back(arguments.Value());
    } else if (arguments.Take("--under") || arguments.Take("--play")) {
      settings.under.emplace_back(arguments.Value());
    } else if (arguments.Take("--over")) {
      settings.over.emplace_back(arguments.Value());
    } else if (arguments.Take("--time")) {
      settings.time = Node(std::string(arguments.Value())).Float();
    } else if (arguments.Take("--frames")) {
      settings.frames = Count(arguments, 1);
    } else if (arguments.Take("--cell")) {
      settings.cellHeight = Count(arguments, 16);
    } else if (arguments.Take("--bones")) {
      settings.marksBones = true;
    } else if (arguments.Take("--out")) {
      settings.output = arguments.Value();
    } else {
      // Words that no option claims become names, so names and options may be mixed.
      settings.names.emplace_back(arguments.Operand());
    }
  }
  return settings;
}

void Draw(const std::string& what, GallerySettings settings) {
  // These locals go in reverse order at the end: the gallery first, then the engine, and the
  // window last. Keep the window declared above the engine.
  const Window window({.size = {64, 64}, .offscreen = true});
  const Engine engine;
  Content::Instance().Mount(Installation::ContentFolder());
  Graphics::AttachContext();
  // Must come before the settings are moved into the gallery. For "film" the default is film.png
  // in the program's folder.
  if (settings.output.empty()) settings.output = Installation::ProgramFolder() / (what + ".png");
  Gallery gallery(std::move(settings));
  const auto files = what == "film" ? gallery.DrawFilms() : what == "items" ? gallery.DrawItems() : gallery.DrawSkins();
  for (const std::string& file : files) fmt::print("{}\n", file);
}

}  // namespace

int main(int count, char** values) {
  // Fewer than two words after the program's name leave this empty, which leads to the usage text
  // and exit code 2. `gallery skins` alone therefore prints the usage, since the skeleton is
  // missing.
  const std::string what = count > 2 ? values[1] : "";
  if (what != "skins" && what != "items" && what != "film") {
    fmt::print(stderr, "{}", USAGE);
    return 2;
  }
  try {
    Arguments arguments({values + 2, values + count});
    // ReadSettings finishes before Draw's body starts, so a bad option is reported before a window
    // or an engine is made.
    Draw(what, ReadSettings(arguments));
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
