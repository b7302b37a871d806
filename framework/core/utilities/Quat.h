#pragma once
// Four values grouped as one value. Quat<T> (one type) is indexed by reference; Quat<T1, .., T4>
// is indexed through boxed values (Base::Any). Quat<>::New builds the four-type form with the
// types inferred.

#include <utility>

#include "base/Any.h"

namespace Quarn {

template <class... Ts>
class Quat;

template <class T>
class Quat<T> {
 public:
  T A{};
  T B{};
  T C{};
  T D{};

  Quat() = default;
  Quat(T a, T b, T c, T d) : A(std::move(a)), B(std::move(b)), C(std::move(c)), D(std::move(d)) {}

  // 0 A, 1 B, 2 C; every other index, negative ones included, is D.
  T& operator[](int index) { return index == 0 ? A : index == 1 ? B : index == 2 ? C : D; }
  const T& operator[](int index) const {
    return index == 0 ? A : index == 1 ? B : index == 2 ? C : D;
  }
};

template <class T1, class T2, class T3, class T4>
class Quat<T1, T2, T3, T4> {
 public:
  T1 A{};
  T2 B{};
  T3 C{};
  T4 D{};

  Quat() = default;
  Quat(T1 a, T2 b, T3 c, T4 d)
      : A(std::move(a)), B(std::move(b)), C(std::move(c)), D(std::move(d)) {}

  // 0 A, 1 B, 2 C; every other index is D.
  Base::Any operator[](int index) const { return Get(index); }
  Base::Any Get(int index) const {
    switch (index) {
      case 0:
        return Base::Any::From(A);
      case 1:
        return Base::Any::From(B);
      case 2:
        return Base::Any::From(C);
      default:
        return Base::Any::From(D);
    }
  }
  // The value must hold the addressed field's type: otherwise Base::InvalidCastException and
  // the field keeps its value.
  void Set(int index, const Base::Any& value) {
    switch (index) {
      case 0:
        A = value.Cast<T1>();
        break;
      case 1:
        B = value.Cast<T2>();
        break;
      case 2:
        C = value.Cast<T3>();
        break;
      default:
        D = value.Cast<T4>();
        break;
    }
  }
};

// The factory: Quat<>::New(a, b, c, d).
template <>
class Quat<> {
 public:
  template <class T1, class T2, class T3, class T4>
  static Quat<T1, T2, T3, T4> New(T1 a, T2 b, T3 c, T4 d) {
    return Quat<T1, T2, T3, T4>(std::move(a), std::move(b), std::move(c), std::move(d));
  }
};

}  // namespace Quarn
