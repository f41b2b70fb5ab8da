/*
 * Finds the sources that are out of date, bakes them on several threads, then updates the index
 * and deletes files that no current source accounts for. A stamp per source ties the steps
 * together: it holds the baker's version, the fingerprints of the inputs, the outputs and the
 * summary. Stamps that still hold go straight into the shared map, and fresh bakes add theirs. The
 * index and the clean-up work from that map, so they must wait until the workers have finished.
 */
#include "bake/Bakery.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine/assets/Content.h"
#include "engine/base/Strings.h"

namespace fs = std::filesystem;

namespace {

// A folder that does not exist counts as empty. Sorting is needed because directory iteration has
// no fixed order.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).string());
  }
  std::ranges::sort(files);
  return files;
}

// A summary with path "toys/set" and the keys "a" and "b" under "each" gives "toys/set/a" and
// "toys/set/b"; without "each" it gives "toys/set" alone.
std::vector<std::string> AssetPathsIn(const Node& summary) {
  const std::string& path = summary.At("path").Text();
  const Node* each = summary.Find("each");
  if (!each) return {path};
  std::vector<std::string> paths;
  for (const Node& entry : each->Entries()) paths.push_back(path + "/" + entry.Key());
  return paths;
}

}  // namespace

// The stamp folder is derived from the member, because the parameter of the same name has been
// moved from by then. This relies on outputFolder being declared before stampFolder.
Bakery::Bakery(std::vector<fs::path> sourceFolders, fs::path outputFolder)
    : sourceFolders(std::move(sourceFolders)),
      outputFolder(std::move(outputFolder)),
      stampFolder(this->outputFolder.string() + "-stamps") {}

std::vector<std::string> Bakery::Run(const Progress& progress) {
  stamps.clear();
  faults.clear();
  std::vector<std::string> stale;
  for (const std::string& source : ListSources()) {
    if (Node stamp = FreshStamp(source); stamp.IsNull()) {
      stale.push_back(source);
    } else {
      stamps[source] = std::move(stamp);
    }
  }
  BakeAll(stale, progress);
  WriteIndex();
  RemoveLeftovers();
  std::ranges::sort(faults);
  return faults;
}

std::vector<std::string> Bakery::ListSources() const {
  std::vector<std::string> sources = FilesIn(sourceFolders.front());
  std::erase_if(sources, [](const std::string& file) { return !Baker::For(file); });
  return sources;
}

fs::path Bakery::StampFile(const std::string& source) const { return stampFolder / (source + ".stamp"); }

// Content goes by its bytes, so that a checkout alone bakes nothing; an installed file, which may be huge, by its size.
std::string Bakery::Fingerprint(const std::string& input) const {
  for (const fs::path& folder : sourceFolders) {
    if (!fs::is_regular_file(folder / input)) continue;
    if (fs::path(input).is_absolute()) return std::to_string(fs::file_size(input));
    return std::to_string(std::hash<std::string>()(BakeJob::ReadFile(folder / input)));
  }
  // An input that has vanished no longer matches its recorded number, so its source is baked
  // again.
  return "missing";
}

Node Bakery::FreshStamp(const std::string& source) const {
  if (!fs::exists(StampFile(source))) return {};
  try {
    Node stamp = Node::Unpack(BakeJob::ReadFile(StampFile(source)));
    // Inputs are compared by fingerprint, but outputs need only exist: an output edited by hand
    // does not trigger a bake.
    const bool fresh =
        stamp.At("version").Text() == Baker::For(source)->version &&
        std::ranges::all_of(stamp.At("inputs").Entries(),
                            [&](const Node& input) { return input.Text() == Fingerprint(input.Key()); }) &&
        std::ranges::all_of(stamp.At("outputs").Items(),
                            [&](const Node& output) { return fs::exists(outputFolder / output.Text()); });
    return fresh ? stamp : Node();
  } catch (const BadContent&) {
    return {};  // An interrupted bake left it unfinished.
  }
}

Node Bakery::Bake(const std::string& source) const {
  // The old stamp goes first and the new one is written last, so a bake that throws halfway leaves
  // none and the next run tries again.
  fs::remove(StampFile(source));
  const Baker& baker = *Baker::For(source);
  BakeJob job(source, sourceFolders, outputFolder);
  // Notes the source as an input even if the baker never reads it through the job.
  job.Input(source);
  Node stamp = Node::Map();
  if (Node document = baker.bake(job); !document.IsNull()) {
    if (document.File().empty()) document.SetPlace(source, 1);
    job.Write(source + ".node", document.Pack());
    stamp.Set("summary", Content::Summarise(job.AssetPath(), document)).Set("document", source + ".node");
  }
  stamp.Set("version", std::string(baker.version));
  Node& inputs = stamp.Set("inputs", Node::Map());
  for (const std::string& input : job.Inputs()) inputs.Set(input, Fingerprint(input));
  Node& outputs = stamp.Set("outputs", Node::List());
  for (const std::string& output : job.Outputs()) outputs.Add(output);
  BakeJob::WriteFile(StampFile(source), stamp.Pack());
  return stamp;
}

void Bakery::BakeAll(const std::vector<std::string>& stale, const Progress& progress) {
  std::atomic<size_t> next = 0;
  size_t done = 0;
  std::mutex mutex;
  const auto work = [&] {
    // The atomic counter hands each index to exactly one worker.
    for (size_t i = next++; i < stale.size(); i = next++) {
      Node stamp;
      std::string fault;
      try {
        stamp = Bake(stale[i]);
      } catch (const std::exception& failure) {
        const auto* bad = dynamic_cast<const BadContent*>(&failure);
        fault = bad && bad->HasPlace() ? failure.what() : fmt::format("{}:1: {}", stale[i], failure.what());
      }
      // The lock guards the stamps, the faults and the count, and also keeps calls to progress
      // from overlapping.
      const std::lock_guard lock(mutex);
      if (fault.empty()) {
        stamps[stale[i]] = std::move(stamp);
      } else {
        faults.push_back(fault);
      }
      if (progress) progress(++done, stale.size(), stale[i]);
    }
  };
  // Eight cores and three stale sources give three workers, and no stale sources give none. The
  // core count may be reported as 0, hence the lower bound of 1. The vector is declared last, so
  // its threads are joined before the mutex and counters they use are destroyed.
  std::vector<std::jthread> workers(std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), stale.size()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
}

void Bakery::WriteIndex() {
  Node index = Node::List();
  std::map<std::string, std::string> claimed;
  for (const auto& [source, stamp] : stamps) {
    const Node* summary = stamp.Find("summary");
    if (!summary) continue;
    index.Add(*summary);
    std::vector<std::string> claims = AssetPathsIn(*summary);
    for (const std::string key : {"name", "index"}) {
      if (const Node* value = summary->Find(key)) claims.push_back("the scene " + key + " " + value->Text());
    }
    for (const std::string& claim : claims) {
      // Claims are compared in lower case, so "Toys/Lamp" and "toys/lamp" collide. The map runs in
      // order of source name, so the earlier source keeps the claim and the later one gets the
      // fault.
      const auto [owner, isNew] = claimed.emplace(Strings::ToLower(claim), source);
      if (!isNew) faults.push_back(fmt::format("{}:1: {} is already given by {}", source, claim, owner->second));
    }
  }
  const fs::path file = outputFolder / Content::INDEX_FILE;
  const std::string bytes = index.Pack();
  // An unchanged index is not rewritten, which leaves its modification time alone.
  if (!fs::exists(file) || BakeJob::ReadFile(file) != bytes) BakeJob::WriteFile(file, bytes);
}

void Bakery::RemoveLeftovers() const {
  // A source whose bake failed has no stamp in the map, so its earlier outputs are removed as
  // well.
  std::set<std::string> wanted = {Content::INDEX_FILE};
  for (const auto& [source, stamp] : stamps) {
    for (const Node& output : stamp.At("outputs").Items()) wanted.insert(output.Text());
  }
  for (const std::string& file : FilesIn(outputFolder)) {
    if (!wanted.contains(file)) fs::remove(outputFolder / file);
  }
  for (const std::string& file : FilesIn(stampFolder)) {
    // "toys/lamp.svg.stamp" loses only its last extension, which gives back the key
    // "toys/lamp.svg".
    if (!stamps.contains(fs::path(file).replace_extension().string())) fs::remove(stampFolder / file);
  }
}
