/*
 * Checks that a reference to an interface finds its target while that lives and turns empty once
 * it is gone, however the reference was made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Ref.h"

namespace {

class Sized {
 public:
  virtual float Size() const = 0;

 protected:
  // Protected, so nobody can delete an object through this interface.
  ~Sized() = default;
};

class Named {
 public:
  virtual ~Named() = default;
  // Gives the first base some size, which pushes the later ones further along.
  int letter = 'n';
};

// The interface lies after another base, so that reaching it moves the pointer.
class Thing : public Named, public Tracked, public Sized {
 public:
  explicit Thing(float size) : size(size) {}
  float Size() const override { return size; }
  float size;
};

TEST(RefTest, AReferenceToAnInterfaceReadsItsTargetUntilThatGoesEvenWhenItsSlotIsTaken) {
  auto thing = std::make_unique<Thing>(3);
  const Ref<Sized> sized(static_cast<Sized*>(thing.get()));
  const Ref<Sized> copied = sized;
  const Ref<Sized> fromThing = Ref<Thing>(*thing);
  for (const Ref<Sized>* ref : {&sized, &copied, &fromThing}) {
    ASSERT_EQ(ref->Get(), static_cast<Sized*>(thing.get()));
    EXPECT_EQ((*ref)->Size(), 3);
  }
  EXPECT_EQ(sized.As<Thing>().Get(), thing.get());

  thing.reset();
  // A reference that merely asked whether its slot is in use would now find this stranger.
  const Thing takesTheSlot(5);
  for (const Ref<Sized>* ref : {&sized, &copied, &fromThing}) {
    EXPECT_EQ(ref->Get(), nullptr);
    EXPECT_FALSE(*ref);
    EXPECT_THROW((*ref)->Size(), EmptyReference);
  }
  EXPECT_EQ(Ref<Sized>(static_cast<Sized*>(nullptr)).Get(), nullptr);
}

}  // namespace
