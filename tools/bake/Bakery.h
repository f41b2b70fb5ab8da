#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "bake/Baker.h"

// Bakes a content folder: only the sources that changed, on all cores, and removes what no source gives any more.
// Beside the output folder it keeps a stamp for each source, saying what went in and what came out.
class Bakery {
 public:
  using Progress = std::function<void(size_t done, size_t total, const std::string& source)>;

  // The first source folder is baked; the others only serve includes.
  Bakery(std::vector<std::filesystem::path> sourceFolders, std::filesystem::path outputFolder);

  // Returns the faults, each as "file:line: reason". What is sound is baked all the same.
  std::vector<std::string> Run(const Progress& progress = nullptr);

 private:
  std::vector<std::string> ListSources() const;
  std::filesystem::path StampFile(const std::string& source) const;
  std::string Fingerprint(const std::string& input) const;
  // Nothing if the source must be baked again.
  Node FreshStamp(const std::string& source) const;
  Node Bake(const std::string& source) const;
  void BakeAll(const std::vector<std::string>& stale, const Progress& progress);
  void WriteIndex();
  void RemoveLeftovers() const;

  std::vector<std::filesystem::path> sourceFolders;
  std::filesystem::path outputFolder;
  std::filesystem::path stampFolder;
  std::map<std::string, Node> stamps;
  std::vector<std::string> faults;
};
