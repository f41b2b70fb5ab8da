#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Singleton.h"
#include "engine/base/documents/Node.h"

// The baked content: which assets there are, their documents and their data files. Game code asks Resources.
//
// An asset's path is its file's, relative to content/ and without the last extension; one of many in a file adds
// `#name`. Case does not matter, and `#` and `\` are the same as `/`, so a sheet is also a folder of its pictures.
class Content : public Singleton<Content> {
 public:
  static constexpr size_t UNBAKED = SIZE_MAX;

  struct Entry {
    std::string path;  // As written.
    std::string type;
    std::string name;           // Its key under `each`, if it is one of many in its file.
    Node summary;               // A scene's name and index.
    size_t document = UNBAKED;  // Which of the baked files holds it.
  };

  static constexpr const char* INDEX_FILE = "index.node";

  // Adds a baked folder; its assets hide earlier ones of the same path. Throws BadContent if it holds no index.
  void Mount(const std::filesystem::path& folder);
  // Adds a document that was never baked, as tests and tools do.
  void AddDocument(const std::string& path, Node document);
  // What the index says about one document; the bake writes a list of these.
  static Node Summarise(const std::string& path, const Node& document);

  // The form in which paths are compared, with the names of `ResourceNames` tables looked up.
  std::string Resolve(std::string_view path) const;
  // By resolved path.
  const std::map<std::string, Entry>& Entries() const { return entries; }
  // The resolved paths of all that is in a folder or below it, in a stable order.
  std::vector<std::string> List(std::string_view folder) const;
  // Calls `visit` with the resolved path and the entry of each of those, in the same order.
  void Walk(std::string_view folder, const std::function<void(const std::string&, const Entry&)>& visit) const;
  // The asset's fields.
  Node Document(const Entry& entry);
  void ForgetDocuments();

  // Where a data file lies that a baker wrote and a document names. Throws BadContent if it is missing.
  std::filesystem::path DataFile(const std::string& file) const;
  std::string ReadDataFile(const std::string& file) const;

 private:
  struct BakedDocument {
    std::string file;
    Node cached;  // Read when it is first asked for.
  };

  void AddSummary(const Node& summary, size_t document);

  std::vector<std::filesystem::path> folders;
  std::map<std::string, Entry> entries;
  std::map<std::string, std::string> aliases;
  std::vector<BakedDocument> documents;
  std::map<std::string, Node> unbaked;  // By path.
};
