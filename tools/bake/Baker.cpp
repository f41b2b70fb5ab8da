/*
 * Keeps one process-wide list of bakers and does the file handling for a single bake job. Static
 * objects fill the list through Register, and For later picks from it by file name. A job's reads
 * and writes go through Input and Output, which also note each file name once, so that the caller
 * can tell afterwards what the bake depended on and what it produced.
 */
#include "bake/Baker.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The list is built on first use, so static initialisers in other source files can register in
// whatever order they run.
std::vector<Baker>& Bakers() {
  static std::vector<Baker> bakers;
  return bakers;
}

void Note(std::vector<std::string>& files, const std::string& file) {
  if (std::ranges::find(files, file) == files.end()) files.push_back(file);
}

}  // namespace

BakeJob::BakeJob(std::string source, std::vector<fs::path> sourceFolders, fs::path outputFolder)
    : source(std::move(source)), sourceFolders(std::move(sourceFolders)), outputFolder(std::move(outputFolder)) {}

std::string BakeJob::AssetPath() const { return fs::path(source).replace_extension().string(); }

fs::path BakeJob::Input(const std::string& file) {
  for (const fs::path& folder : sourceFolders) {
    // The first folder that has the file wins. An absolute path replaces the folder it is appended
    // to, so it is found at the first one.
    if (!fs::is_regular_file(folder / file)) continue;
    Note(inputs, file);
    return folder / file;
  }
  throw BadContent("there is no file " + file);
}

fs::path BakeJob::Output(const std::string& file) {
  Note(outputs, file);
  fs::create_directories((outputFolder / file).parent_path());
  return outputFolder / file;
}

void BakeJob::Fail(int line, const std::string& reason) const {
  throw BadContent(fmt::format("{}:{}", source, line), reason);
}

std::string BakeJob::ReadFile(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BadContent("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void BakeJob::WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream.flush()) throw BadContent("cannot write " + file.string());
}

bool Baker::Register() const {
  Bakers().push_back(*this);
  return true;
}

const Baker* Baker::For(std::string_view file) {
  if (file.starts_with('_') || file.find("/_") != std::string_view::npos) return nullptr;
  const Baker* best = nullptr;
  for (const Baker& baker : Bakers()) {
    // With the endings ".svg" and ".b.svg", "a.b.svg" goes to the second. Between equal endings
    // the one registered first stays.
    if (file.ends_with(baker.ending) && (!best || baker.ending.size() > best->ending.size())) best = &baker;
  }
  return best;
}
