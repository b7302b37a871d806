#pragma once
// The dinosaur tests' world: a flat ground of 40 × 40 on the layer "Background" with its
// navigation baked, and dinosaurs made from a template as the world's content makes them (a
// rigid body turning only while it turns on purpose, a box collider, a navigation agent, a body
// root and an audio source). A kind's bodies are templates "Stage0", "Stage1", … each with a
// DinoBodyInformer, a tooltip anchor and an animator whose controller has the states and
// parameters a body needs ("Idle", "Walk" while "Go", "Sleep" while "Sleeping", the action
// triggers, each action 0.5 s). No world controller: the dinosaur runs without one.

#include <cstdint>
#include <string>
#include <vector>

#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/progress/DinoBodyInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/EngineTest.h"

namespace Platform {
class Rigidbody;
}

namespace Velmoor::App::Dino::Testing {

struct KindSpec {
  std::vector<DinoGrowthPlanItem> plan;
  std::int32_t cycle = 0;
  // Idle picks; by default only Eating, which does nothing, so a test drives the dinosaur.
  std::vector<DinoActivityWeight> weights{{DinoActivity::Eating, 1.0f}};
  int bodies = 2;
  float velocity = 5.0f;
  float baseMass = 1.0f;
};

class PetTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;

  Platform::Ref<DinoLifeLineConfig> MakeKind(const KindSpec& spec, std::string name = "Raptor");
  // A dinosaur at the position, Init with the kind and a record at that plan position.
  Platform::Ref<DinoController> MakeDino(const Platform::Ref<DinoLifeLineConfig>& kind,
                                         std::int32_t index = 0, std::int32_t seconds = 0,
                                         Platform::Vector3 position = {0.0f, 0.5f, 0.0f},
                                         Platform::Ref<DinoGameController> world = {});
  // A world controller whose playing area is the ground (nothing else of it is set up).
  Platform::Ref<DinoGameController> MakeWorld();
  static Platform::Ref<Platform::Rigidbody> Body(const Platform::Ref<DinoController>& dino);
  // The body object under the body root (the live one: the last child).
  static Platform::Ref<Platform::GameObject> ShownBody(const Platform::Ref<DinoController>& dino);
  static float Yaw(const Platform::Ref<DinoController>& dino);
  // Runs the routine on the dinosaur; `done` turns true when it ends.
  void Run(const Platform::Ref<DinoController>& dino, Platform::Routine routine, bool& done);
  // Fixed steps of 0.02 s (one per frame) until `done` or `seconds` have passed.
  void StepUntil(const bool& done, float seconds);

  Platform::Ref<Platform::GameObject> ground;
  int backgroundLayer = -1;
};

}  // namespace Velmoor::App::Dino::Testing
