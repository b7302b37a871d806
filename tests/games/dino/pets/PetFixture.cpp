/*
 * Builds in code what the pet tests need: a baked ground, a game controller, dinosaur kinds with
 * template bodies, and dinosaurs wired by hand. SetUp must come first, since MakeWorld takes its
 * playing area from the ground's renderer. MakeKind produces the config that MakeDino passes to
 * Init together with a saved-state record. Run and StepUntil then work as a pair: one starts a
 * routine that sets a flag at its end, the other steps frames while watching that flag.
 */
#include "tests/games/dino/pets/PetFixture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/LayerTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Dino::Testing {

namespace {

// The states and parameters every body's animator has.
constexpr const char* kPetBodyController = R"({
  "parameters": [{"name": "Go", "type": "Bool"}, {"name": "Sleeping", "type": "Bool"},
    {"name": "Velocity", "type": "Float"}, {"name": "Dance", "type": "Trigger"},
    {"name": "RoarSide", "type": "Trigger"}, {"name": "RoarFront", "type": "Trigger"},
    {"name": "Bored", "type": "Trigger"}, {"name": "Eating", "type": "Trigger"}],
  "clips": [
    {"name": "Idle", "length": 1.0, "wrapMode": "Loop", "curves": [], "events": []},
    {"name": "Walk", "length": 0.5, "wrapMode": "Loop", "curves": [], "events": []},
    {"name": "Action", "length": 0.5, "wrapMode": "Once", "curves": [], "events": []},
    {"name": "Sleep", "length": 1.0, "wrapMode": "Loop", "curves": [], "events": []}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Walk", "duration": 0, "conditions": [{"mode": "If", "parameter": "Go"}]},
      {"to": "Sleep", "duration": 0, "conditions": [{"mode": "If", "parameter": "Sleeping"}]}]},
    {"name": "Walk", "motion": "Walk", "transitions": [
      {"to": "Idle", "duration": 0, "conditions": [{"mode": "IfNot", "parameter": "Go"}]}]},
    {"name": "Sleep", "motion": "Sleep", "transitions": [
      {"to": "Idle", "duration": 0, "conditions": [{"mode": "IfNot", "parameter": "Sleeping"}]}]},
    {"name": "Dance", "motion": "Action", "transitions": [{"to": "Idle", "duration": 0, "exitTime": 1.0, "hasExitTime": true}]},
    {"name": "RoarSide", "motion": "Action", "transitions": [{"to": "Idle", "duration": 0, "exitTime": 1.0, "hasExitTime": true}]},
    {"name": "RoarFront", "motion": "Action", "transitions": [{"to": "Idle", "duration": 0, "exitTime": 1.0, "hasExitTime": true}]},
    {"name": "Bored", "motion": "Action", "transitions": [{"to": "Idle", "duration": 0, "exitTime": 1.0, "hasExitTime": true}]},
    {"name": "Eating", "motion": "Action", "transitions": [{"to": "Idle", "duration": 0, "exitTime": 1.0, "hasExitTime": true}]}],
    "anyStateTransitions": [
      {"to": "Dance", "duration": 0, "conditions": [{"mode": "If", "parameter": "Dance"}]},
      {"to": "RoarSide", "duration": 0, "conditions": [{"mode": "If", "parameter": "RoarSide"}]},
      {"to": "RoarFront", "duration": 0, "conditions": [{"mode": "If", "parameter": "RoarFront"}]},
      {"to": "Bored", "duration": 0, "conditions": [{"mode": "If", "parameter": "Bored"}]},
      {"to": "Eating", "duration": 0, "conditions": [{"mode": "If", "parameter": "Eating"}]}]}]
})";

// The name is pasted into the JSON without escaping, so it must contain no quotes or backslashes.
// The informer's references are resolved within this document, which is why the anchor child
// carries exactly the name used in the field.
std::string PetBodyDocument(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [
      {"type": "Platform.Animator"},
      {"type": "Velmoor.App.Dino.DinoBodyInformer", "fields": {
        "_tooltipAnchor": {"ref": "TooltipAnchor"}, "_dinoAnimator": {"ref": ""}}}],
    "children": [{"name": "TooltipAnchor", "transform": {"position": {"x": 0, "y": 2, "z": 0}}}]})";
}

// Sets the flag only after the inner routine has run to its end. If the coroutine is stopped
// before that, the flag stays false and the waiting test runs into its time limit.
Platform::Routine PetRunToEnd(Platform::Routine routine, bool& done) {
  co_await std::move(routine);
  done = true;
}

}  // namespace

void PetTest::SetUp() {
  EngineTest::SetUp();
  Velmoor::App::Testing::RegisterTestModules();
  // The ground's layer comes from the project's layer table.
  Platform::LayerTables::ApplyProjectTables(std::filesystem::path(FUNVALE_CONTENT_DIR) /
                                            "Resources");
  // Looked up only after the layer tables are applied, because the lookup depends on them.
  backgroundLayer = DinoController::FindBackgroundLayer();
  ground = CreateObject("Ground");
  ground->SetLayer(backgroundLayer);
  // With a height of 1 centred at -0.5, the top lies at height 0, so a dinosaur's unit box placed
  // at height 0.5 stands exactly on it.
  ground->Transform()->SetPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<Platform::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
  auto surface = ground->AddComponent<Platform::NavMeshSurface>();
  // Must be set before the bake, which keeps walkable ground this far from the edges: about 19.8
  // units from the centre instead of 20.
  surface->SetAgentRadius(0.2f);
  surface->BuildNavMesh();
  // The playing area, 40 × 1 × 40 like the ground.
  auto mesh = Platform::Mesh::Create();
  std::vector<Platform::Vector3> corners;
  // The nesting fixes the numbering as 4 for the far x, plus 2 for the upper y, plus 1 for the far
  // z. Corner 3, for example, is (-20, 0.5, 20). The triangle indices below depend on this order.
  for (float x : {-20.0f, 20.0f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-20.0f, 20.0f}) corners.emplace_back(x, y, z);
  mesh->SetVertices(corners);
  // Only the two end faces are drawn, corners 0 to 3 at x = -20 and 4 to 7 at x = 20. Together
  // they touch all eight corners, so the mesh still spans the full 40 × 1 × 40 box.
  const std::vector<int> triangles = {0, 1, 2, 2, 1, 3, 4, 6, 5, 5, 6, 7};
  mesh->SetTriangles(triangles);
  ground->AddComponent<Platform::MeshFilter>()->SetSharedMesh(mesh);
  ground->AddComponent<Platform::MeshRenderer>();
}

// Needs the ground's MeshRenderer, the last component SetUp adds.
Platform::Ref<DinoGameController> PetTest::MakeWorld() {
  auto world = CreateWith<DinoGameController>("PetWorld");
  world->_areaMesh = ground->GetComponent<Platform::MeshRenderer>();
  return world;
}

// Creates one template body per stage, named Stage0, Stage1 and so on, which lets a test tell by
// name which stage is shown. With `spec.bodies` at 0 the kind has an empty body list.
Platform::Ref<DinoLifeLineConfig> PetTest::MakeKind(const KindSpec& spec, std::string name) {
  auto bodies = Platform::ScriptableObject::CreateInstance<DinoBodyConfig>();
  // Parsed once and shared by the stages, since their animators have the same states and
  // parameters.
  const auto controller =
      Platform::AnimatorController::FromJson(nlohmann::json::parse(kPetBodyController), "PetBody");
  for (int stage = 0; stage < spec.bodies; ++stage) {
    const std::string bodyName = "Stage" + std::to_string(stage);
    auto body = Platform::DocumentLoader::LoadTemplate(PetBodyDocument(bodyName),
                                                       bodyName + ".prefab.json", bodyName);
    // Assigned on the template, so that bodies instantiated from it come with the controller.
    body->GetComponent<Platform::Animator>()->SetRuntimeAnimatorController(controller);
    DinoBody entry;
    entry.BodyPrefab = body;
    bodies->Bodies.push_back(entry);
  }
  auto kind = Platform::ScriptableObject::CreateInstance<DinoLifeLineConfig>();
  kind->SetName(std::move(name));
  kind->_body = bodies;
  kind->_growthPlan = spec.plan;
  kind->_growthPlanCycleLastItemCount = spec.cycle;
  kind->_activityWeights = spec.weights;
  kind->_velocity = spec.velocity;
  kind->_baseMass = spec.baseMass;
  return kind;
}

// `index` and `seconds` play the part of saved growth progress, so a test can start a dinosaur
// partway through its plan. `world` is handed to Init as it is.
Platform::Ref<DinoController> PetTest::MakeDino(const Platform::Ref<DinoLifeLineConfig>& kind,
                                                std::int32_t index, std::int32_t seconds,
                                                Platform::Vector3 position,
                                                Platform::Ref<DinoGameController> world) {
  auto object = CreateObject("Dino");
  // Kept inactive while the parts are added and the fields filled, so that callbacks run on
  // activation find the references set. Activating earlier would let them see a half-wired
  // dinosaur.
  object->SetActive(false);
  object->Transform()->SetPosition(position);
  auto body = object->AddComponent<Platform::Rigidbody>();
  // Rotation starts frozen; a turn has to lift the freeze and put it back.
  body->SetConstraints(Platform::RigidbodyConstraints::FreezeRotation);
  object->AddComponent<Platform::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
  auto dino = object->AddComponent<DinoController>();
  dino->_dinoRigidbody = body;
  dino->_navMeshAgent = object->AddComponent<Platform::NavMeshAgent>();
  dino->_dinoAudioSource = object->AddComponent<Platform::AudioSource>();
  dino->_bodyRoot = CreateObject("BodyRoot", object->Transform())->Transform();
  object->SetActive(true);
  DinoStateData record;
  // An empty kind is accepted and gives the record an empty config name.
  record.DinoLifeLineConfigName = kind ? kind->Name() : std::string();
  record.DinoGrowthTargetIndex = index;
  record.TimeTillLastGrowthTargetCompleted = seconds;
  dino->Init(world, kind, record);
  return dino;
}

Platform::Ref<Platform::Rigidbody> PetTest::Body(const Platform::Ref<DinoController>& dino) {
  return dino->_dinoRigidbody;
}

// Returns the last child of the body root, so with two children the one added later counts. The
// result is empty when there is no root or nothing under it.
Platform::Ref<Platform::GameObject> PetTest::ShownBody(const Platform::Ref<DinoController>& dino) {
  auto root = dino->BodyRoot();
  if (!root || root->ChildCount() == 0) return {};
  return root->GetChild(root->ChildCount() - 1)->GameObject();
}

float PetTest::Yaw(const Platform::Ref<DinoController>& dino) {
  const Platform::Vector3 forward = dino->Transform()->Rotation() * Platform::Vector3::Forward();
  // The arguments are x, then z, so 0 degrees points along +Z and 90 along +X. A forward of (-1,
  // 0, 0) gives -90. Results run from -180 to 180.
  return std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
}

void PetTest::Run(const Platform::Ref<DinoController>& dino, Platform::Routine routine,
                  bool& done) {
  // Cleared before the start, because a routine that ends without waiting sets the flag inside
  // StartCoroutine, and clearing it afterwards would lose that.
  done = false;
  dino->StartCoroutine(PetRunToEnd(std::move(routine), done));
}

// `done` is a reference to the caller's flag, so it is read anew before each frame; if it is
// already set, no frame is stepped. The function also returns when the time runs out, so callers
// must check the flag themselves. One second is about 50 frames.
void PetTest::StepUntil(const bool& done, float seconds) {
  for (float passed = 0.0f; !done && passed < seconds; passed += 0.02f) Step(1, 0.02f);
}

}  // namespace Velmoor::App::Dino::Testing
