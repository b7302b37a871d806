#pragma once
// Three values grouped as one value. Trio<T> (one type) can be indexed and searched;
// Trio<T1, T2, T3> only holds its fields.

#include <utility>

#include "framework/core/utilities/ValueEquality.h"

namespace Quarn {

template <class... Ts>
class Trio;

template <class T>
class Trio<T> {
 public:
  T A{};
  T B{};
  T C{};

  Trio() = default;
  Trio(T a, T b, T c) : A(std::move(a)), B(std::move(b)), C(std::move(c)) {}

  // 0 is A, 1 is B; every other index, negative ones included, is C.
  T& operator[](int index) { return index == 0 ? A : index == 1 ? B : C; }
  const T& operator[](int index) const { return index == 0 ? A : index == 1 ? B : C; }

  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  // The first of A, B, C equal to value, or -1.
  int IndexOf(const T& value) const {
    if (ValueEquals(A, value)) return 0;
    if (ValueEquals(B, value)) return 1;
    if (ValueEquals(C, value)) return 2;
    return -1;
  }
  void Clear() {
    A = T{};
    B = T{};
    C = T{};
  }
};

template <class T1, class T2, class T3>
class Trio<T1, T2, T3> {
 public:
  T1 A{};
  T2 B{};
  T3 C{};

  Trio() = default;
  Trio(T1 a, T2 b, T3 c) : A(std::move(a)), B(std::move(b)), C(std::move(c)) {}
};

}  // namespace Quarn
