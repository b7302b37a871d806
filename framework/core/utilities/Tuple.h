#pragma once
// Factories of the small tuples with the types inferred: Tuple::New(a, b) is a Pair<T1, T2>,
// Tuple::New(a, b, c) a Trio<T1, T2, T3>.

#include <utility>

#include "framework/core/utilities/Pair.h"
#include "framework/core/utilities/Trio.h"

namespace Quarn::Tuple {

template <class T1, class T2>
Pair<T1, T2> New(T1 a, T2 b) {
  return Pair<T1, T2>(std::move(a), std::move(b));
}

template <class T1, class T2, class T3>
Trio<T1, T2, T3> New(T1 a, T2 b, T3 c) {
  return Trio<T1, T2, T3>(std::move(a), std::move(b), std::move(c));
}

}  // namespace Quarn::Tuple
