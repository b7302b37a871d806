#pragma once
// Callback objects: abstract classes with one Invoke that a caller derives from, keeping what
// the call needs in its own fields, so that no callable is allocated per call (the array
// searches, the grid walkers, the island finder).

namespace Quarn {

template <class T>
class ActionCallback {
 public:
  virtual ~ActionCallback() = default;
  virtual void Invoke(T param1) = 0;
};

template <class T1, class T2>
class ActionCallbackRefP2 {
 public:
  virtual ~ActionCallbackRefP2() = default;
  virtual void Invoke(T1 param1, T2& param2) = 0;
};

// FuncCallback<T1, R>: Invoke(T1) → R; FuncCallback<T1, T2, R>: Invoke(T1, T2) → R.
template <class... Ts>
class FuncCallback;

template <class T1, class R>
class FuncCallback<T1, R> {
 public:
  virtual ~FuncCallback() = default;
  virtual R Invoke(T1 param1) = 0;
};

template <class T1, class T2, class R>
class FuncCallback<T1, T2, R> {
 public:
  virtual ~FuncCallback() = default;
  virtual R Invoke(T1 param1, T2 param2) = 0;
};

// Only the third parameter is by reference, whatever the name says.
template <class T1, class T2, class T3, class R>
class FuncCallbackRefP1P2P3 {
 public:
  virtual ~FuncCallbackRefP1P2P3() = default;
  virtual R Invoke(T1 param1, T2 param2, T3& param3) = 0;
};

template <class T1, class T2, class R>
class FuncCallbackRefP2 {
 public:
  virtual ~FuncCallbackRefP2() = default;
  virtual R Invoke(T1 param1, T2& param2) = 0;
};

}  // namespace Quarn
