#pragma once

#include <memory>
#include <string>

#include "engine/reflect/TypeInfo.h"

// The base of every asset: pictures, sounds, templates and the designers' tables. Everyone who loads one path shares
// one instance. Always held by an Asset.
class Resource : public Reflected, public std::enable_shared_from_this<Resource> {
 public:
  // Empty for one that was made at run time or written inline.
  const std::string& ResourcePath() const { return resourcePath; }
  // The last piece of its path, unless it was given another.
  const std::string& Name() const { return resourceName; }
  void SetName(std::string value) { resourceName = std::move(value); }
  std::string Describe() const override { return resourcePath.empty() ? Tracked::Describe() : resourcePath; }

  // Reads the designer fields; OnLoaded follows. Override it for a format of your own.
  virtual void Read(const Node& document) { DesignerFields().Read(document, {}); }
  // For the content check: throws BadContent for what loading alone would not find.
  virtual void Check() {}
  // Gives up its heavy data. Whoever still holds it gets that back on the next use.
  virtual void Unload() {}

 private:
  friend class Resources;

  std::string resourcePath;
  std::string resourceName;
  DESIGNER_FIELDS(Resource, Reflected)
};
