/*
 * Runs the harp as a count of open dances that a tap fills and finished visits drain. Activate
 * loads _dancePlaces through EnableDance, IsFree weighs that count against the seats taken, and
 * Interact holds a seat until DanceFinished gives it back and lowers the count. Init has to run
 * before a visit, since it sizes the seats from _activeZones.
 */
#include "games/dino/elements/DinoMusicPlace.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/elements/detail/ElementVisit.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Dino {

using Quarn::LogUtil;

GrowthTargetType DinoMusicPlace::GetGrowthTarget() const {
  return GrowthTargetType::ToPlayWithHarp;
}
DinoPlayerLevelAward DinoMusicPlace::GetAwardType() const { return DinoPlayerLevelAward::Harp; }

void DinoMusicPlace::Init(const Platform::Ref<DinoGameController>& controller,
                          InteractiveElementActivationState state) {
  DinoInteractiveElementBehaviour::Init(controller, state);
  _assignedDinos.Reset(_activeZones.size());
}

bool DinoMusicPlace::IsFree() const {
  // Both limits matter: with 3 spots and one visit finished, _dancePlaces is 2, so two seated
  // dinosaurs fill the place although a seat is empty.
  const auto occupied = static_cast<std::int32_t>(_assignedDinos.Occupied());
  return occupied < _dancePlaces && occupied < static_cast<std::int32_t>(_assignedDinos.Count());
}

void DinoMusicPlace::Activate() {
  if (OpenOrIgnoreTap()) return;
  EnableDance();
  OnActivated();
}

void DinoMusicPlace::EnableDance() {
  if (_dancePlaces != 0) return;
  // Set before CallDinos, so that a dinosaur asking IsFree during the call already finds open
  // dances.
  _dancePlaces = static_cast<std::int32_t>(_activeZones.size());
  if (GameController()) GameController()->CallDinos(GrowthTargetType::ToPlayWithHarp);
  if (_danceAnimator) _danceAnimator->SetBool("SoundEnabled", true);
}

void DinoMusicPlace::PlayHarpSound() {
  if (_harpSound) Quarn::Sound::SoundUtil::PlayInstance(_harpSound, {}, 0.0f, std::nullopt, 1.0f);
}

Platform::Routine DinoMusicPlace::Interact(Platform::Ref<DinoController> dino) {
  detail::LogVisit(dino, " start interact with ", *this);
  const Platform::Vector3 spot =
      detail::SpotPosition(_activeZones, _assignedDinos.TakeSpot(dino), *this);
  dino->SetActivity(DinoActivity::MoveToPoint);
  // An interrupted move ends short of the spot, so the walk is started again until one runs
  // through.
  do {
    Platform::Routine walk = dino->DoMoveTo(spot.x, spot.z);
    co_await std::move(walk);
  } while (dino->IsLastMoveInterrupted());

  const Platform::Vector3 place = Transform()->Position();
  dino->SetActivity(DinoActivity::LookAtPoint);
  Platform::Routine turn = dino->LookAt(place.x, place.z);
  co_await std::move(turn);

  dino->SetActivity(DinoActivity::Item);
  int dances = 0;
  Platform::Routine dance = dino->DoSimpleAction("Dance");
  co_await std::move(dance);
  while (true) {
    const float aside = Platform::Random::Range(-1.0f, 1.0f);
    const float ahead = Platform::Random::Range(-1.0f, 1.0f);
    Platform::Routine look = dino->LookAt(dino->Transform()->Position().x + aside, place.z + ahead);
    co_await std::move(look);
    // The first dance ran before the loop, so the count reaches 3 after the third look and the
    // loop itself starts two dances.
    if (++dances >= kDancesPerVisit) break;
    Platform::Routine next = dino->DoSimpleAction("Dance");
    co_await std::move(next);
  }

  dino->SetActivity(DinoActivity::Stay);
  // The seat and the dance are given back before GrowthTargetReached, so whatever that sets off
  // finds the new count.
  DanceFinished(dino);
  dino->GrowthTargetReached();
  detail::LogVisit(dino, " end interact with ", *this);
}

void DinoMusicPlace::DanceFinished(const Platform::Ref<DinoController>& dino) {
  _assignedDinos.Release(dino);
  _dancePlaces = std::max(0, _dancePlaces - 1);
  if (_dancePlaces == 0 && _danceAnimator) _danceAnimator->SetBool("SoundEnabled", false);
}

}  // namespace Velmoor::App::Dino
