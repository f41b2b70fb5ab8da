#include "bake/Baker.h"
#include "bake/yaml/Yaml.h"

namespace {

// A `.font` file names a font on this machine. It is copied, so that the game runs where it is not installed.
Node BakeFont(BakeJob& job) {
  const Node description = ParseYaml(job.ReadSource(), job.Source());
  const Node& source = description.At("source");
  const std::string file = job.AssetPath() + ".ttf";
  source.Blame([&] { job.Write(file, job.Read(source.Text())); });
  Node document = Node::Map();
  document.Set("type", "Font");
  document.Set("file", file);
  return document;
}

}  // namespace

BAKER(".font", BakeFont)
