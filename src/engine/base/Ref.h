#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

// Anything that a Ref can point to. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // False for what has been destroyed but is kept in memory until the frame's end.
  bool IsAlive() const { return Lives(slot, generation); }
  // Unique in this run.
  uint64_t InstanceId() const { return uint64_t{generation} << 32 | slot; }
  // How error messages name it.
  virtual std::string Describe() const;

 protected:
  // Empties every Ref to this, ahead of the destructor.
  void Retire();

 private:
  template <class T>
  friend class Ref;

  static bool Lives(uint32_t slot, uint32_t generation) { return generations[slot] == generation; }
  static Tracked* Find(uint32_t slot, uint32_t generation) { return Lives(slot, generation) ? targets[slot] : nullptr; }

  // A slot's generation, and what it holds, in tables of their own: a reference to a Tracked class needs only the
  // first, in which a line holds sixteen slots. Slot 0 stays empty, so an empty Ref needs no test of its own.
  static uint32_t* generations;
  static Tracked** targets;
  uint32_t slot;
  uint32_t generation;
};

// Thrown by the use of an empty Ref or Asset. Hooks catch and log it; nothing else should.
class EmptyReference : public std::logic_error {
 public:
  using logic_error::logic_error;
  [[noreturn]] static void Throw(const std::type_info& type);
};

// A class's name as written in the source.
std::string ReadableName(const std::type_info& type);

// A reference that reads empty once its target is destroyed. T is a Tracked class, or an interface that one has.
// As a designer field it must be bound; see OptionalRef.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (const auto* tracked = dynamic_cast<const Tracked*>(target)) {
      slot = tracked->slot;
      generation = tracked->generation;
      pointer = target;
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : slot(other.slot), generation(other.generation), pointer(other.Get()) {}

  // Null when empty. For use on the spot; never store it.
  T* Get() const { return Tracked::Lives(slot, generation) ? pointer : nullptr; }
  // Where the target was when the reference was made, without asking whether it still lives. Only for an owner that
  // is told before any of its targets is freed.
  T* Remembered() const { return pointer; }
  T& operator*() const {
    T* target = Get();
    if (!target) EmptyReference::Throw(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Tracked::Lives(slot, generation); }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Tracked::Find(slot, generation));
  }

  // All empty references are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Tracked::Find(slot, generation) == Tracked::Find(other.slot, other.generation);
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  uint32_t slot = 0;
  uint32_t generation = 0;
  // Where the target's T lies, found once when the reference is made: a cast from one base to another costs hundreds
  // of instructions at every use of an interface's reference, and the table of targets is another line to read. It
  // is read only while the target lives.
  T* pointer = nullptr;
};

// A designer field that content may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};
