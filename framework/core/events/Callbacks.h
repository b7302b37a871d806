#pragma once
// Callback shapes whose parameters may be passed by reference: the target may write them and
// the caller sees the written value after the call. The suffix names the by-reference
// positions (ActionRefP2: the second parameter). "Out" parameters are references the target
// must write. All are Base::Delegate, so calling an empty one raises NullReferenceException.

#include "base/Delegate.h"

namespace Quarn {

namespace detail {
template <class... Ts>
struct ActionRefOf;
template <class T>
struct ActionRefOf<T> {
  using type = Base::Delegate<void(T&)>;
};
template <class T1, class T2>
struct ActionRefOf<T1, T2> {
  using type = Base::Delegate<void(T1&, T2&)>;
};

template <class... Ts>
struct ActionRefP2Of;
template <class T1, class T2>
struct ActionRefP2Of<T1, T2> {
  using type = Base::Delegate<void(T1, T2&)>;
};
template <class T1, class T2, class T3>
struct ActionRefP2Of<T1, T2, T3> {
  using type = Base::Delegate<void(T1, T2&, T3)>;
};

template <class... Ts>
struct ActionRefP3Of;
template <class T1, class T2, class T3>
struct ActionRefP3Of<T1, T2, T3> {
  using type = Base::Delegate<void(T1, T2, T3&)>;
};
template <class T1, class T2, class T3, class T4>
struct ActionRefP3Of<T1, T2, T3, T4> {
  using type = Base::Delegate<void(T1, T2, T3&, T4)>;
};
}  // namespace detail

// ActionRef<T>(ref T); ActionRef<T1, T2>(ref T1, ref T2).
template <class... Ts>
using ActionRef = typename detail::ActionRefOf<Ts...>::type;
// ActionRefP2<T1, T2>(T1, ref T2); ActionRefP2<T1, T2, T3>(T1, ref T2, T3).
template <class... Ts>
using ActionRefP2 = typename detail::ActionRefP2Of<Ts...>::type;
template <class T1, class T2, class T3>
using ActionRefP2P3 = Base::Delegate<void(T1, T2&, T3&)>;
// ActionRefP3<T1, T2, T3>(T1, T2, ref T3); ActionRefP3<T1, T2, T3, T4>(T1, T2, ref T3, T4).
template <class... Ts>
using ActionRefP3 = typename detail::ActionRefP3Of<Ts...>::type;
template <class T1, class T2, class T3, class T4, class T5>
using ActionRefP5 = Base::Delegate<void(T1, T2, T3, T4, T5&)>;

template <class T1, class R>
using FuncRef = Base::Delegate<R(T1&)>;
template <class T1, class T2, class R>
using FuncRefP2 = Base::Delegate<R(T1, T2&)>;
template <class T1, class T2, class R>
using FuncOutP2 = Base::Delegate<R(T1, T2&)>;
template <class T1, class T2, class T3, class R>
using FuncRefP3 = Base::Delegate<R(T1, T2, T3&)>;
template <class T1, class T2, class T3, class T4, class R>
using FuncRefP4 = Base::Delegate<R(T1, T2, T3, T4&)>;
template <class T1, class T2, class T3, class T4, class T5, class R>
using FuncRefP5 = Base::Delegate<R(T1, T2, T3, T4, T5&)>;
template <class T1, class T2, class T3, class R>
using FuncRefP2P3 = Base::Delegate<R(T1, T2&, T3&)>;

// (sender, ref argument).
template <class T, class T2>
using HandledEvent = Base::Delegate<void(T, T2&)>;

}  // namespace Quarn
