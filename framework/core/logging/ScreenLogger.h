#pragma once
// The on-screen log overlay. Only its single instance and its ShowLog switch are used by the app
// (the entry component hides it at start); drawing the overlay is not built.

#include "platform/engine/MonoBehaviour.h"

namespace Quarn::Engine {

class ScreenLogger : public Platform::MonoBehaviour {
 public:
  ScreenLogger() = default;

  // The overlay: once found or made, the same instance on every call. Otherwise the first one in
  // the loaded scenes, else a clone of the resource template "ScreenLoggerPrefab", else a new
  // scene object "ScreenLogger" carrying one. None (logged) when even that fails; the next call
  // then tries again.
  static Platform::Ref<ScreenLogger> Instance();

  // Whether the overlay draws.
  bool ShowLog = true;

  static inline Platform::Ref<ScreenLogger> instance;
  static inline bool instantiated = false;
};

}  // namespace Quarn::Engine
