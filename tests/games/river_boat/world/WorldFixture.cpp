/*
 * Supplies the world tests with small stand-alone parts: animator controllers, sounds, layouts,
 * cargo and containers, built in code instead of loaded from content. SetUp registers the types
 * first, because the controllers are assembled as JSON documents that name their behaviours by
 * registered type. Each trigger state carries a behaviour that writes its label to one shared list
 * when entered, and TakeEntries hands that list to the test and empties it. The list outlives a
 * single test, so SetUp clears it as well.
 */
#include "tests/games/river_boat/world/WorldFixture.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/common/cargo/CargoInformer.h"
#include "games/common/cargo/ContainerInformer.h"
#include "games/common/cargo/SequentialContainerInformer.h"
#include "games/river_boat/BambooGameTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioTypes.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SortingLayer.h"

namespace Velmoor::App::Bamboo::Testing {

using Platform::Testing::SetField;

// Behaviours are created from a document by type name and cannot be handed a pointer to the test,
// so they reach the list through this function. The static is created on first use.
std::vector<std::string>& StateEntries() {
  static std::vector<std::string> entries;
  return entries;
}

namespace {

// Records each entry into its state. The label is filled from the document's fields, which is why
// it is public and registered by name.
class EntryCountBehaviour : public Platform::StateMachineBehaviour {
 public:
  std::string label;
  void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
    StateEntries().push_back(label);
  }
};

// Runs before every test although the registry is global. The engine and game registrations are
// repeated each time, while the test module is added once, guarded by the lookup of its type.
void RegisterTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The engine parts the world's documents use, then the module.
  Platform::RegisterAudioTypes(registry);
  Platform::RegisterRenderTypes(registry);
  Platform::RegisterPhysicsTypes(registry);
  Platform::RegisterAnimationTypes(registry);
  RegisterBambooGameTypes(registry);
  if (registry.FindType("Tests.Bamboo.EntryCountBehaviour") != nullptr) return;
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "Tests.Bamboo", .references = {"Platform"}});
  // The type name and the field name must match the strings that TriggerController writes into its
  // documents.
  m.Class<EntryCountBehaviour>("Tests.Bamboo.EntryCountBehaviour")
      .Base<Platform::StateMachineBehaviour>()
      .DefaultConstructor()
      .Field("label", &EntryCountBehaviour::label);
}

}  // namespace

void WorldTest::SetUp() {
  EngineTest::SetUp();
  RegisterTestTypes();
  // CargoTemplate names the Drag layer, so the layers are defined before a test can build cargo.
  Platform::SortingLayer::Define({"Default", "Cargo", "Drag"});
  StateEntries().clear();
}

std::vector<std::string> WorldTest::TakeEntries() {
  std::vector<std::string> entries = std::move(StateEntries());
  // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly.
  StateEntries().clear();
  return entries;
}

Ref<Platform::AudioSource> WorldTest::MakeSound(const std::string& name,
                                                Ref<Platform::Transform> parent) {
  Ref<Platform::AudioSource> source = CreateWith<Platform::AudioSource>(name, parent);
  // 8000 samples at 8000 per second make a clip of one second, long enough to be still playing
  // when a test looks about half a second later.
  source->SetClip(Platform::AudioClip::Create(name, 8000, 1, 8000, false));
  return source;
}

Ref<Platform::AnimatorController> WorldTest::TriggerController(
    const std::vector<std::string>& triggers,
    const std::map<std::string, std::vector<nlohmann::json>>& extra,
    const std::vector<nlohmann::json>& parameters) {
  nlohmann::json document = {{"name", "Test"}};
  // Explicit arrays stay arrays when nothing is added. The bird's controller has no triggers, and
  // its transition list must be empty and not null.
  nlohmann::json params = nlohmann::json::array();
  nlohmann::json clips = nlohmann::json::array(
      {{{"name", "Idle"}, {"length", 1.0}, {"wrapMode", "Loop"}, {"curves", {}}, {"events", {}}}});
  nlohmann::json states = nlohmann::json::array({{{"name", "Idle"}, {"motion", "Idle"}}});
  nlohmann::json any = nlohmann::json::array();
  for (const auto& trigger : triggers) {
    params.push_back({{"name", trigger}, {"type", "Trigger"}});
    clips.push_back(
        {{"name", trigger}, {"length", 0.5}, {"wrapMode", "Once"}, {"curves", {}}, {"events", {}}});
    // The entry recorder comes first, followed by the extra behaviours in the order given. Extras
    // are looked up by trigger name, so a key that is not among the triggers has no effect.
    nlohmann::json behaviours = nlohmann::json::array(
        {{{"type", "Tests.Bamboo.EntryCountBehaviour"}, {"fields", {{"label", trigger}}}}});
    if (const auto it = extra.find(trigger); it != extra.end())
      for (const auto& b : it->second) behaviours.push_back(b);
    // Exit time 1.0 is the end of the 0.5 s clip, so each state falls back to Idle by itself half
    // a second after it was entered.
    states.push_back(
        {{"name", trigger},
         {"motion", trigger},
         {"behaviours", behaviours},
         {"transitions", {{{"to", "Idle"}, {"exitTime", 1.0}, {"hasExitTime", true}}}}});
    // The transition starts from any state and takes no time, so a reaction can interrupt another
    // one and is entered without a blend.
    any.push_back({{"to", trigger},
                   {"duration", 0},
                   {"conditions", {{{"mode", "If"}, {"parameter", trigger}}}}});
  }
  // These parameters appear in no transition. They are flags that the code under test sets and the
  // tests read back.
  for (const auto& p : parameters) params.push_back(p);
  document["parameters"] = params;
  document["clips"] = clips;
  document["layers"] = {{{"name", "Base Layer"},
                         {"defaultState", "Idle"},
                         {"states", states},
                         {"anyStateTransitions", any}}};
  return Platform::AnimatorController::FromJson(document, "Test");
}

Ref<Lib::Spawning::SpawnLayout> WorldTest::Layout(std::vector<Vector3> points) {
  Ref<Lib::Spawning::SpawnLayout> layout =
      Platform::Object::CreateAsset<Lib::Spawning::SpawnLayout>();
  SetField(layout.Get(), "_points", points);
  return layout;
}

Ref<Platform::GameObject> WorldTest::CargoTemplate(const std::string& name,
                                                   std::vector<std::string> tags) {
  Ref<Platform::GameObject> object = CreateObject(name);
  // A template is a live object in the scene, so it is parked far from the play area, and without
  // gravity it stays there.
  object->Transform()->SetPosition({-100, -100, 0});
  object->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0.0f);
  object->AddComponent<Platform::BoxCollider2D>()->SetSize({1, 1});
  object->AddComponent<Lib::Util::DraggableObject>()->SortingLayerOnDrag = "Drag";
  Ref<Common::CargoInformer> cargo = object->AddComponent<Common::CargoInformer>();
  for (const auto& tag : tags) cargo->AppendTag(tag);
  cargo->SetReturnSpeed(10.0f);
  return object;
}

Ref<Platform::GameObject> WorldTest::ContainerTemplate(const std::string& name,
                                                       std::vector<std::string> allowed,
                                                       int required, int lockedUntil) {
  Ref<Platform::GameObject> object = CreateObject(name);
  // Parked in the opposite corner from the cargo templates, so the two kinds do not overlap before
  // a test places them.
  object->Transform()->SetPosition({100, 100, 0});
  Ref<Platform::BoxCollider2D> trigger = object->AddComponent<Platform::BoxCollider2D>();
  trigger->SetSize({2, 2});
  // A trigger reports overlaps without pushing the cargo away.
  trigger->SetIsTrigger(true);
  Ref<Platform::BezierCurve> curve =
      CreateObject("Curve", object->Transform())->AddComponent<Platform::BezierCurve>();
  curve->SetPoints({{{0, 0, 0}, {}, {}}, {{0, 1, 0}, {}, {}}});
  Ref<Common::ContainerInformer> container;
  // Zero already selects the sequential kind; a negative value gives the plain container.
  // LockedUntil is set while the reference still has the sequential type.
  if (lockedUntil >= 0) {
    auto sequential = object->AddComponent<Common::SequentialContainerInformer>();
    SetField(sequential, "LockedUntil", lockedUntil);
    container = sequential;
  } else {
    container = object->AddComponent<Common::ContainerInformer>();
  }
  for (const auto& tag : allowed) container->AppendTag(tag);
  container->SetRequiredAmount(required);
  SetField(container, "ResolveSpeed", 20.0f);
  return object;
}

}  // namespace Velmoor::App::Bamboo::Testing
