#pragma once

#include <array>
#include <cstring>
#include <type_traits>

// Remembers which member function a listener or a delayed call runs, so that it can be taken back by that name.
class MethodId {
 public:
  MethodId() = default;
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  MethodId(Method method) {
    static_assert(sizeof method <= sizeof bytes);
    std::memcpy(bytes.data(), &method, sizeof method);
  }

  bool operator==(const MethodId&) const = default;

 private:
  std::array<char, 2 * sizeof(void*)> bytes{};
};
