#pragma once
// The mini-games' fixture: the headless engine with every module registered (so that documents'
// field names reach the components), and helpers that build the templates' few parts in code.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/text/FontAsset.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Alphabet::Testing {

using Platform::Ref;
using Platform::Vector3;
using Platform::Testing::SetField;

class MinigameFixture : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }
  void SetUp() override {
    EngineTest::SetUp();
    if (!Platform::FontAsset::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  void TearDown() override {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    EngineTest::TearDown();
  }

  Ref<Platform::RichTextWorld> MakeLabel(std::string name, Ref<Platform::Transform> parent,
                                         Vector3 localPosition = {}) {
    Ref<Platform::RichTextWorld> label =
        CreateWith<Platform::RichTextWorld>(std::move(name), std::move(parent));
    label->SetFontSize(40);
    label->SetRectSize({400, 60});
    label->SetEnableWordWrapping(false);
    label->SetAlignment(Platform::TextAlignmentOptions::Center);
    label->Transform()->SetLocalPosition(localPosition);
    return label;
  }

  // Steps frames until the test holds (checked before each frame); false after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // A camera with a 2D physics raycaster, an event system and a scripted pointer, so that taps
  // reach colliders as a child's finger does.
  void UseRealPointer() {
    camera = CreateWith<Platform::Camera>("Main Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->GameObject()->SetTag("MainCamera");
    camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
    Ref<Platform::GameObject> events = CreateObject("EventSystem");
    events->AddComponent<Platform::EventSystem>();
    events->AddComponent<Platform::StandaloneInputModule>();
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
    Step();
  }
  void TapAt(const Vector3& world) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    pointer->Tap({screen.x, screen.y});
    Step(2);
  }

  Ref<Platform::Camera> camera;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;

  // A press and its release on the click area, as the event system hands them over.
  static void Tap(const Ref<Lib::Util::SimpleDraggableBehaviour>& clickArea) {
    Platform::PointerEventData data({});
    data.SetPointerId(0);
    clickArea->OnPointerDown(data);
    clickArea->OnPointerUp(data);
  }
};

}  // namespace Velmoor::App::Alphabet::Testing
