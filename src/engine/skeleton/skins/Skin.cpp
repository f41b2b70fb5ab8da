/*
 * Keeps a flat list in which a pair of slot and name occurs at most once and no attachment is
 * null, because SetAttachment replaces the entry it finds and turns null into a removal. Every
 * lookup walks the list. Changes raise the revision, by which a reader can notice them.
 */
#include "engine/skeleton/skins/Skin.h"

#include <algorithm>

#include "engine/skeleton/skins/Attachment.h"

namespace {

// Holds only a view of the name, which must outlive the search.
auto HasKey(int slot, std::string_view name) {
  return [=](const Skin::Entry& entry) { return entry.slot == slot && entry.name == name; };
}

}  // namespace

// The attachments are shared, and the copy's revision starts at 0.
SharedSkin Skin::Copy(std::string copyName) const {
  SharedSkin copy = Create(std::move(copyName));
  copy->entries = entries;
  return copy;
}

SharedAttachment Skin::GetAttachment(int slot, std::string_view entryName) const {
  const auto found = std::find_if(entries.begin(), entries.end(), HasKey(slot, entryName));
  return found == entries.end() ? nullptr : found->attachment;
}

void Skin::SetAttachment(int slot, const std::string& entryName, SharedAttachment attachment) {
  if (!attachment) return RemoveAttachment(slot, entryName);
  const auto found = std::find_if(entries.begin(), entries.end(), HasKey(slot, entryName));
  if (found == entries.end()) {
    entries.push_back({slot, entryName, std::move(attachment)});
  } else {
    found->attachment = std::move(attachment);
  }
  revision++;
}

void Skin::RemoveAttachment(int slot, std::string_view entryName) {
  const auto found = std::find_if(entries.begin(), entries.end(), HasKey(slot, entryName));
  if (found == entries.end()) return;
  entries.erase(found);
  revision++;
}

void Skin::Clear() {
  entries.clear();
  revision++;
}

// Known keys keep their place in the order and take the other's attachment; new ones go to the
// end.
void Skin::AddSkin(const Skin& other) {
  for (const Entry& entry : other.entries) SetAttachment(entry.slot, entry.name, entry.attachment);
}

void Skin::RemoveKeysOf(const Skin& other) {
  // Erasing from the list that the loop below walks would invalidate its iterators.
  if (&other == this) return Clear();
  for (const Entry& entry : other.entries) RemoveAttachment(entry.slot, entry.name);
}

// True for an empty `other`. The attachments themselves may differ.
bool Skin::HasKeysOf(const Skin& other) const {
  return std::all_of(other.entries.begin(), other.entries.end(),
                     [&](const Entry& entry) { return GetAttachment(entry.slot, entry.name) != nullptr; });
}

std::vector<const AtlasPage*> Skin::OnDemandPages() const {
  std::vector<const AtlasPage*> pages;
  for (const Entry& entry : entries) {
    const AtlasPage* page = &entry.attachment->Page();
    // The pointers own nothing: they hold only while some attachment keeps the page.
    if (page->onDemand && std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
  }
  return pages;
}
