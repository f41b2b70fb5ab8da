#include "engine/physics/3d/OnePartPairs.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

const btCompoundShape& CompoundOf(const btCollisionObjectWrapper* body) {
  return *static_cast<const btCompoundShape*>(body->getCollisionShape());
}

bool HasOnePart(const btCollisionObjectWrapper* body) {
  if (!body->getCollisionShape()->isCompound()) return false;
  const btCompoundShape& compound = CompoundOf(body);
  return compound.getNumChildShapes() == 1 && compound.getDynamicAabbTree() && compound.getDynamicAabbTree()->m_root;
}

// Whether the bounds of the two parts, each in its body's frame, can meet: the test with which the general way
// decides to look at a pair of children at all.
bool FramesMeet(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second, btScalar reach) {
  const btTransform toFirst = first->getWorldTransform().inverse() * second->getWorldTransform();
  const btDbvtAabbMm& bounds = CompoundOf(second).getDynamicAabbTree()->m_root->volume;
  btVector3 min, max;
  btTransformAabb(bounds.Mins(), bounds.Maxs(), 0.f, toFirst, min, max);
  min -= btVector3(reach, reach, reach);
  max += btVector3(reach, reach, reach);
  return Intersect(CompoundOf(first).getDynamicAabbTree()->m_root->volume, btDbvtAabbMm::FromMM(min, max));
}

// A part as it lies in the world.
struct PlacedPart {
  const btCollisionShape* shape = nullptr;
  btTransform place;
  btVector3 min, max;
};

bool SameTransform(const btTransform& a, const btTransform& b) {
  const auto same = [](const btVector3& x, const btVector3& y) {
    return std::memcmp(&x.x(), &y.x(), 3 * sizeof(btScalar)) == 0;
  };
  return same(a.getOrigin(), b.getOrigin()) && same(a.getBasis()[0], b.getBasis()[0]) &&
         same(a.getBasis()[1], b.getBasis()[1]) && same(a.getBasis()[2], b.getBasis()[2]);
}

// Where each body's part lies, worked out once for all the pairs that the body is in for as long as the body stays
// where it is. A body finds its entry by the third of the indices that Bullet keeps for its user.
class PlacedParts {
 public:
  const PlacedPart& Of(const btCollisionObjectWrapper* body) {
    const btCollisionObject* object = body->getCollisionObject();
    const btCompoundShape& compound = CompoundOf(body);
    int slot = object->getUserIndex3();
    if (slot < 0 || slot >= std::ssize(entries) || entries[slot].object != object) {
      if (entries.size() >= MAX_ENTRIES) entries.clear();  // Bodies that are gone leave theirs behind.
      slot = static_cast<int>(entries.size());
      entries.emplace_back().object = object;
      const_cast<btCollisionObject*>(object)->setUserIndex3(slot);
    }
    Entry& entry = entries[slot];
    if (entry.compound != &compound || entry.revision != compound.getUpdateRevision() ||
        !SameTransform(entry.bodyAt, body->getWorldTransform())) {
      entry.compound = &compound;
      entry.revision = compound.getUpdateRevision();
      entry.bodyAt = body->getWorldTransform();
      entry.part.shape = compound.getChildShape(0);
      entry.part.place = body->getWorldTransform() * compound.getChildTransform(0);
      entry.part.shape->getAabb(entry.part.place, entry.part.min, entry.part.max);
    }
    return entry.part;
  }

 private:
  static constexpr size_t MAX_ENTRIES = 4096;

  struct Entry {
    const btCollisionObject* object = nullptr;
    const btCompoundShape* compound = nullptr;
    int revision = 0;
    btTransform bodyAt;
    PlacedPart part;
  };

  std::vector<Entry> entries;
};

// The meeting of two bodies of one part each. The test for their parts keeps its points from one step to the next
// while their bounds overlap, and is made anew when they come together again, as the general way does.
class OnePartPair : public btActivatingCollisionAlgorithm {
 public:
  OnePartPair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
              const btCollisionObjectWrapper* second, PlacedParts& placed)
      : btActivatingCollisionAlgorithm(info, first, second),
        placed(placed),
        sharedManifold(info.m_manifold),
        revisions(RevisionsOf(first, second)) {}
  OnePartPair(const OnePartPair&) = delete;
  ~OnePartPair() override { DropTest(); }

  void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                        const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override {
    if (RevisionsOf(first, second) != revisions) {
      DropTest();
      revisions = RevisionsOf(first, second);
    }
    if (test) Refresh(*result);

    const btScalar reach = result->m_closestPointDistanceThreshold;
    const btVector3 widening(reach, reach, reach);
    // Copies: finding the second may move the first.
    const PlacedPart a = placed.Of(first);
    const PlacedPart b = placed.Of(second);
    // All three tests must pass; the cheapest is made first.
    if (TestAabbAgainstAabb2(a.min - widening, a.max + widening, b.min, b.max) && FramesMeet(first, second, reach) &&
        (!gCompoundCompoundChildShapePairCallback || gCompoundCompoundChildShapePairCallback(a.shape, b.shape))) {
      Meet(first, second, a, b, dispatchInfo, *result);
    }
    if (test && !TestAabbAgainstAabb2(a.min - widening, a.max + widening, b.min - widening, b.max + widening)) {
      DropTest();
    }
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 0;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (test) test->getAllContactManifolds(manifolds);
  }

 private:
  static std::array<int, 2> RevisionsOf(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second) {
    return {CompoundOf(first).getUpdateRevision(), CompoundOf(second).getUpdateRevision()};
  }

  // The points kept from the last step, moved along with their bodies, before any new one is added.
  void Refresh(btManifoldResult& result) {
    std::array<btPersistentManifold*, 4> buffer{};
    btManifoldArray manifolds;
    manifolds.initializeFromBuffer(buffer.data(), 0, static_cast<int>(buffer.size()));
    test->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
      if (manifolds[i]->getNumContacts() == 0) continue;
      result.setPersistentManifold(manifolds[i]);
      result.refreshContactPoints();
      result.setPersistentManifold(nullptr);
    }
  }

  void Meet(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second, const PlacedPart& a,
            const PlacedPart& b, const btDispatcherInfo& dispatchInfo, btManifoldResult& result) {
    btCollisionObjectWrapper partA(first, a.shape, first->getCollisionObject(), a.place, -1, 0);
    btCollisionObjectWrapper partB(second, b.shape, second->getCollisionObject(), b.place, -1, 0);
    // A query for the nearest points makes a test of its own and keeps nothing.
    const bool once = result.m_closestPointDistanceThreshold > 0;
    btCollisionAlgorithm* algorithm = nullptr;
    if (once) {
      algorithm = m_dispatcher->findAlgorithm(&partA, &partB, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    } else {
      if (!test) test = m_dispatcher->findAlgorithm(&partA, &partB, sharedManifold, BT_CONTACT_POINT_ALGORITHMS);
      algorithm = test;
    }
    const btCollisionObjectWrapper* wholeA = result.getBody0Wrap();
    const btCollisionObjectWrapper* wholeB = result.getBody1Wrap();
    result.setBody0Wrap(&partA);
    result.setBody1Wrap(&partB);
    result.setShapeIdentifiersA(-1, 0);
    result.setShapeIdentifiersB(-1, 0);
    algorithm->processCollision(&partA, &partB, dispatchInfo, &result);
    result.setBody0Wrap(wholeA);
    result.setBody1Wrap(wholeB);
    if (once) Free(algorithm);
  }

  void DropTest() {
    if (test) Free(std::exchange(test, nullptr));
  }

  void Free(btCollisionAlgorithm* algorithm) {
    algorithm->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(algorithm);
  }

  PlacedParts& placed;
  btPersistentManifold* sharedManifold;
  std::array<int, 2> revisions;
  btCollisionAlgorithm* test = nullptr;  // Between the two parts, while their bounds overlap.
};

// Bullet keeps its tests in a pool of blocks of the largest size it knows of.
static_assert(sizeof(OnePartPair) <= sizeof(btCompoundCompoundCollisionAlgorithm));

struct OnePartPairs : btCollisionAlgorithmCreateFunc {
  explicit OnePartPairs(btCollisionAlgorithmCreateFunc& general) : general(general) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* first,
                                                 const btCollisionObjectWrapper* second) override {
    if (!HasOnePart(first) || !HasOnePart(second)) return general.CreateCollisionAlgorithm(info, first, second);
    return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OnePartPair)))
        OnePartPair(info, first, second, placed);
  }

  btCollisionAlgorithmCreateFunc& general;
  PlacedParts placed;
};

}  // namespace

std::unique_ptr<btCollisionAlgorithmCreateFunc> MakeOnePartPairs(btCollisionAlgorithmCreateFunc& general) {
  return std::make_unique<OnePartPairs>(general);
}
