#include "tests/games/dino/elements/ElementsFixture.h"

#include <nlohmann/json.hpp>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"
#include "games/dino/flow/DinoGameController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Dino::Testing {

void ElementsTest::SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

void ElementsTest::SetUp() {
  EngineTest::SetUp();
  camera = CreateWith<Platform::Camera>("WorldCamera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  camera->GameObject()->AddComponent<Platform::PhysicsRaycaster>();
  auto draggable = camera->GameObject()->AddComponent<Lib::Cameras::DraggableCamera>();
  Ref<Platform::GameObject> events = CreateObject("EventSystem");
  events->AddComponent<Platform::EventSystem>();
  events->AddComponent<Platform::StandaloneInputModule>();
  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);

  // Templates live under an inactive holder: out of the scene, as a bundle's are.
  Ref<Platform::GameObject> templates = CreateObject("Templates");
  templates->SetActive(false);
  boxTemplate = CreateObject("GiftBox", templates->Transform());
  AddAnimator(boxTemplate, R"([{"name": "StartFromFly", "type": "Bool"},
                               {"name": "Open", "type": "Trigger"}])");
  boxTemplate->AddComponent<Platform::BoxCollider>();
  boxTemplate->AddComponent<Lib::Util::SimpleDraggableBehaviour>();

  controller = CreateWith<DinoGameController>("World");
  controller->_dinoCamera = camera;
  controller->_draggableCamera = draggable;
  controller->_dinoBoxPrefab = boxTemplate;
  elementsRoot = CreateObject("Location", controller->Transform())->Transform();
  Step();
}

void ElementsTest::TearDown() {
  using Quarn::Service::ServiceContainer;
  Platform::Input::SetSource(nullptr);
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  EngineTest::TearDown();
}

void ElementsTest::Furnish(const Ref<DinoInteractiveElementBehaviour>& element, float x) {
  element->Transform()->SetPosition({x, 0.0f, 0.0f});
  element->Box = CreateObject("Box", element->Transform());
  element->Body = CreateObject("Body", element->Transform());
  element->Body->Transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  Ref<Platform::GameObject> tapArea = CreateObject("TapArea", element->Transform());
  // In front of the box, so that a tap on the element hits the element's own area.
  tapArea->Transform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
  tapArea->AddComponent<Platform::BoxCollider>();
  tapArea->AddComponent<Lib::Util::SimpleDraggableBehaviour>();
}

void ElementsTest::Watch(IDinoInteractiveElement& element, ElementJournal& journal) {
  journal.subscriptions.push_back(element.ActivationStateChanged().Subscribe(
      [&journal](const auto&, InteractiveElementActivationState state) {
        journal.entries.push_back("state " + std::to_string(static_cast<int>(state)));
      }));
  journal.subscriptions.push_back(element.Activated().Subscribe(
      [&journal](const auto&) { journal.entries.push_back("activated"); }));
}

void ElementsTest::TapAt(const Vector3& world) {
  const Vector3 screen = camera->WorldToScreenPoint(world);
  pointer->Tap({screen.x, screen.y});
  Step(2);
}

void ElementsTest::DragBetween(const Vector3& from, const Vector3& to, int frames) {
  const Vector3 start = camera->WorldToScreenPoint(from);
  const Vector3 end = camera->WorldToScreenPoint(to);
  pointer->Press({start.x, start.y});
  Step();
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    pointer->MoveTo({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
    Step();
  }
  pointer->Release({end.x, end.y});
  Step(2);
}

Ref<Platform::Animator> ElementsTest::AddAnimator(const Ref<Platform::GameObject>& object,
                                                  const std::string& parameters) {
  Ref<Platform::Animator> animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": )" + parameters +
                            R"(, "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      object->Name()));
  return animator;
}

Ref<Platform::AudioClip> ElementsTest::Clip(const std::string& name) {
  return Platform::AudioClip::Create(name, 22050, 1, 44100, false);
}

Ref<Platform::AudioSource> ElementsTest::AddSource(const Ref<Platform::GameObject>& object) {
  Ref<Platform::AudioSource> source = object->AddComponent<Platform::AudioSource>();
  source->SetClip(Clip(object->Name() + "Clip"));
  source->SetPlayOnAwake(false);
  return source;
}

std::vector<Ref<Platform::GameObject>> ElementsTest::Boxes(
    const DinoInteractiveElementBehaviour& element) {
  std::vector<Ref<Platform::GameObject>> boxes;
  if (!element.Box) return boxes;
  const Ref<Platform::Transform> box = element.Box->Transform();
  for (int i = 0; i < box->ChildCount(); ++i) boxes.push_back(box->GetChild(i)->GameObject());
  return boxes;
}

}  // namespace Velmoor::App::Dino::Testing
