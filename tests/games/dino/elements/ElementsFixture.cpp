/*
 * Builds a small pet scene in code and plays scripted taps, drags and visits on it. SetUp makes
 * the camera, pointer, templates, controller and baked ground, and the instance helpers rely on
 * those members, so they work only after it. Dinosaurs get a kind whose body prefab is the shared
 * body template. For those from MakeDino, each start of an animator action flows through a reactor
 * subscription into _actions, which Actions reads. TearDown cuts these subscriptions and the
 * pointer source before the base class shuts the engine down.
 */
#include "tests/games/dino/elements/ElementsFixture.h"

#include <nlohmann/json.hpp>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/progress/DinoBodyInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Dino::Testing {

// Runs once, before the first test's SetUp, so the module types are registered by the time
// components are added.
void ElementsTest::SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

void ElementsTest::SetUp() {
  EngineTest::SetUp();
  camera = CreateWith<Platform::Camera>("WorldCamera");
  // Without perspective, depth does not shift a point on the screen: a tap aimed at an element's
  // centre also lands on its tap area one unit nearer the camera.
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  camera->GameObject()->AddComponent<Platform::PhysicsRaycaster>();
  auto draggable = camera->GameObject()->AddComponent<Lib::Cameras::DraggableCamera>();
  Ref<Platform::GameObject> events = CreateObject("EventSystem");
  events->AddComponent<Platform::EventSystem>();
  events->AddComponent<Platform::StandaloneInputModule>();
  // The fixture and Input share this one object, so what a helper scripts on pointer is what the
  // input module reads.
  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);

  // Templates live under an inactive holder: out of the scene, as a bundle's are.
  Ref<Platform::GameObject> templates = CreateObject("Templates");
  templates->SetActive(false);
  // Kept because HatchDino parents its prefab under the same inactive holder later on.
  _templates = templates;
  boxTemplate = CreateObject("GiftBox", templates->Transform());
  AddAnimator(boxTemplate, R"([{"name": "StartFromFly", "type": "Bool"},
                               {"name": "Open", "type": "Trigger"}])");
  boxTemplate->AddComponent<Platform::BoxCollider>()->SetIsTrigger(true);
  boxTemplate->AddComponent<Lib::Util::SimpleDraggableBehaviour>();

  controller = CreateWith<DinoGameController>("World");
  controller->_dinoCamera = camera;
  controller->_draggableCamera = draggable;
  controller->_dinoBoxPrefab = boxTemplate;
  elementsRoot = CreateObject("Location", controller->Transform())->Transform();

  Ref<Platform::GameObject> ground = CreateObject("Ground");
  // The box is 1 high and centred at -0.5, so its top lies at -0.5 + 0.5 = 0, the height at which
  // elements and dinosaurs are placed.
  ground->Transform()->SetPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<Platform::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
  Ref<Platform::NavMeshSurface> surface = ground->AddComponent<Platform::NavMeshSurface>();
  // Limits the bake to the ground's own hierarchy, so colliders elsewhere in the scene do not
  // shape the paths.
  surface->SetCollectObjects(Platform::CollectObjects::Children);
  surface->SetAgentRadius(0.2f);
  // Baked once, after the collider is in place. Elements that a test makes later are not part of
  // this mesh.
  surface->BuildNavMesh();

  // A body: every simple action is a short state that reports its start and goes back to Idle.
  _bodyTemplate = CreateObject("Body", templates->Transform());
  // The states and parameters lists are left open here; their closing brackets are added when the
  // whole document is put together below.
  std::string states = R"([{"name": "Idle"})";
  std::string parameters =
      R"([{"name": "Go", "type": "Bool"}, {"name": "Velocity", "type": "Float"})";
  std::string anyState;
  // Each pass adds three parts that must agree on the action's name: a trigger, a state playing
  // Act, and a transition from any state on that trigger. For "Eating" the reactor's tag becomes
  // "Test.Eating", and MakeDino relies on that prefix.
  for (const char* action : {"Eating", "RoarFront", "Dance"}) {
    parameters += std::string(R"(, {"name": ")") + action + R"(", "type": "Trigger"})";
    states += std::string(R"(, {"name": ")") + action + R"(", "motion": "Act",
      "behaviours": [{"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
                      "fields": {"_tag": "Test.)" +
              action + R"("}}],
      "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": true}]})";
    // This list starts out empty, unlike the other two, so the first entry must go in without a
    // leading comma.
    anyState += std::string(anyState.empty() ? "" : ", ") + R"({"to": ")" + action +
                R"(", "conditions": [{"mode": "If", "parameter": ")" + action + R"("}]})";
  }
  Ref<Platform::Animator> bodyAnimator = _bodyTemplate->AddComponent<Platform::Animator>();
  // The three action states share the clip Act. It has no curves, so it moves nothing and only
  // gives the state its 0.3 s.
  bodyAnimator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": )" + parameters + R"(], "clips": [{"name": "Act",
        "length": 0.3, "wrapMode": "Once", "curves": [], "events": []}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": )" +
                            states + R"(], "anyStateTransitions": [)" + anyState + "]}]}"),
      "DinoBody"));
  Ref<DinoBodyInformer> informer = _bodyTemplate->AddComponent<DinoBodyInformer>();
  Platform::Testing::SetField(informer, "_dinoAnimator", bodyAnimator);
  Platform::Testing::SetField(informer, "_tooltipAnchor", _bodyTemplate->Transform());
  Step();
}

// Makes a new kind on each call, but all of them share _bodyTemplate, so a change to that template
// reaches every kind.
Ref<DinoLifeLineConfig> ElementsTest::KindFor(GrowthTargetType wish) {
  Ref<DinoBodyConfig> bodies = Platform::ScriptableObject::CreateInstance<DinoBodyConfig>();
  DinoBody body;
  body.BodyPrefab = _bodyTemplate;
  bodies->Bodies.push_back(body);
  Ref<DinoLifeLineConfig> kind = Platform::ScriptableObject::CreateInstance<DinoLifeLineConfig>();
  kind->SetName("TestKind");
  kind->_body = bodies;
  DinoGrowthPlanItem item;
  item.StartAfterSec = 0.0f;
  item.GrowthTarget = wish;
  // The same item stands in the plan twice, so moving on to the second entry leaves the wish
  // unchanged.
  kind->_growthPlan = {item, item};
  return kind;
}

// Adds the physics, navigation and body root first and wires them into the controller's fields, so
// that they are in place when Init runs.
Ref<DinoController> ElementsTest::MakeDino(const std::string& name, float x, float z,
                                           GrowthTargetType wish) {
  Ref<Platform::GameObject> object = CreateObject(name);
  object->Transform()->SetPosition({x, 0.0f, z});
  Ref<Platform::Rigidbody> body = object->AddComponent<Platform::Rigidbody>();
  body->SetUseGravity(false);
  body->SetConstraints(Platform::RigidbodyConstraints::FreezeRotation);
  Ref<Platform::NavMeshAgent> agent = object->AddComponent<Platform::NavMeshAgent>();
  Ref<Platform::GameObject> bodyRoot = CreateObject("BodyRoot", object->Transform());
  Ref<DinoController> dino = object->AddComponent<DinoController>();
  // Switched off right after it is added, before any frame can run its loop.
  dino->SetEnabled(false);
  dino->_dinoRigidbody = body;
  dino->_navMeshAgent = agent;
  dino->_bodyRoot = bodyRoot->Transform();
  DinoStateData record;
  dino->Init(controller, KindFor(wish), record);
  // Without a body informer nothing is subscribed, and this dinosaur adds nothing to the action
  // counts.
  if (auto informer = dino->BodyInformer()) {
    for (const auto& reactor :
         informer->DinoAnimator()->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
      // Cuts off the five characters of "Test.", so "Test.Eating" counts as "Eating". Tags must
      // have at least five characters, since substr throws std::out_of_range when it starts past
      // the end.
      const std::string action = reactor->Tag().value_or("").substr(5);
      // The handler captures the fixture, so the subscription is kept for TearDown to dispose. The
      // name is captured by value because the local string ends with this pass.
      _actionSubscriptions.push_back(
          reactor->InRange().Subscribe([this, action](const auto&) { ++_actions[action]; }));
    }
  }
  return dino;
}

// The first call in a test builds the prefab and the config; later calls reuse both. Reactors are
// not subscribed here, so Actions does not count what a hatched dinosaur does.
Ref<DinoController> ElementsTest::HatchDino(float x, float z) {
  if (!controller->_dinoPrefab) {
    Ref<Platform::GameObject> prefab = CreateObject("Hatched", _templates->Transform());
    Ref<Platform::Rigidbody> body = prefab->AddComponent<Platform::Rigidbody>();
    body->SetUseGravity(false);
    Ref<DinoController> dino = prefab->AddComponent<DinoController>();
    dino->SetEnabled(false);
    dino->_dinoRigidbody = body;
    dino->_bodyRoot = CreateObject("BodyRoot", prefab->Transform())->Transform();
    Ref<DinoConfig> config = Platform::ScriptableObject::CreateInstance<DinoConfig>();
    // With a single kind in the list, whichever way one is picked the result is the same.
    config->_dinos = {KindFor(GrowthTargetType::ToEat)};
    controller->_dinoConfig = config;
    controller->_dinoPrefab = prefab;
  }
  controller->BornDino();
  // Relies on BornDino having put the new dinosaur at the end of the list. BornDino takes no
  // position, so the place is set afterwards.
  Ref<DinoController> dino = controller->DinoControllers().back();
  dino->Transform()->SetPosition({x, 0.0f, z});
  return dino;
}

namespace {

// Runs one visit as a dinosaur's behaviour loop would, and says when it has ended.
class VisitRunner final : public Platform::MonoBehaviour {
 public:
  // The flag is a plain pointer, so the caller's bool must outlive the visit.
  void Run(Ref<IDinoInteractiveElement> element, Ref<DinoController> dino, bool* done) {
    StartCoroutine(Visit(std::move(element), std::move(dino), done));
  }

 private:
  // The references are taken by value, so the coroutine's frame keeps them for as long as the
  // visit is suspended.
  Platform::Routine Visit(Ref<IDinoInteractiveElement> element, Ref<DinoController> dino,
                          bool* done) {
    Platform::Routine visit = element->Interact(dino);
    // Control comes back only when the element's routine has ended, so a visit that is cut short
    // leaves the flag false.
    co_await std::move(visit);
    *done = true;
  }
};

}  // namespace

// Clears the flag before starting, and gives every visit a runner object of its own, so several
// visits can overlap.
void ElementsTest::StartVisit(IDinoInteractiveElement& element, const Ref<DinoController>& dino,
                              bool& done) {
  done = false;
  CreateWith<VisitRunner>("Visit of " + dino->GameObject()->Name())
      ->Run(Ref<IDinoInteractiveElement>(&element), dino, &done);
}

// Looks the name up without inserting it; an action that never started, or an unknown name, gives
// 0.
int ElementsTest::Actions(const std::string& trigger) const {
  const auto found = _actions.find(trigger);
  return found == _actions.end() ? 0 : found->second;
}

// Undoes what outlives a single test: handlers that point at this fixture, the global input source
// and the permanent services.
void ElementsTest::TearDown() {
  using Quarn::Service::ServiceContainer;
  for (auto& subscription : _actionSubscriptions) subscription.Dispose();
  Platform::Input::SetSource(nullptr);
  // A test may not have created the permanent layer, so its presence is checked before it is
  // disposed.
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  EngineTest::TearDown();
}

// Box starts without children, so whatever Boxes finds there was added later.
void ElementsTest::Furnish(const Ref<DinoInteractiveElementBehaviour>& element, float x) {
  element->Transform()->SetPosition({x, 0.0f, 0.0f});
  element->Box = CreateObject("Box", element->Transform());
  element->Body = CreateObject("Body", element->Transform());
  element->Body->Transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  Ref<Platform::GameObject> tapArea = CreateObject("TapArea", element->Transform());
  // In front of the box, so that a tap on the element hits the element's own area.
  tapArea->Transform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
  // A trigger, as in the content: the ray finds it, the dinosaurs walk through it.
  tapArea->AddComponent<Platform::BoxCollider>()->SetIsTrigger(true);
  tapArea->AddComponent<Lib::Util::SimpleDraggableBehaviour>();
}

// Both handlers hold a reference to the journal, so it must stay in place while subscribed. States
// are written as the number of the enum value, for example "state 1" for value 1.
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

// Both ends are turned into screen points before the press, because the camera itself is draggable
// and could move during the gesture.
void ElementsTest::DragBetween(const Vector3& from, const Vector3& to, int frames) {
  const Vector3 start = camera->WorldToScreenPoint(from);
  const Vector3 end = camera->WorldToScreenPoint(to);
  pointer->Press({start.x, start.y});
  Step();
  // With 10 frames t runs 0.1, 0.2 and so on to 1.0, so the last move lands on the end point. With
  // zero frames the loop is skipped and the pointer is released there directly.
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    pointer->MoveTo({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
    Step();
  }
  pointer->Release({end.x, end.y});
  Step(2);
}

// The lone state has no transitions, so setting a parameter never changes the state. Malformed
// parameter text makes the JSON parser throw.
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
  // 22050 samples at 44100 per second give 0.5 s on one channel.
  return Platform::AudioClip::Create(name, 22050, 1, 44100, false);
}

Ref<Platform::AudioSource> ElementsTest::AddSource(const Ref<Platform::GameObject>& object) {
  Ref<Platform::AudioSource> source = object->AddComponent<Platform::AudioSource>();
  source->SetClip(Clip(object->Name() + "Clip"));
  // Off, so that a source found playing was started by the code under test.
  source->SetPlayOnAwake(false);
  return source;
}

// Lists only direct children, in child order; an element without a Box gives an empty list.
std::vector<Ref<Platform::GameObject>> ElementsTest::Boxes(
    const DinoInteractiveElementBehaviour& element) {
  std::vector<Ref<Platform::GameObject>> boxes;
  if (!element.Box) return boxes;
  const Ref<Platform::Transform> box = element.Box->Transform();
  for (int i = 0; i < box->ChildCount(); ++i) boxes.push_back(box->GetChild(i)->GameObject());
  return boxes;
}

}  // namespace Velmoor::App::Dino::Testing
