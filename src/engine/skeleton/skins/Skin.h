#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Attachment;
struct AtlasPage;

// Says which attachment stands for a picture name in a slot. Entries keep the order in which they were first set.
// A skin may be changed while skeletons show it; they follow at once.
class Skin {
 public:
  struct Entry {
    int slot = 0;
    std::string name;
    std::shared_ptr<const Attachment> attachment;
  };

  explicit Skin(std::string name) : name(std::move(name)) {}
  static std::shared_ptr<Skin> Create(std::string name) { return std::make_shared<Skin>(std::move(name)); }

  // A new skin with the same entries.
  std::shared_ptr<Skin> Copy(std::string copyName) const;

  const std::string& Name() const { return name; }
  const std::vector<Entry>& Entries() const { return entries; }

  // Null when the skin has no such entry.
  std::shared_ptr<const Attachment> GetAttachment(int slot, std::string_view entryName) const;
  void SetAttachment(int slot, const std::string& entryName, std::shared_ptr<const Attachment> attachment);
  void RemoveAttachment(int slot, std::string_view entryName);
  void Clear();

  // These go by the other skin's keys, the pairs of slot and name.
  void AddSkin(const Skin& other);
  void RemoveKeysOf(const Skin& other);
  bool HasKeysOf(const Skin& other) const;

  // In the order of first use.
  std::vector<const AtlasPage*> OnDemandPages() const;

  // Differs after every change.
  int Revision() const { return revision; }

 private:
  std::string name;
  std::vector<Entry> entries;
  int revision = 0;
};

using SharedSkin = std::shared_ptr<Skin>;
