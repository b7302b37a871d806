#pragma once
// The on-screen keyboard as the system reports it: whether the device has one, whether it is
// shown and the screen area it covers (pixels; y is the distance of its top edge from the top of
// the screen). A desktop has a real keyboard and no on-screen one, so the stand-in
// (LocalOnScreenKeyboard) answers "not supported", hidden, an empty area. Tests and demos install
// a ScriptedOnScreenKeyboard and move it by hand. Main thread only.

#include <memory>

#include "platform/engine/math/Rect.h"

namespace Platform::Device {

class IOnScreenKeyboard {
 public:
  virtual ~IOnScreenKeyboard() = default;
  virtual bool IsSupported() = 0;
  virtual bool Visible() = 0;
  virtual Rect Area() = 0;
};

class LocalOnScreenKeyboard final : public IOnScreenKeyboard {
 public:
  bool IsSupported() override { return false; }
  bool Visible() override { return false; }
  Rect Area() override { return {}; }
};

// Answers from its fields.
class ScriptedOnScreenKeyboard final : public IOnScreenKeyboard {
 public:
  bool IsSupported() override { return Supported; }
  bool Visible() override { return Shown; }
  Rect Area() override { return KeyboardArea; }

  bool Supported = true;
  bool Shown = false;
  Rect KeyboardArea;
};

// The keyboard the app asks: a LocalOnScreenKeyboard until replaced.
IOnScreenKeyboard& OnScreenKeyboard();
// Installs `keyboard` (none installs a fresh LocalOnScreenKeyboard) and returns the one it
// replaces.
std::shared_ptr<IOnScreenKeyboard> SetOnScreenKeyboard(std::shared_ptr<IOnScreenKeyboard> keyboard);

}  // namespace Platform::Device
