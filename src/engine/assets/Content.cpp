/*
 * Keeps one table of all assets, filled from the indexes of baked folders and from documents added
 * by hand. Both go through AddSummary, which files each asset under a normalised path, so that
 * lookups ignore case and the kind of separator. An entry says only where its document is;
 * Document unpacks a baked file on first use and keeps it until ForgetDocuments. Resolve turns a
 * path from outside into a key of the table.
 */
#include "engine/assets/Content.h"

#include <fstream>

#include "engine/base/Strings.h"

namespace {

constexpr const char* NAMES_TYPE = "ResourceNames";

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) throw BadContent("cannot read " + file.string());
  std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
  stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// `Art\Toys#Ball/` becomes `art/toys/ball`. Only one slash at the end is dropped.
std::string Normalised(std::string_view path) {
  std::string normal = Strings::ToLower(path);
  for (char& letter : normal) {
    if (letter == '#' || letter == '\\') letter = '/';
  }
  if (normal.ends_with('/')) normal.pop_back();
  return normal;
}

std::string TypeIn(const Node& document, const std::string& fallback) {
  const Node* type = document.IsMap() ? document.Find("type") : nullptr;
  return type ? type->Text() : fallback;
}

}  // namespace

Node Content::Summarise(const std::string& path, const Node& document) {
  Node summary = Node::Map().SetPlace(document);
  const std::string type = TypeIn(document, "Template");
  summary.Set("path", path);
  summary.Set("type", type);
  // An entry under `each` that names no type takes that of the whole file.
  if (const Node* each = document.Find("each")) {
    Node& types = summary.Set("each", Node::Map());
    for (const Node& entry : each->Entries()) types.Set(entry.Key(), TypeIn(entry, type));
  } else if (type == "SceneTemplate" && !document.Find("abstract")) {
    summary.Set("name", document.At("name"));
    if (const Node* index = document.Find("index")) summary.Set("index", *index);
  } else if (type == NAMES_TYPE) {
    summary.Set("names", document.At("names"));
  }
  return summary;
}

// The game starts by this, so it does no more than it must for each of thousands of entries.
void Content::Mount(const std::filesystem::path& folder) {
  // Unpacked before any member changes, so a missing index leaves the content as it was.
  const Node index = Node::Unpack(ReadWhole(folder / INDEX_FILE));
  // Put in front so that DataFile looks in the latest folder first, just as later entries replace
  // earlier ones.
  folders.insert(folders.begin(), folder);
  const std::string prefix = folder.native() + "/";
  documents.reserve(documents.size() + index.Items().size());
  for (const Node& summary : index.Items()) {
    documents.push_back({prefix + summary.At("document").Text(), {}});
    AddSummary(summary, documents.size() - 1);
  }
}

void Content::AddDocument(const std::string& path, Node document) {
  // The summary has to be taken before the document is moved away.
  AddSummary(Summarise(path, document), UNBAKED);
  unbaked[path] = std::move(document);
}

void Content::AddSummary(const Node& summary, size_t document) {
  const std::string& path = summary.At("path").Text();
  // Such a file has no entry of its own, only one for each key: `toys` with the key `Ball` gives
  // the path `toys#Ball`, filed under `toys/ball`.
  if (const Node* each = summary.Find("each")) {
    for (const Node& one : each->Entries()) {
      std::string full = path + "#" + one.Key();
      std::string key = Normalised(full);
      entries.insert_or_assign(std::move(key), Entry{std::move(full), one.Text(), one.Key(), {}, document});
    }
    return;
  }
  // Only a scene's summary says more than its path and type.
  Node kept = summary.Find("name") ? summary : Node();
  entries.insert_or_assign(Normalised(path), Entry{path, summary.At("type").Text(), "", std::move(kept), document});
  if (const Node* names = summary.Find("names")) {
    for (const Node& name : names->Entries()) aliases[Normalised(name.Key())] = Normalised(name.Text());
  }
}

// The longest alias wins, whether it names the asset or a folder above it.
std::string Content::Resolve(std::string_view path) const {
  const std::string normal = Normalised(path);
  // An asset that really has this path is preferred to an alias.
  if (aliases.empty() || entries.contains(normal)) return normal;
  // Cuts one piece off the end at a time. With an alias from `toys` to `art/toys`, `toys/ball/red`
  // is tried whole, then as `toys/ball`, then as `toys`, and gives `art/toys/ball/red`. The result
  // is not looked up again, so an alias of an alias is not followed.
  for (size_t end = normal.size(); end != std::string::npos && end > 0; end = normal.rfind('/', end - 1)) {
    const auto alias = aliases.find(normal.substr(0, end));
    if (alias != aliases.end()) return alias->second + normal.substr(end);
  }
  return normal;
}

std::vector<std::string> Content::List(std::string_view folder) const {
  std::vector<std::string> paths;
  Walk(folder, [&](const std::string& path, const Entry&) { paths.push_back(path); });
  return paths;
}

void Content::Walk(std::string_view folder, const std::function<void(const std::string&, const Entry&)>& visit) const {
  // The slash keeps `toysold/car` out of a walk through `toys`. An empty prefix matches every
  // entry.
  const std::string prefix = folder.empty() ? "" : Resolve(folder) + "/";
  // The map is sorted, so keys with one prefix stand together and the walk can end at the first
  // that lacks it.
  for (auto at = entries.lower_bound(prefix); at != entries.end() && at->first.starts_with(prefix); ++at) {
    visit(at->first, at->second);
  }
}

Node Content::Document(const Entry& entry) {
  const Node* whole = nullptr;
  if (entry.document == UNBAKED) {
    // Unbaked documents are filed by the path of the whole file, so `toys#Ball` is looked up as
    // `toys`.
    whole = &unbaked.at(entry.name.empty() ? entry.path : entry.path.substr(0, entry.path.rfind('#')));
  } else {
    BakedDocument& baked = documents.at(entry.document);
    if (baked.cached.IsNull()) baked.cached = Node::Unpack(ReadWhole(baked.file));
    whole = &baked.cached;
  }
  // What stands beside `each` is shared by all its entries.
  Node fields = Node::Map().SetPlace(*whole);
  for (const Node& field : whole->Entries()) {
    if (field.Key() != "each") fields.Set(field.Key(), field);
  }
  if (!entry.name.empty()) {
    const Node& own = whole->At("each").At(entry.name);
    // An entry with nothing written under its key has just the shared fields.
    if (!own.IsNull()) fields.Merge(own);
  }
  // The entry already holds the type, and what remains is read as the asset's own fields.
  fields.Erase("type");
  return fields;
}

void Content::ForgetDocuments() {
  // Only the cached nodes go. The slots stay, because entries refer to them by index, and unbaked
  // documents stay, because there is no file to read them from again.
  for (BakedDocument& document : documents) document.cached = {};
}

std::filesystem::path Content::DataFile(const std::string& file) const {
  for (const std::filesystem::path& folder : folders) {
    if (std::filesystem::exists(folder / file)) return folder / file;
  }
  throw BadContent("the baked file " + file + " is missing");
}

std::string Content::ReadDataFile(const std::string& file) const { return ReadWhole(DataFile(file)); }
