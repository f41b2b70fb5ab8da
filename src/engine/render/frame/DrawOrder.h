#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class Camera;
class DrawList;
class GameObject;
class Renderer;
class SpriteMask;

// Has renderers fill a draw list back to front, group by group, each with the sprite masks that concern it.
class DrawOrder {
 public:
  // Without a camera it is the screen overlay, where depth and sprite masks mean nothing.
  void Fill(DrawList& list, const std::vector<Renderer*>& renderers, const Camera* camera);

 private:
  // The whole scene, or one sorting group. A group's scope is only reached when something inside it is drawn: the
  // others would draw nothing, and are left out.
  struct Scope {
    uint32_t parent = 0;
    bool reached = false;
    size_t firstEntry = 0;
    std::vector<const SpriteMask*> masks{};
  };

  // A renderer, or a group as its parent scope sees it.
  struct Entry {
    uint64_t key;  // scope, order and depth
    uint64_t serial;
    Renderer* renderer;
    uint32_t group;
  };

  void FindGroups();
  // Answers the scope, after giving it and the scopes around it their entries in theirs.
  uint32_t Reach(uint32_t scope);
  void AddMasks(const Camera& camera);
  uint32_t ScopeOf(const GameObject* object) const;
  uint64_t KeyOf(uint32_t scope, int order, const GameObject& object) const;
  void DrawScope(uint32_t scope);
  void Draw(Renderer& renderer, uint32_t scope);
  void WriteMasks(uint32_t scope);

  DrawList* list = nullptr;
  bool byDepth = true;
  std::vector<Scope> scopes;
  std::vector<Entry> entries;
  // The objects with sorting groups and their scopes, by address, so that a renderer's scope is found by a search
  // of each of its parents. Made again only when the groups have changed.
  std::vector<std::pair<const GameObject*, uint32_t>> scopeOfGroup;
  bool groupsFound = false;
  uint64_t foundGroupChanges = 0;  // RenderWorld::GroupChanges as of the table
  // The scopes that this fill has reached or given masks, to be made as new for the next; the others still are.
  std::vector<uint32_t> touched;
  uint32_t writtenMasks = 0;  // the scope whose masks the stencil holds
};
