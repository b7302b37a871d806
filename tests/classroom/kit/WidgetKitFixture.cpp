/*
 * Builds a small playable scene for the widget tests and drives it through a scripted pointer.
 * SetUp swaps the process-wide device audio and input source for recorded or scripted ones, then
 * creates a sound player, a camera with a 2D raycaster and an event system; TearDown puts the
 * globals back before the engine goes. Drag and Tap turn world points into pixels through Screen,
 * feed the shared `pointer` and step frames so the event system sees each change. Pointer skips
 * that path and builds event data for direct handler calls. SilentSound and Playing work as a
 * pair: one makes a clip, the other counts the sources playing it.
 */
#include "tests/classroom/kit/WidgetKitFixture.h"

#include <string_view>

#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceAudio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/RaycastResult.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Classroom::Testing {

namespace {

// Each exposed parameter names its group by full path from the master, so renaming a child group
// means changing its path here too.
constexpr std::string_view kWidgetKitMixer = R"({
  "master": {"name": "Master", "children": [{"name": "Music"}, {"name": "Fx"}]},
  "exposedParameters": [
    {"name": "masterVolume", "group": "Master", "property": "volume"},
    {"name": "musicVolume", "group": "Master/Music", "property": "volume"},
    {"name": "fxVolume", "group": "Master/Fx", "property": "volume"}]})";

}  // namespace

void WidgetKitTest::SetUp() {
  EngineTest::SetUp();
  ::Velmoor::App::Testing::RegisterTestModules();
  RegisterClassroomGameTypes(Base::Reflection::Registry::Global());

  // SetAudio hands back the device it replaces; it is kept so that TearDown can restore it for
  // later tests.
  previousDevice_ =
      Platform::Device::SetAudio(std::make_shared<Platform::Device::RecordingDeviceAudio>(7.0f));
  const auto source = [this](const char* name, const Ref<Platform::Transform>& parent) {
    auto object = CreateObject(name, parent);
    auto audio = object->AddComponent<Platform::AudioSource>();
    // Without this a source could start by itself when its object becomes active and disturb the
    // counts from Playing.
    audio->SetPlayOnAwake(false);
    return audio;
  };
  const auto inactiveSource = [&](const char* name) {
    auto audio = source(name, {});
    audio->GameObject()->SetActive(false);
    return audio;
  };
  const auto instancePrefab = inactiveSource("InstancePrefab");
  const auto musicPrefab = inactiveSource("MusicPrefab");
  auto playerObject = CreateObject("SoundPlayer");
  // The object stays inactive while the component is added and its fields are filled, so the
  // player first becomes active with its mixer, default source and both prefabs in place.
  // Activating it earlier would let it start without them.
  playerObject->SetActive(false);
  const auto defaultSource = source("Default", playerObject->Transform());
  auto player = playerObject->AddComponent<Quarn::Sound::SoundPlayer>();
  using Platform::Testing::SetField;
  SetField(*player, "_mixer",
           Base::Any::From(Platform::AudioMixer::Parse("Mixer", kWidgetKitMixer)));
  SetField(*player, "_defaultAudioSource", Base::Any::From(defaultSource));
  SetField(*player, "_defaultAudioInstancePrefab", Base::Any::From(instancePrefab));
  SetField(*player, "_defaultMusicAudioSourcePrefab", Base::Any::From(musicPrefab));
  playerObject->SetActive(true);

  camera = CreateWith<Platform::Camera>("Main Camera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->GameObject()->SetTag("MainCamera");
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  auto events = CreateObject("EventSystem");
  events->AddComponent<Platform::EventSystem>();
  events->AddComponent<Platform::StandaloneInputModule>();
  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  // One frame lets the new components start before a test sends input.
  Step();
}

// The input source and the device audio outlive a single test, so both are reset here, ahead of
// the engine's own teardown.
void WidgetKitTest::TearDown() {
  Platform::Input::SetSource(nullptr);
  Platform::Device::SetAudio(previousDevice_);
  EngineTest::TearDown();
}

// Each move gets its own frame, so a handler sees gradual motion instead of one jump. From x = 0
// to x = 2 with 4 steps the pointer visits 0.5, 1, 1.5 and 2; the last move already lands on `to`,
// so the release adds no travel. With `steps` at 0 the loop is skipped and the pointer goes
// straight from press to release.
void WidgetKitTest::Drag(const Vector3& from, const Vector3& to, int steps) {
  pointer->Press(Screen(from));
  Step();
  for (int i = 1; i <= steps; ++i) {
    pointer->MoveTo(
        Screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
    Step();
  }
  pointer->Release(Screen(to));
  Step();
}

void WidgetKitTest::Tap(const Vector3& at) {
  pointer->Tap(Screen(at));
  Step(2);
}

void WidgetKitTest::Touchable(const Ref<Platform::GameObject>& object, const Vector2& size) {
  object->AddComponent<Platform::BoxCollider2D>()->SetSize(size);
}

std::shared_ptr<Platform::PointerEventData> WidgetKitTest::Pointer(const Vector3& at, Vector2 delta,
                                                                   bool withCamera) {
  // The event data carries an empty event system reference, so a handler under test can't reach
  // the scene's one through it.
  auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>());
  data->SetPointerId(-1);
  data->SetPosition(Screen(at));
  // The press point is worked back from the travel: at the world origin with a delta of (20, 0),
  // the position is (960, 540) and the press (940, 540).
  data->SetPressPosition(Screen(at) - delta);
  data->SetDelta(delta);
  // The press camera is found through the raycast module; with `withCamera` false the press
  // raycast stays unset, which covers handlers that meet a press without a camera.
  if (withCamera) {
    Platform::RaycastResult press;
    press.module = camera->GameObject()->GetComponent<Platform::Physics2DRaycaster>();
    data->SetPointerPressRaycast(press);
  }
  return data;
}

Platform::Ref<Quarn::Sound::AudioClipSound> WidgetKitTest::SilentSound(const std::string& name,
                                                                       float seconds,
                                                                       bool looping) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  // One channel at 1000 samples a second makes the length easy to read: 0.5 seconds gives 500
  // samples. The cast drops any fraction of a sample.
  sound->Data.Clip =
      Platform::AudioClip::Create(name, static_cast<int>(seconds * 1000.0f), 1, 1000);
  sound->Data.IsLooping = looping;
  return sound;
}

int WidgetKitTest::Playing(const Ref<Quarn::Sound::AudioClipSound>& sound) {
  int count = 0;
  // The `true` includes sources on inactive objects. Matching goes by clip, so two sound assets
  // sharing one clip would be counted together.
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>(true))
    if (source->Clip() == sound->Data.Clip && source->IsPlaying()) ++count;
  return count;
}

}  // namespace Velmoor::App::Classroom::Testing
