#pragma once
// The shared game components' fixture: the headless engine with every module registered, a
// 1920 x 1080 screen, English as the current language, editor fields set through the registry
// (as a document sets them), makers of UI rects and of real decoded clips (WAV bytes made here),
// and a clip provider standing in for the bundle asset service. Service layers are emptied after
// each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Any.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/MapAssetProvider.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {
class AudioSource;
}

namespace Velmoor::App::Testing {

using Platform::PointerEventData;
using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Assets by project path for the asset references of the components under test.
using ClipProviderService = Velmoor::Testing::MapAssetProvider;

class SharedWidgetsTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Sets or reads a registered field of the object's type (or of a base) by name.
  static void SetField(Platform::Object& object, std::string_view name, const Base::Any& value) {
    Platform::Testing::SetField(object, name, value);
  }
  template <class V>
  static void Set(Platform::Object& object, std::string_view name, V value) {
    SetField(object, name, Base::Any::From(std::move(value)));
  }
  static Base::Any GetField(const Platform::Object& object, std::string_view name);
  template <class V>
  static V Get(const Platform::Object& object, std::string_view name) {
    return GetField(object, name).template Cast<V>();
  }

  // A clip decoded from WAV bytes: `seconds` of a quiet tone, mono 16-bit at 8000 Hz.
  static Platform::Ref<Platform::AudioClip> Clip(float seconds, std::string name = "clip");
  // Sources in the scene that play this clip now.
  static int SourcesPlaying(const Platform::Ref<Platform::AudioClip>& clip);

  // A rect of `size` at `position` (anchored position) under `parent`.
  Platform::Ref<Platform::RectTransform> MakeRect(std::string name,
                                                  const Platform::Ref<Platform::Transform>& parent,
                                                  Platform::Vector2 size,
                                                  Platform::Vector2 position = {});
  // An inactive object with the component; Activate runs its Awake and OnEnable after the
  // fields are set, as a document's loading does.
  template <class T>
  Platform::Ref<T> MakeInactive(std::string name,
                                const Platform::Ref<Platform::Transform>& parent = {},
                                bool rect = false) {
    Platform::Ref<Platform::GameObject> object = CreateObject(std::move(name), parent, rect);
    object->SetActive(false);
    return object->AddComponent<T>();
  }

  std::shared_ptr<ClipProviderService> Provider();

 private:
  std::shared_ptr<ClipProviderService> provider_;
};

}  // namespace Velmoor::App::Testing
