/*
 * Links the cooking mini-game to the dinosaurs' meals through one number, the cooked portions.
 * StartCooking opens the mini-game, FoodCookingCompleted adds a portion and calls the dinosaurs,
 * and Interact leads one of them through its visit until FoodEaten takes the portion away. IsFree
 * weighs portions against seats, and UpdateFire has to follow each change of the count to keep the
 * fire in step.
 */
#include "games/dino/elements/DinoCookingPlace.h"

#include <algorithm>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/elements/detail/ElementVisit.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"

namespace Velmoor::App::Dino {

using Quarn::LogUtil;

namespace {

std::string_view StateName(InteractiveElementActivationState state) {
  switch (state) {
    case InteractiveElementActivationState::Deactivated:
      return "Deactivated";
    case InteractiveElementActivationState::InBox:
      return "InBox";
    case InteractiveElementActivationState::Activated:
      return "Activated";
  }
  return "Unknown";
}

}  // namespace

GrowthTargetType DinoCookingPlace::GetGrowthTarget() const { return GrowthTargetType::ToEat; }
DinoPlayerLevelAward DinoCookingPlace::GetAwardType() const {
  return DinoPlayerLevelAward::CookingPlace;
}

void DinoCookingPlace::Init(const Platform::Ref<DinoGameController>& controller,
                            InteractiveElementActivationState state) {
  DinoInteractiveElementBehaviour::Init(controller, state);
  SetDebugText(std::to_string(_cookedFood));
  _assignedDinos.Reset(_activeZones.size());
  // The base Init stores the state without going through SetActivationState, so the button has to
  // be set here too.
  ShowGoEatButton();
}

void DinoCookingPlace::SetActivationState(InteractiveElementActivationState state) {
  DinoInteractiveElementBehaviour::SetActivationState(state);
  ShowGoEatButton();
}

void DinoCookingPlace::ShowGoEatButton() {
  if (_goEatButton)
    _goEatButton->SetActive(_activationState == InteractiveElementActivationState::Activated);
}

// A dinosaur on its way already holds a seat, so its portion counts as promised: with 3 spots and
// 1 portion, the first visitor makes 1 < 1 false and a second is refused.
bool DinoCookingPlace::IsFree() const {
  const auto occupied = static_cast<std::int32_t>(_assignedDinos.Occupied());
  return occupied < _cookedFood && occupied < static_cast<std::int32_t>(_assignedDinos.Count());
}

void DinoCookingPlace::Activate() {
  // The tap that opens the gift box ends here; cooking starts with the next one.
  if (OpenOrIgnoreTap()) return;
  StartCooking();
}

void DinoCookingPlace::StartCooking() {
  LogUtil::Log(*this, "cooking " + std::string(StateName(_activationState)));
  Brisola::Analytics::NewBrisolaAnalyticTracker::SetAppPauseCloseRef("dino_game_cooking");
  if (GameController()) GameController()->ShowEatMinigame(*this);
  OnActivated();
}

void DinoCookingPlace::FoodCookingCompleted() {
  // Raised before CallDinos, because IsFree would otherwise still refuse the dinosaurs this
  // portion is meant for.
  ++_cookedFood;
  SetDebugText(std::to_string(_cookedFood));
  if (GameController()) GameController()->CallDinos(GrowthTargetType::ToEat);
  UpdateFire();
}

void DinoCookingPlace::FoodEaten(const Platform::Ref<DinoController>& dino) {
  // The result is not needed: a visitor that found no empty seat was never recorded, yet it still
  // uses up a portion. The count stops at 0.
  _assignedDinos.Release(dino);
  _cookedFood = std::max(0, _cookedFood - 1);
  SetDebugText(std::to_string(_cookedFood));
  UpdateFire();
}

void DinoCookingPlace::UpdateFire() {
  if (auto animator = GetComponentInChildren<Platform::Animator>())
    animator->SetBool("Active", _cookedFood > 0);
  if (_fireSound) {
    if (_cookedFood >= 1)
      _fireSound->Play();
    else
      _fireSound->Stop();
  }
  LogUtil::Log(*this, "Cooked food:" + std::to_string(_cookedFood));
}

Platform::Routine DinoCookingPlace::Interact(Platform::Ref<DinoController> dino) {
  detail::LogVisit(dino, " start interact with ", *this);
  const Platform::Vector3 spot =
      detail::SpotPosition(_activeZones, _assignedDinos.TakeSpot(dino), *this);
  dino->SetActivity(DinoActivity::MoveToPoint);
  // An interrupted walk ends without reaching the spot, so it is started again towards the same
  // point until one runs through.
  do {
    Platform::Routine walk = dino->DoMoveTo(spot.x, spot.z);
    co_await std::move(walk);
  } while (dino->IsLastMoveInterrupted());

  const Platform::Vector3 place = Transform()->Position();
  dino->SetActivity(DinoActivity::LookAtPoint);
  Platform::Routine turn = dino->LookAt(place.x, place.z);
  co_await std::move(turn);

  dino->SetActivity(DinoActivity::Eating);
  for (int meal = 0; meal < kMealsPerVisit; ++meal) {
    Platform::Routine eat = dino->DoSimpleAction("Eating");
    co_await std::move(eat);
  }

  dino->SetActivity(DinoActivity::Stay);
  // Called once after the loop, so both eating actions together cost one portion. Seat and portion
  // are settled before the dinosaur is told that its target is reached.
  FoodEaten(dino);
  dino->GrowthTargetReached();
  detail::LogVisit(dino, " end interact with ", *this);
}

}  // namespace Velmoor::App::Dino
