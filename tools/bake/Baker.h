#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/documents/Node.h"

// One source file on its way through a baker. Jobs run side by side, each on a thread of its own.
class BakeJob {
 public:
  // `source` is relative to the first source folder; the others are searched for what it includes.
  BakeJob(std::string source, std::vector<std::filesystem::path> sourceFolders, std::filesystem::path outputFolder);

  // "toys/lamp.svg"
  const std::string& Source() const { return source; }
  // "toys/lamp": the path of the asset, or of the assets' sheet.
  std::string AssetPath() const;

  std::string ReadSource() { return Read(source); }
  // Another file, relative to the content folder. The job runs again whenever that changes.
  std::string Read(const std::string& file) { return ReadFile(Input(file)); }
  // The same for a file that a tool reads; it may also be an absolute path.
  std::filesystem::path Input(const std::string& file);

  // A data file, relative to the baked folder, which is also how a document names it.
  void Write(const std::string& file, std::string_view bytes) { WriteFile(Output(file), bytes); }
  // The same for a file that a tool writes. Its folder exists.
  std::filesystem::path Output(const std::string& file);

  [[noreturn]] void Fail(int line, const std::string& reason) const;

  const std::vector<std::string>& Inputs() const { return inputs; }
  const std::vector<std::string>& Outputs() const { return outputs; }

  static std::string ReadFile(const std::filesystem::path& file);
  static void WriteFile(const std::filesystem::path& file, std::string_view bytes);

 private:
  std::string source;
  std::vector<std::filesystem::path> sourceFolders;
  std::filesystem::path outputFolder;
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
};

// Turns the source files whose names end a certain way into asset documents. Each lives in a folder of its own and
// announces itself with BAKER; the longest ending wins. A file or folder whose name begins with '_' is only included
// by others, and is not baked.
struct Baker {
  std::string_view ending;
  // Returns the document, or nothing for a file that gives no asset. Throws BadContent.
  Node (*bake)(BakeJob& job);
  // Changes with the sources in the baker's folder, so that a changed baker bakes again.
  std::string_view version;

  bool Register() const;
  // Null for a file that is no source.
  static const Baker* For(std::string_view file);
};

#define BAKER(ending, function) \
  [[maybe_unused]] static const bool registered##function = Baker{ending, function, BAKER_VERSION}.Register();
