/*
 * Loads and checks the folder's assets one by one and turns what they throw into text, so that one
 * broken asset does not hide the faults of the next.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"

std::vector<std::string> CheckContent(std::string_view folder) {
  Content& content = Content::Instance();
  std::vector<std::string> faults;
  for (const std::string& path : content.List(folder)) {
    const Content::Entry& entry = content.Entries().at(path);
    std::string fault;
    try {
      content.Document(entry).Blame([&] {
        const Asset<Resource> asset = Resources::Load<Resource>(path);
        if (!asset) throw BadContent(entry.type + " is no asset class");
        asset->Check();
      });
      continue;
    } catch (const BadContent& bad) {
      fault = bad.what();
    } catch (const std::exception& failure) {
      // Other exceptions do not name the asset, so its path is put in front.
      fault = entry.path + ": " + failure.what();
    }
    // Several assets can fail on the same fault, which is listed once.
    if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(fault);
  }
  return faults;
}
