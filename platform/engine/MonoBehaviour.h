#pragma once
// The base of the app's scripts: the per-frame hooks (Start once before the first Update, then
// Update, LateUpdate and FixedUpdate while active and enabled), the application messages, and
// routines (see Routine.h).

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Platform {

class MonoBehaviour : public Behaviour {
 public:
  // Runs the routine up to its first wait. On an inactive object it logs an error and returns an
  // empty handle without running it.
  Coroutine StartCoroutine(Routine routine);
  // Whether StartCoroutine would run a routine now: the object is active in the hierarchy and
  // neither it nor this script is being destroyed (a tree's OnDisable callbacks run while its
  // objects still count as active).
  bool CanStartCoroutines() const noexcept;
  void StopCoroutine(const Coroutine& coroutine);
  void StopAllCoroutines();

 protected:
  MonoBehaviour() = default;

  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class detail::World;
  int executionOrder_ = 0;
  std::uint64_t sequence_ = 0;  // creation order, for equal execution orders
  bool started_ = false;
  bool startQueued_ = false;
  int routineCount_ = 0;
};

}  // namespace Platform
