#pragma once
// The pools' tests: the pools and the waterfall built in code on the headless engine, the world
// they ask faked (FakePoolWorld journals what it is asked and fades at once).
//
// The waterfall: a camera (orthographic, size 5 at (0, 400, -10)) and a root holding the question
// row ("Panel"), the close button (with its Anchor2Camera), the clear effect and the dinosaur
// spot; templates (a number label, a bubble with a "Label" child, an animator and a tap area, a
// help hand) stand under an inactive holder, as a bundle's do. Bubbles appear in x −4..4,
// y −6..−4 of the root, rise 3 a second and go above y 5; one spawns every 1 s, three at most.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "games/dino/pools/IDinoPoolWorld.h"
#include "platform/testing/EngineTest.h"

namespace Platform {
class Animator;
class AudioSource;
}  // namespace Platform

namespace Velmoor::App::Dino {
class DinoInteractiveElementBehaviour;
}

namespace Velmoor::App::Dino::Testing {

using Platform::Ref;

class FakePoolWorld final : public IDinoPoolWorld {
 public:
  // "CallDinos 8", "in mini-game 1", "fade in", "fade out", "camera 0", "voice Number 2",
  // "voice Plus", "back to the world".
  std::vector<std::string> journal;
  bool inMiniGame = false;
  Quarn::RangeInt sum{2, 5};
  Ref<DinoWaterfallMinigame> waterfall;
  std::vector<Ref<DinoController>> dinosaurs;
  // What each voice-over returns (empty: nothing plays, the narration goes on at once).
  Quarn::Sound::AudioInfo voiceInfo;

  void CallDinos(GrowthTargetType target) override;
  bool IsInMiniGame() override { return inMiniGame; }
  void SetIsInMiniGame(bool value) override;
  void FadeInWithCircle(const Platform::Vector3& centre, Base::Action<> covered) override;
  void FadeOut() override { journal.push_back("fade out"); }
  void SetWorldCameraEnabled(bool enabled) override;
  Ref<DinoWaterfallMinigame> WaterfallMinigame() override { return waterfall; }
  Quarn::RangeInt WaterQuestionSum() override { return sum; }
  Quarn::Sound::AudioInfo PlayVoice(DinoPoolVoice voice, int number) override;
  void FadeAndShowDinoGame() override { journal.push_back("back to the world"); }
  std::vector<Ref<DinoController>> Dinosaurs() override { return dinosaurs; }

  int Count(const std::string& entry) const;
  // The "voice …" entries, in order.
  std::vector<std::string> Voices() const;
};

class PoolsTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The waterfall described above, Init with the fake world.
  Ref<DinoWaterfallMinigame> MakeWaterfall();
  // A dinosaur that never wakes (on an inactive holder): a slot's occupant.
  Ref<DinoController> SleepingDino(const std::string& name);
  // Box, Body and a tap area, as the world gives every element.
  void Furnish(const Ref<DinoInteractiveElementBehaviour>& element);
  Ref<Platform::Animator> AddAnimator(const Ref<Platform::GameObject>& object,
                                      const std::string& parameters);
  Ref<Platform::AudioSource> AddSource(const Ref<Platform::GameObject>& object);
  // The label texts of the waterfall's question row, in order.
  std::vector<std::string> QuestionRow(const DinoWaterfallMinigame& waterfall);
  static std::string LabelOf(const Ref<Platform::GameObject>& object);

  std::shared_ptr<FakePoolWorld> world;
  Ref<Platform::GameObject> templates;
  Ref<Platform::GameObject> dinoBody;
};

}  // namespace Velmoor::App::Dino::Testing
