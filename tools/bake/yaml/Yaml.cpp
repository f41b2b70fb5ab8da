/*
 * Turns YAML text into a tree of Nodes, each marked with its file and line so that later faults
 * can point to it. ParseYaml loads the text and Convert walks it, calling itself for list items
 * and, through ConvertMap, for the values of maps.
 */
#include "bake/yaml/Yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "bake/Baker.h"

namespace {

Node Convert(const YAML::Node& yaml, const std::string& file, int line);

Node ConvertMap(const YAML::Node& yaml, const std::string& file) {
  Node map = Node::Map();
  Node shared = Node::Map();
  for (const auto& entry : yaml) {
    const std::string key = entry.first.Scalar();
    // The value gets its key's line, where the two faults below are then reported.
    Node value = Convert(entry.second, file, entry.first.Mark().line + 1);
    if (!entry.first.IsScalar()) value.Fail("a key must be a single value");
    if (map.Find(key)) value.Fail(fmt::format("'{}' is given twice", key));
    // "<<" is never set in the map itself, so the check for repeated keys does not count it.
    if (key == "<<") {
      shared.Merge(value);
    } else {
      map.Set(key, std::move(value));
    }
  }
  if (shared.Entries().empty()) return map;
  // The map's own keys are merged last, wherever "<<" stands among them.
  shared.Merge(map);
  return shared;
}

Node Convert(const YAML::Node& yaml, const std::string& file, int line) {
  Node node;
  if (yaml.IsScalar()) {
    node = Node(yaml.Scalar());
  } else if (yaml.IsMap()) {
    node = ConvertMap(yaml, file);
  } else if (yaml.IsSequence()) {
    node = Node::List();
    for (const YAML::Node& item : yaml) node.Add(Convert(item, file, item.Mark().line + 1));
  }
  node.SetPlace(file, line);
  return node;
}

Node BakeYaml(BakeJob& job) {
  Node document = ParseYaml(job.ReadSource(), job.Source());
  if (!document.IsMap()) job.Fail(1, "expected keys and values");
  return document;
}

}  // namespace

BAKER(".yaml", BakeYaml)

Node ParseYaml(const std::string& text, const std::string& file) {
  try {
    const YAML::Node yaml = YAML::Load(text);
    return Convert(yaml, file, yaml.Mark().line + 1);
  } catch (const YAML::Exception& failure) {
    // The parser counts lines from 0.
    throw BadContent(fmt::format("{}:{}", file, failure.mark.line + 1), failure.msg);
  }
}
