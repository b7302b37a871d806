#pragma once
// What the two pools and the waterfall mini-game ask of the pet world. DinoPoolWorld answers it
// over the world's DinoGameController; the pools' tests give a fake. Main thread only.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "framework/engine/sound/AudioInfo.h"
#include "framework/math/RangeFloat.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Dino {

class DinoController;
class DinoWaterfallMinigame;
enum class GrowthTargetType : std::int32_t;

// The voice-overs the waterfall plays: the clips of the current language's voice-over item.
enum class DinoPoolVoice { WaterfallIntro, Plus, Equals, Number };

class IDinoPoolWorld {
 public:
  virtual ~IDinoPoolWorld() = default;

  // Every dinosaur whose due wish is `target` may cut its walk short for it.
  virtual void CallDinos(GrowthTargetType target) = 0;
  virtual bool IsInMiniGame() = 0;
  virtual void SetIsInMiniGame(bool value) = 0;
  // The circle fade through the world camera onto a 2.5 × 2.5 square around `centre`; `covered`
  // runs once the screen is covered.
  virtual void FadeInWithCircle(const Platform::Vector3& centre, Base::Action<> covered) = 0;
  // Uncovers the screen (no callback).
  virtual void FadeOut() = 0;
  virtual void SetWorldCameraEnabled(bool enabled) = 0;
  virtual Platform::Ref<DinoWaterfallMinigame> WaterfallMinigame() = 0;
  // The child's difficulty set's sum range for the waterfall.
  virtual Quarn::RangeInt WaterQuestionSum() = 0;
  // Plays one voice-over of the current language once; `number` is the index into the spoken
  // numbers for DinoPoolVoice::Number. An empty handle when there is no such clip.
  virtual Quarn::Sound::AudioInfo PlayVoice(DinoPoolVoice voice, int number = 0) = 0;
  // Fades the screen in, then shows the world again.
  virtual void FadeAndShowDinoGame() = 0;
  // The dinosaurs of the world, in hatching order.
  virtual std::vector<Platform::Ref<DinoController>> Dinosaurs() = 0;
};

}  // namespace Velmoor::App::Dino
