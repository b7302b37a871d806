#pragma once
// Five values of five types grouped as one value, indexed through boxed values (Base::Any).

#include <utility>

#include "base/Any.h"

namespace Quarn {

template <class T1, class T2, class T3, class T4, class T5>
class Penta {
 public:
  T1 A{};
  T2 B{};
  T3 C{};
  T4 D{};
  T5 E{};

  Penta() = default;
  Penta(T1 a, T2 b, T3 c, T4 d, T5 e)
      : A(std::move(a)), B(std::move(b)), C(std::move(c)), D(std::move(d)), E(std::move(e)) {}

  // 0 A, 1 B, 2 C, 3 D; every other index, negative ones included, is E.
  Base::Any operator[](int index) const { return Get(index); }
  Base::Any Get(int index) const {
    switch (index) {
      case 0:
        return Base::Any::From(A);
      case 1:
        return Base::Any::From(B);
      case 2:
        return Base::Any::From(C);
      case 3:
        return Base::Any::From(D);
      default:
        return Base::Any::From(E);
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
      case 3:
        D = value.Cast<T4>();
        break;
      default:
        E = value.Cast<T5>();
        break;
    }
  }
};

}  // namespace Quarn
