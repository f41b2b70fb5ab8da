#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Resource.h"

template <class T>
class Asset;

// Loads assets by path (see Content) and keeps them until nothing uses them at the next UnloadUnused.
// Broken content throws BadContent.
class Resources {
 public:
  // Empty if there is no T at that path.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, T::StaticType()));
  }
  // Every T in the folder or sheet and below it, in the order of their paths.
  template <class T>
  static std::vector<Asset<T>> LoadAll(std::string_view folder) {
    std::vector<Asset<T>> assets;
    for (const std::string& path : List(folder, T::StaticType())) assets.push_back(Load<T>(path));
    return assets;
  }
  template <class T>
  static bool Exists(std::string_view path) {
    return Exists(path, T::StaticType());
  }

  // Frees the asset's heavy data now. Harmless when repeated, empty or still in use.
  template <class T>
  static void Unload(const Asset<T>& asset) {
    if (asset) asset->Unload();
  }
  static void UnloadUnused();
  // Every asset loaded now: while this copy lives, UnloadUnused keeps them all.
  static std::vector<std::shared_ptr<const Resource>> HoldLoaded();
  static size_t LoadedCount();

  static std::shared_ptr<Resource> Load(std::string_view path, const TypeInfo& type);
  static bool Exists(std::string_view path, const TypeInfo& type);
  static std::vector<std::string> List(std::string_view folder, const TypeInfo& type);
  // A field's value: a path, where `./` and `../` count from the file's own folder, or the asset's fields in place.
  static std::shared_ptr<Resource> FromField(const Node& node, const TypeInfo& type);
  // The same for a path alone, which must lead to such an asset.
  static std::string PathInField(const Node& node, const TypeInfo& type);
  // A written path made whole, whatever it leads to.
  static std::string WholePath(const Node& node);
};

// A shared hold on an asset. Using an empty one throws. As a designer field it must be given; see OptionalAsset.
template <class T>
class Asset {
 public:
  static constexpr bool REQUIRED = true;

  Asset() = default;
  Asset(std::nullptr_t) {}
  Asset(std::shared_ptr<T> held) : held(std::move(held)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Asset(const Asset<U>& other) : held(other.Shared()) {}

  // One that no content describes.
  template <class... Args>
  static Asset Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }
  // Another hold on one that is already held.
  static Asset Of(T& asset) { return std::static_pointer_cast<T>(asset.shared_from_this()); }

  T* Get() const { return held.get(); }
  T& operator*() const {
    if (!held) EmptyReference::Throw(typeid(T));
    return *held;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return held != nullptr; }
  bool operator==(const Asset&) const = default;
  const std::shared_ptr<T>& Shared() const { return held; }

  // Empty unless it is a U.
  template <class U>
  Asset<U> As() const {
    return std::dynamic_pointer_cast<U>(held);
  }

  void Read(const Node& node) { held = std::static_pointer_cast<T>(Resources::FromField(node, T::StaticType())); }
  Node Show() const { return PlainFields::Show(held.get()); }

 private:
  std::shared_ptr<T> held;
};

template <class T>
class OptionalAsset : public Asset<T> {
 public:
  static constexpr bool REQUIRED = false;

  using Asset<T>::Asset;
  OptionalAsset(const Asset<T>& other) : Asset<T>(other) {}

  void Read(const Node& node) {
    if (!node.IsNull()) Asset<T>::Read(node);
  }
};

// A designer field for an asset that should load only when it is asked for. The path is checked at once.
template <class T>
class AssetPath {
 public:
  static constexpr bool REQUIRED = true;

  Asset<T> Load() const { return Resources::Load<T>(path); }
  const std::string& Path() const { return path; }
  explicit operator bool() const { return !path.empty(); }

  void Read(const Node& node) { path = Resources::PathInField(node, T::StaticType()); }
  Node Show() const { return path; }

 private:
  std::string path;
};
