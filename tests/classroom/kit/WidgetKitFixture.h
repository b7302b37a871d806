#pragma once
// The widget kit's fixture: the headless engine with the classroom's types, an orthographic
// camera at (0, 0, -10) showing 10 units of height on the 1920 x 1080 screen (108 px a unit,
// world origin at the screen centre) with a 2D physics raycaster, an event system fed by a
// scripted pointer, and a sound player with silent looping and one-shot sounds.

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/sound/AudioClipSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace Platform::Device {
class IDeviceAudio;
}

namespace Velmoor::App::Classroom::Testing {

class WidgetKitTest : public Platform::Testing::EngineTest {
 protected:
  template <class T>
  using Ref = Platform::Ref<T>;
  using Vector2 = Platform::Vector2;
  using Vector3 = Platform::Vector3;

  static constexpr float kPixelsPerUnit = 108.0f;

  void SetUp() override;
  void TearDown() override;

  // Where a world point shows on the screen.
  static Vector2 Screen(const Vector3& world) {
    return {960.0f + world.x * kPixelsPerUnit, 540.0f + world.y * kPixelsPerUnit};
  }
  // A press at `from`, moves in `steps` frames to `to`, and a release there (world points).
  void Drag(const Vector3& from, const Vector3& to, int steps = 4);
  void Tap(const Vector3& at);
  // A 2D box collider of `size` on the object, so the pointer finds it.
  static void Touchable(const Ref<Platform::GameObject>& object, const Vector2& size);
  // Pointer data as the camera's raycaster delivers it, at a world point, moved by `delta` px.
  std::shared_ptr<Platform::PointerEventData> Pointer(const Vector3& at, Vector2 delta = {},
                                                      bool withCamera = true);

  // A silent sound asset of `seconds`; looping ones play until stopped.
  Ref<Quarn::Sound::AudioClipSound> SilentSound(const std::string& name, float seconds,
                                                bool looping);
  // How many sources play the sound's clip now.
  static int Playing(const Ref<Quarn::Sound::AudioClipSound>& sound);

  Ref<Platform::Camera> camera;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;

 private:
  std::shared_ptr<Platform::Device::IDeviceAudio> previousDevice_;
};

}  // namespace Velmoor::App::Classroom::Testing
