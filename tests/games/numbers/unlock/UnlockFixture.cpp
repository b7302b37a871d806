/*
 * Sets up and takes down the scene the unlock tests play in: a main camera with two raycasters and
 * an event system that reads a scripted pointer. SetUp alone leaves no numbers state running; a
 * test that needs one calls RunNumbersState afterwards, which registers the asset provider and its
 * hand template before it initialises the state. TearDown lets go in the opposite order and also
 * copes with tests that ran no state.
 */
#include "tests/games/numbers/unlock/UnlockFixture.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "games/numbers/NumbersGameTypes.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "platform/ui/events/StandaloneInputModule.h"

namespace Velmoor::App::Numbers::Testing {

namespace {
constexpr const char* kHandPath = "Assets/Numbers/Templates/Hand.prefab";
}

void UnlockPuzzleTest::SetUpTestSuite() {
  RegisterNumbersGameTypes(Base::Reflection::Registry::Global());
  Velmoor::Testing::RegisterMapAssetProvider();
}

void UnlockPuzzleTest::SetUp() {
  EngineTest::SetUp();
  // The project's sorting layers the puzzles draw in.
  Platform::SortingLayer::Define({"Ground", "Default", "UI"});
  camera = CreateWith<Platform::Camera>("Camera");
  camera->GameObject()->SetTag("MainCamera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  camera->GameObject()->AddComponent<Platform::PhysicsRaycaster>();

  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  Ref<Platform::GameObject> system = CreateObject("EventSystem");
  events = system->AddComponent<Platform::EventSystem>();
  system->AddComponent<Platform::StandaloneInputModule>();
  Step();  // the module wakes in the first frame and sends nothing
}

void UnlockPuzzleTest::TearDown() {
  state.reset();
  using Quarn::Service::ServiceContainer;
  // Without RunNumbersState the provider is null and the permanent layer is left alone. The second
  // check covers a layer that is already gone.
  if (provider && ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  provider.reset();
  EngineTest::TearDown();
}

void UnlockPuzzleTest::RunNumbersState() {
  using Quarn::Service::ServiceContainer;
  provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<UnlockAssetProvider>());
  handTemplate = CreateObject("Hand");
  // The template is a live scene object, so it is parked far outside the camera's view.
  handTemplate->Transform()->SetPosition({1000.0f, 1000.0f, 0.0f});
  CreateWith<Platform::SpriteRenderer>("Finger", handTemplate->Transform());
  provider->Assets[kHandPath] = handTemplate;
  Ref<NumbersGameContent> content =
      Platform::ScriptableObject::CreateInstance<NumbersGameContent>();
  // The reference holds the same path that keys the provider's map; the two must stay equal for
  // the template to be found.
  content->GeneralConfig_.HandPrefab = TemplateReference(kHandPath);
  state = std::make_shared<NumbersGameState>();
  state->Init(content);
}

// Drops the depth, since the pointer works in two dimensions. The camera looks straight at the
// origin, so the world point (0, 0, 0) gives the middle of the screen.
Vector2 UnlockPuzzleTest::ScreenOf(const Vector3& world) const {
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

}  // namespace Velmoor::App::Numbers::Testing
