/*
 * Turns paths and document nodes into live assets and shares those loaded by path through one
 * cache. Load resolves the path, looks in the cache, and otherwise creates an object of the
 * entry's class and fills it from its document. Filling can load further assets, so Load may call
 * itself through FromField. An asset leaves the cache only in UnloadUnused, once nobody else holds
 * it.
 */
#include "engine/assets/Resources.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/Content.h"

REGISTER(Resource)

namespace {

// By resolved path. An empty entry is being loaded.
struct Cache : Singleton<Cache> {
  std::map<std::string, std::shared_ptr<Resource>> loaded;
};

// Lets code ask for an asset or a folder by a name of its own, wherever the content keeps it.
class ResourceNames : public Resource {
 public:
  void Check() override {
    const Content& content = Content::Instance();
    for (const Node& name : names.Entries()) {
      // Content.List covers names that stand for a folder, which has no entry of its own.
      if (content.Entries().contains(content.Resolve(name.Text())) || !content.List(name.Text()).empty()) continue;
      name.Fail("there is no asset or folder " + name.Text());
    }
  }

 private:
  Node names;
  DESIGNER_FIELDS(ResourceNames, Resource, names)
};
REGISTER(ResourceNames)

bool IsOf(const Content::Entry& entry, const TypeInfo& type) {
  // A class that is not registered is an error in the content and throws, even when the caller
  // only asks whether the asset exists.
  const TypeInfo* actual = TypeInfo::Find(entry.type);
  if (!actual) Content::Instance().Document(entry).Fail("there is no asset class " + entry.type);
  return actual->Is(type);
}

const Content::Entry* FindEntry(const std::string& resolved, const TypeInfo& type) {
  const auto& entries = Content::Instance().Entries();
  const auto found = entries.find(resolved);
  // Null means either that nothing has this path or that the asset there is of another class.
  return found != entries.end() && IsOf(found->second, type) ? &found->second : nullptr;
}

std::shared_ptr<Resource> Create(const TypeInfo& type, const Node& document) {
  if (!type.create) document.Fail(fmt::format("{} is abstract: give a type derived from it", type.name));
  return std::shared_ptr<Resource>(static_cast<Resource*>(type.create().release()));
}

void Fill(Resource& resource, const Node& document) {
  document.Blame([&] {
    resource.Read(document);
    resource.OnLoaded();
  });
}

}  // namespace

std::shared_ptr<Resource> Resources::Load(std::string_view path, const TypeInfo& type) {
  const std::string resolved = Content::Instance().Resolve(path);
  auto& loaded = Cache::Instance().loaded;
  if (const auto cached = loaded.find(resolved); cached != loaded.end()) {
    // If a box holds a toy that holds the same box, the second request for the box finds its empty
    // entry and ends here instead of recursing forever.
    if (!cached->second) throw BadContent(fmt::format("{} contains itself", path));
    return cached->second->TypeOf().Is(type) ? cached->second : nullptr;
  }
  const Content::Entry* entry = FindEntry(resolved, type);
  if (!entry) return nullptr;

  const Node document = Content::Instance().Document(*entry);
  std::shared_ptr<Resource> resource = Create(*TypeInfo::Find(entry->type), document);
  // Set before filling, so that Read and OnLoaded can already use them.
  resource->resourcePath = entry->path;
  // `toys/sheet#Ball` gives `Ball`, `art/tree` gives `tree`, and a path without a separator is
  // taken whole, since npos + 1 is 0.
  resource->resourceName = entry->path.substr(entry->path.find_last_of("/#") + 1);
  loaded[resolved] = nullptr;
  try {
    Fill(*resource, document);
  } catch (...) {
    // Without this the empty entry would stay, and the next try would wrongly report that the
    // asset contains itself.
    loaded.erase(resolved);
    throw;
  }
  return loaded[resolved] = resource;
}

bool Resources::Exists(std::string_view path, const TypeInfo& type) {
  return FindEntry(Content::Instance().Resolve(path), type) != nullptr;
}

// The whole content is listed for each kind of toy as a room opens, so each entry is looked at only once.
std::vector<std::string> Resources::List(std::string_view folder, const TypeInfo& type) {
  std::vector<std::string> paths;
  // Neighbours are mostly of one class.
  const std::string* lastClass = nullptr;
  bool lastIs = false;
  Content::Instance().Walk(folder, [&](const std::string& path, const Content::Entry& entry) {
    // The class is looked up only when it differs from the neighbour's. The pointer stays valid
    // because the walk does not change the entries.
    if (!lastClass || *lastClass != entry.type) {
      lastClass = &entry.type;
      lastIs = IsOf(entry, type);
    }
    if (lastIs) paths.push_back(path);
  });
  return paths;
}

std::string Resources::WholePath(const Node& node) {
  const std::string& written = node.Text();
  if (!written.starts_with("./") && !written.starts_with("../")) return written;
  // In a node whose file is `toys/box.node`, `./ball` becomes `toys/ball` and `../art/tree`
  // becomes `art/tree`.
  return (std::filesystem::path(node.File()).parent_path() / written).lexically_normal().string();
}

std::string Resources::PathInField(const Node& node, const TypeInfo& type) {
  std::string path = WholePath(node);
  if (!Exists(path, type)) node.Fail(fmt::format("there is no {} at {}", type.name, path));
  return path;
}

std::shared_ptr<Resource> Resources::FromField(const Node& node, const TypeInfo& type) {
  // Plain text names a shared asset. A map is an asset written inline: it is made anew on each
  // call, never enters the cache and has no path.
  if (!node.IsMap()) {
    const std::string path = WholePath(node);
    std::shared_ptr<Resource> resource = Load(path, type);
    if (!resource) node.Fail(fmt::format("there is no {} at {}", type.name, path));
    return resource;
  }
  Node document = node;
  const TypeInfo* actual = &type;
  if (const Node* named = node.Find("type")) {
    actual = TypeInfo::Find(named->Text());
    // Fails both for an unknown class and for one that does not fit the field.
    if (!actual || !actual->Is(type)) named->Fail(fmt::format("{} is no {}", named->Text(), type.name));
    document.Erase("type");
  }
  std::shared_ptr<Resource> resource = Create(*actual, document);
  Fill(*resource, document);
  return resource;
}

// Freeing one asset can free those that it held, so this goes round until nothing changes.
void Resources::UnloadUnused() {
  // A count of 1 means that only the cache holds the asset. An entry still being loaded is null,
  // counts 0 and is left alone.
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // If an unused room alone held a picture, the first round frees the room, the second the
  // picture, and the third finds nothing and ends the loop.
  while (std::erase_if(Cache::Instance().loaded, unused) > 0) {
  }
  Content::Instance().ForgetDocuments();
}

// While the caller keeps this list, each asset in it has a second owner, so UnloadUnused passes it
// over.
std::vector<std::shared_ptr<const Resource>> Resources::HoldLoaded() {
  std::vector<std::shared_ptr<const Resource>> held;
  for (const auto& [path, resource] : Cache::Instance().loaded) {
    if (resource) held.push_back(resource);
  }
  return held;
}

// Also counts assets that are still being loaded.
size_t Resources::LoadedCount() { return Cache::Instance().loaded.size(); }
