/*
 * Turns the pools' requests into calls on the pet world's controller, its config and the app's
 * fade effects. The methods test the controller or the neighbours before using them and have a
 * plain answer when these are gone, so callers need no checks of their own. The object holds just
 * the controller reference; the neighbours are looked up anew at each fade.
 */
#include "games/dino/pools/DinoPoolWorld.h"

#include "framework/core/logging/LogUtil.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/IDinoNeighbours.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Dino {

namespace {
// The circle closes onto a 2.5 × 2.5 square around the point.
constexpr float kCircleExtent = 2.5f;
}  // namespace

void DinoPoolWorld::CallDinos(GrowthTargetType target) {
  if (_controller) _controller->CallDinos(target);
}

bool DinoPoolWorld::IsInMiniGame() { return _controller && _controller->IsInMiniGame(); }

void DinoPoolWorld::SetIsInMiniGame(bool value) {
  if (_controller) _controller->SetIsInMiniGame(value);
}

// covered runs even when no fade can be played, and then before this call returns. The water pool
// opens its mini-game from that callback, so dropping it would leave the pool in
// BusyMiniGameStarted.
void DinoPoolWorld::FadeInWithCircle(const Platform::Vector3& centre, Base::Action<> covered) {
  const auto neighbours = FindDinoNeighbours();
  if (!neighbours || !_controller) {
    if (covered) covered();
    return;
  }
  neighbours->FadeInAllWithCircleEffect(
      _controller->DinoCamera(),
      Platform::Bounds(centre, {kCircleExtent * 2.0f, kCircleExtent * 2.0f, 0.0f}),
      std::move(covered));
}

void DinoPoolWorld::FadeOut() {
  if (const auto neighbours = FindDinoNeighbours()) neighbours->FadeOutAll({});
}

void DinoPoolWorld::SetWorldCameraEnabled(bool enabled) {
  if (!_controller) return;
  // The component, as the world switches it back on when it shows itself again.
  if (const auto& camera = _controller->DinoCamera()) camera->SetEnabled(enabled);
}

Platform::Ref<DinoWaterfallMinigame> DinoPoolWorld::WaterfallMinigame() {
  return _controller ? _controller->WaterfallMinigame() : nullptr;
}

// Falls back when the controller or its difficulty set is missing. From the range 2 to 2 the
// mini-game draws the sum 2, and with both summands at least 1 that can only be 1 + 1.
Quarn::RangeInt DinoPoolWorld::WaterQuestionSum() {
  if (_controller) {
    if (const auto set = _controller->DifficultySet()) return set->WaterQuestionSum();
  }
  Quarn::LogUtil::LogWarning("[DinoPoolWorld] no difficulty set: the waterfall asks 1 + 1");
  return Quarn::RangeInt(2, 2);
}

// An empty AudioInfo tells the mini-game that there is no end to wait for, and it goes straight to
// its next step. The number reaches GetNumber unchanged; the mini-game passes the spoken value
// less one, so 7 arrives here as 6.
Quarn::Sound::AudioInfo DinoPoolWorld::PlayVoice(DinoPoolVoice voice, int number) {
  if (!_controller) return {};
  const DinoLocalizationConfigItem* item = _controller->CurrentLocalizationItem();
  if (!item) return {};
  DinoClipReference clip;
  switch (voice) {
    case DinoPoolVoice::WaterfallIntro:
      clip = item->WaterfallIntro;
      break;
    case DinoPoolVoice::Plus:
      clip = item->Plus;
      break;
    case DinoPoolVoice::Equals:
      clip = item->Equals;
      break;
    case DinoPoolVoice::Number:
      // A number past the spoken list plays nothing; the narration goes on.
      if (const DinoClipReference* spoken = item->GetNumber(number)) clip = *spoken;
      break;
  }
  return _controller->PlayTutorialSound(clip);
}

void DinoPoolWorld::FadeAndShowDinoGame() {
  if (_controller) _controller->FadeAndShowDinoGame();
}

std::vector<Platform::Ref<DinoController>> DinoPoolWorld::Dinosaurs() {
  return _controller ? _controller->DinoControllers()
                     : std::vector<Platform::Ref<DinoController>>{};
}

}  // namespace Velmoor::App::Dino
