// The cooking view's pot: the healthfulness scale, what an ingredient does in the pot, the
// smiles, the spoiled dish, cooking, the plate and the spices.
#include <algorithm>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/Bezier.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameData.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/CafeStateData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/ItemOnConveyor.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeViewInformer.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/play/CookingMiniGameCafeInformer.h"
#include "games/cafe/play/detail/CafePlayKit.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Cafe {

using Platform::Ref;
using Quarn::Engine::EngineUtil;
using Kit = detail::CafePlayKit;
namespace ArrayExt = Quarn::Collections::ArrayExt;

namespace {

// SadSmile and HappySmile are positions in _smiles, so the order in which that list is filled
// decides which sprite flies where. ShootSmile ignores a kind beyond the end of the list.
constexpr std::int32_t SadSmile = 0;
constexpr std::int32_t HappySmile = 2;
constexpr std::int32_t TerribleSmiles = 10;

}  // namespace

// Two steps of the scale make one grade: 5 gives (5 - 1) / 2 = 2, 8 gives 3, and 9 and 10 both
// give 4. At 0 the integer division of -1 by 2 already yields 0, so 0, 1 and 2 share the lowest
// grade.
MealQuality CookingMiniGameCafeInformer::Quality() const {
  return static_cast<MealQuality>(std::clamp((_healthfulness - 1) / 2, 0, 4));
}

bool CookingMiniGameCafeInformer::IsPotButtonShown() const {
  return _potButton && _potButton->ActiveSelf();
}

// The table is looked up by the ingredient's name and the asset name of the chosen meal. Callers
// must handle null, which also comes back while no meal is chosen.
const MealSetting* CookingMiniGameCafeInformer::GetMealSetting(
    const Ref<CookingIngredient>& ingredient) const {
  if (!ingredient || !_meal) return nullptr;
  return CafeGameData::GetMealSetting(ingredient->Name, Kit::AssetName(_meal));
}

// Every change of the scale in this file goes through here. The upper bound shrinks by one for
// each closed cell: with a shift of 2, a request for 9 is stored as 8, while the pointer is sent
// to 9 - 5 = 4.
void CookingMiniGameCafeInformer::SetHealthfulness(std::int32_t value) {
  const std::int32_t v = std::clamp(value, 0, MaxHealthfulness - _healthfulnessMaxShift);
  // An unchanged value ends here, so neither the moving sound nor the animator is triggered again.
  if (v == _healthfulness) return;
  _healthfulness = v;
  Quarn::Sound::SoundUtil::PlayInstance(_scaleMovingSound);
  if (_scaleAnimator) {
    _scaleAnimator->SetInteger("ClosedCells", std::clamp(_healthfulnessMaxShift, 0, 10));
    // From the request, not the clamped value: the pointer leans against a closed cell.
    _scaleAnimator->SetInteger("PointerPosition", std::clamp(value - 5, -5, 5));
  }
}

// Every third bad ingredient closes one more cell at the top: 2 give 0, 3 give 1, 6 give 2.
// Setting the current value again applies the new cap, so a scale at 10 drops to 9 when the first
// cell closes. If the value already fits under the cap, the animator learns of the closed cell
// with the next actual change.
void CookingMiniGameCafeInformer::UpdateHealthfulnessMaxShift() {
  const std::int32_t shift = _badIngredientCount / 3;
  if (shift == _healthfulnessMaxShift) return;
  _healthfulnessMaxShift = shift;
  SetHealthfulness(_healthfulness);
}

// Takes the item into the pot, then settles its effect in a fixed order: spoiling first, which
// returns early, then the scale, the reactions of guest and mentor, and finally the pot button.
// The item joins _foodItemsInPot before anything is judged, so ClearPot also removes an item that
// spoils the dish.
void CookingMiniGameCafeInformer::PutInPot(const Ref<FoodItemOnConveyor>& item) {
  if (!item) return;
  StartIdleWaiting();
  _foodItemsInPot.push_back(item);
  item->SetBaseMarkShown(false);
  if (const auto collider = item->Collider()) collider->SetEnabled(false);
  Platform::Vector3 potPosition = _pot ? _pot->Transform()->Position() : Platform::Vector3();
  potPosition.z = 0.0f;
  item->Transform()->SetPosition(potPosition);
  if (const auto image = item->Transform()->Find("Image")) {
    if (const auto renderer = image->GetComponent<Platform::SpriteRenderer>()) {
      // The size already counts this item, so the first one gets order 1 and later ones are drawn
      // over earlier ones.
      renderer->SetSortingOrder(static_cast<int>(_foodItemsInPot.size()));
    }
  }
  // An item has reached the pot, so the pending tutorial wait is no longer needed.
  _tutorialWaitTween.Kill();
  _tutorialWaitTween = nullptr;

  const MealSetting* setting = GetMealSetting(item->Ingredient);
  // Without a column for the meal the ingredient is neutral and the scale stays.
  std::int32_t value = setting != nullptr ? setting->Healthfulness : 0;
  // The table value is kept apart because value is zeroed for a base ingredient: the scale follows
  // value, the smiles and the guest's reaction follow tableValue.
  const std::int32_t tableValue = value;
  if (setting != nullptr && setting->IsTerribleIngredient()) {
    FlySmile(SadSmile, TerribleSmiles);
    // Subtracting 1000 lands on 0 from any point of the scale, and the pointer request is clamped
    // to -5. The return matters: StartResetting has emptied the pot, so the button checks below
    // must not run.
    SetHealthfulness(_healthfulness - 1000);
    StartResetting();
    return;
  }
  const bool isBase = setting != nullptr && setting->IsBaseIngredient();
  // A base ingredient leaves the scale where it is and satisfies the check in CommandCook. With a
  // table value of 4 it still earns four happy smiles and the guest's agreement.
  if (isBase) {
    _isBaseIngredientAdded = true;
    value = 0;
  } else if (value < 0) {
    FlySmile(SadSmile, 1);
    ++_badIngredientCount;
    // The cap is lowered before the ingredient's own value is applied, so both can count: at 10, a
    // third bad ingredient worth -2 goes to 9 and then to 7.
    UpdateHealthfulnessMaxShift();
    // At 2 or below, a bad ingredient spoils the dish even if the sum stays above zero: 2 with -1
    // leaves 1 and still resets.
    if (_healthfulness <= 2) {
      SetHealthfulness(_healthfulness + value);
      StartResetting();
      return;
    }
  }
  SetHealthfulness(_healthfulness + value);

  bool tipPlayed = false;
  PlayIngredientTip(item, value, tipPlayed);
  // One voice at a time: a tip just started, or mentor speech already running, suppresses the
  // random remark but not the guest's reaction or the smiles.
  const bool mentorBusy = tipPlayed || IsPlayingMentorSpeech();
  if (tableValue >= 3) {
    if (!mentorBusy && !isBase) PlayRandomSpeech(_goodIngredientSpeeches);
    SetGuestTrigger("Agree");
    if (_guest) Quarn::Sound::SoundUtil::PlayInstance(_guest->RightSound);
    FlySmile(HappySmile, std::min(tableValue, 5));
  } else if (tableValue >= 1) {
    FlySmile(HappySmile, tableValue);
  } else if (tableValue == 0) {
    if (!mentorBusy) PlayRandomSpeech(_neutralIngredientSpeeches);
  } else if (tableValue <= -3) {
    // These smiles come on top of the single sad one sent above, so a value of -4 sends five in
    // all. Values of -1 and -2 match no branch here and keep just that one.
    if (!mentorBusy) PlayRandomSpeech(_badIngredientSpeeches);
    SetGuestTrigger("Disagree");
    if (_guest) Quarn::Sound::SoundUtil::PlayInstance(_guest->WrongSound);
    FlySmile(SadSmile, std::min(-tableValue, 5));
  }

  const auto count = _foodItemsInPot.size();
  // The tutorial stops the choosing once the base ingredient and at least four items are in.
  // Waiting is one of the two states in which CommandCook accepts the command.
  if (IsTutorial() && _isBaseIngredientAdded && count >= 4) {
    _state = CookingState::Waiting;
    OnIngredientsReady();
    ConveyorSetFastSpeed();
    if (_potHand) _potHand->SetActive(true);
  }
  // The button needs three items and a scale of at least 1. OnIngredientsReady does nothing when
  // the button is already showing, so repeated calls are harmless.
  if (count >= 3 && _healthfulness >= 1) {
    OnIngredientsReady();
  } else if (IsPotButtonShown()) {
    OnIngredientsNotReady();
  }
}

// Counts helpful uses of an ingredient and plays a mentor tip on the third and sixth. tipPlayed is
// only ever set to true, so the caller initialises it. The caller passes 0 for a base ingredient,
// which therefore neither counts nor gives a tip.
void CookingMiniGameCafeInformer::PlayIngredientTip(const Ref<FoodItemOnConveyor>& item,
                                                    std::int32_t value, bool& tipPlayed) {
  const auto game = Kit::Game(GameController());
  const Ref<CookingIngredient> ingredient = item->Ingredient;
  const auto data = Kit::Data(GameController());
  // These checks stand before the counter, so once a tip has sounded and set the flag, further
  // uses are not counted while it stays set.
  if (value < 1 || !game || game->IsIngredientTipSounded || !ingredient || !data) return;
  const auto& tips = ingredient->TipSounds;
  if (tips.empty()) return;
  // Counted only, not flushed: the next flush writes it.
  const std::int32_t n = ++data->UsedIngredients[ingredient->Name];
  if (n != 3 && n != 6) return;
  // The third use picks entry 1 and the sixth entry 2, so a list of two entries serves the third
  // use but not the sixth.
  const auto index = static_cast<std::size_t>(n / 3);
  // A list too short for the use is a data error: no tip, and the visit may still get one.
  if (index >= tips.size()) return;
  PlayMentorSpeech(tips[index], {});
  game->IsIngredientTipSounded = true;
  tipPlayed = true;
}

// The first smile leaves at once, even for a count below 1; the others follow at multiples of the
// delay. With 0.2 s, ten smiles start between 0 and 1.8 s.
void CookingMiniGameCafeInformer::FlySmile(std::int32_t kind, std::int32_t count) {
  ShootSmile(kind);
  const Ref<CookingMiniGameCafeInformer> self(this);
  for (std::int32_t i = 1; i < count; ++i) {
    Platform::Tweens::DelayedCall(
        _smileBetweenDelay * static_cast<float>(i),
        [self, kind] {
          if (self) self->ShootSmile(kind);
        },
        false);
  }
}

void CookingMiniGameCafeInformer::ShootSmile(std::int32_t kind) {
  if (!_smileTemplate || kind < 0 || static_cast<std::size_t>(kind) >= _smiles.size()) return;
  const SmileDescriptor& entry = _smiles[static_cast<std::size_t>(kind)];
  const Ref<Platform::SpriteRenderer> smile = EngineUtil::Clone(_smileTemplate, Transform());
  smile->GameObject()->SetActive(true);
  Platform::Vector3 start = _pot ? _pot->Transform()->Position() : Transform()->Position();
  // The clone starts slightly off the pot in z and keeps that depth for the whole flight, since
  // the curve is computed in x and y only.
  start.z -= 1.0f;
  smile->Transform()->SetPosition(start);
  smile->SetSprite(entry.Sprite);
  const Platform::Vector2 from(start.x, start.y);
  const Platform::Vector2 startHandle(Platform::Random::Range(-_smileXJitter, _smileXJitter),
                                      _smileRise.Random());
  const Platform::Vector2 endHandle(0.0f, -10.0f);
  // Copied out of the list entry because the tween outlives this call and must not hold a
  // reference into _smiles.
  const Ref<Platform::Transform> target = entry.Target;
  const Ref<Platform::Transform> t = smile->Transform();
  const float z = start.z;
  Platform::Tweens::To(
      [t, target, from, startHandle, endHandle, z](float progress) {
        if (!t) return;
        // The target is read on every step, so the curve follows one that moves. If it is gone,
        // the smile ends at its starting point.
        const Platform::Vector3 to3 =
            target ? target->Position() : Platform::Vector3(from.x, from.y, z);
        const Platform::Vector2 p =
            Bezier::GetAt(from, startHandle, Platform::Vector2(to3.x, to3.y), endHandle, progress);
        t->SetPosition(Platform::Vector3(p.x, p.y, z));
      },
      0.0f, 1.0f, _smileFlightTime.Random())
      .SetEase(Platform::Ease::Linear)
      .SetTarget(Ref<Platform::Object>(t))
      .OnComplete([t] {
        // The clone belongs to its flight and is destroyed when it ends.
        if (t) EngineUtil::DestroyObject(t->GameObject());
      });
}

// Destroys the items' game objects as well as forgetting them, so nothing may use a pot item
// afterwards. Entries whose object is already gone are skipped.
void CookingMiniGameCafeInformer::ClearPot() {
  for (const auto& item : _foodItemsInPot) {
    if (item) EngineUtil::DestroyObject(item->GameObject());
  }
  _foodItemsInPot.clear();
}

// Empties the pot at once, hides the button and runs the belt fast. The Reseting state makes
// CommandCook refuse until choosing starts again after 3 s.
void CookingMiniGameCafeInformer::StartResetting() {
  ClearPot();
  if (_scaleAnimator) _scaleAnimator->SetTrigger("Flash");
  if (IsPotButtonShown()) {
    if (_potAnimator) _potAnimator->SetBool("ButtonSwitch", false);
    _potButton->SetActive(false);
  }
  PlayRandomSpeech(_dishSpoiledSpeeches);
  ConveyorSetFastSpeed();
  _state = CookingState::Reseting;
  const Ref<CookingMiniGameCafeInformer> self(this);
  // _currentTween is shared with the delay in PutPlateOnTable, so starting either cancels the
  // other.
  _currentTween.Kill();
  _currentTween = Platform::Tweens::DelayedCall(
      3.0f,
      [self] {
        if (!self) return;
        self->ResetPot();
        self->StartChoosingIngredients();
      },
      false);
}

void CookingMiniGameCafeInformer::ResetPot() {
  if (_potButton) _potButton->SetActive(false);
  ClearPot();
}

void CookingMiniGameCafeInformer::OnIngredientsReady() {
  if (!_potButton || _potButton->ActiveSelf()) return;
  if (_potAnimator) _potAnimator->SetBool("ButtonSwitch", true);
  _potButton->SetActive(true);
}

void CookingMiniGameCafeInformer::OnIngredientsNotReady() {
  if (!IsPotButtonShown()) return;
  if (_potAnimator) _potAnimator->SetBool("ButtonSwitch", false);
  _potButton->SetActive(false);
}

// Cooks only if the meal's base ingredient, where it has one, is in the pot. Otherwise the mentor
// asks for it, the hand points to the first matching item on the belt, and the state stays as it
// was so the player can go on adding.
void CookingMiniGameCafeInformer::CommandCook() {
  // The screen's cook command reaches every turn; only a filled pot cooks.
  if (_state != CookingState::IngredientChoice && _state != CookingState::Waiting) return;
  _idleTween.Kill();
  if (_baseIngredient != nullptr && !_isBaseIngredientAdded) {
    // Pressing again while the mentor is speaking must not restart the message.
    if (IsPlayingMentorSpeech()) return;
    const Ref<CookingIngredient> base = FindIngredient(_baseIngredient->Name);
    if (const Ref<CafeViewInformer> view = CafeView()) {
      view->PlayMentorSpeechWithIngredientTip(_meal->RequireMessage, base);
    }
    _pointOutBaseIngredient = true;
    for (const auto& item : _itemsOnConveyor) {
      if (item && item->Ingredient == base) {
        ShowIngredientHand(item);
        break;
      }
    }
    return;
  }
  _state = CookingState::Cooking;
  if (_potHand) _potHand->SetActive(false);
  if (_potButton) _potButton->SetActive(false);
  ConveyorSetFastSpeed();
  // The items are hidden rather than destroyed because CreatePlateWithMeal still reads their
  // ingredients when the cooking ends.
  for (const auto& item : _foodItemsInPot) {
    if (item) item->GameObject()->SetActive(false);
  }
  _multitoolAudio = Quarn::Sound::SoundUtil::PlayInstance(_multitoolWorkingSound);
  if (_guest) Quarn::Sound::SoundUtil::PlayInstance(_guest->ApplauseSound);
  SetGuestTrigger("Clap");
  if (_potAnimator) _potAnimator->SetTrigger("Work");
  const Ref<CookingMiniGameCafeInformer> self(this);
  _cookingTween.Kill();
  const auto state = CurrentCookingState();
  // Without a current cooking state the duration is 0, so completion still arrives through the
  // tween.
  _cookingTween = Platform::Tweens::DelayedCall(
      state ? state->CookingDuration : 0.0f,
      [self] {
        if (self) self->OnCookingCompleted();
      },
      false);
  if (_healthfulness < 4 && _badFoodEffect) _badFoodEffect->SetActive(true);
}

// Ends what CommandCook began: the belt returns to its normal speed, the working sound stops, and
// the dish is built from the pot's items and the final scale. The meal's first plate is used.
void CookingMiniGameCafeInformer::OnCookingCompleted() {
  _conveyorSpeedNow = _conveyorSpeed;
  _multitoolAudio.Stop();
  Quarn::Sound::SoundUtil::PlayInstance(_multitoolFinishedSound);
  _state = CookingState::None;
  if (_mealBase) _mealBase->GameObject()->SetActive(true);
  const Ref<PlateOnConveyor> plate = CreatePlateWithMeal(
      _meal, _meal && !_meal->Plates.empty() ? _meal->Plates.front() : Ref<PlateInCafe>(),
      Quality());
  PutPlateOnTable(plate);
}

Ref<PlateOnConveyor> CookingMiniGameCafeInformer::CreatePlateWithMeal(const Ref<Cafe::Meal>& meal,
                                                                      const Ref<PlateInCafe>& plate,
                                                                      MealQuality quality) {
  if (!meal || !plate || !plate->Plate) return {};
  const Ref<Platform::GameObject> clone = EngineUtil::Clone(plate->Plate, Transform());
  const Ref<PlateOnConveyor> item = clone->GetComponent<PlateOnConveyor>();
  if (!item) {
    // A plate prefab without the component is of no use here, so its clone is removed instead of
    // being left in the scene.
    EngineUtil::DestroyObject(clone);
    return {};
  }
  item->SetClean();
  item->PlateInCafe = plate;
  for (const auto& food : _foodItemsInPot) {
    if (food) item->AddIngredient(food->Ingredient);
  }
  item->FillWithMeal(meal, quality);
  return item;
}

void CookingMiniGameCafeInformer::PutPlateOnTable(const Ref<PlateOnConveyor>& plate) {
  if (!plate) return;
  const Ref<Platform::Transform> t = plate->Transform();
  Platform::Vector3 target = _platePosition ? _platePosition->Position() : t->Position();
  target.z = 0.1f;
  // The plate starts 10 units above its place and drops in 0.4 s, while the pot sinks 30 units in
  // the same time and is then switched off.
  t->SetPosition(target + Platform::Vector3(0.0f, 10.0f, 0.0f));
  Platform::Tweens::Move(t, target, 0.4f).SetEase(Platform::Ease::InCubic);
  if (_pot) {
    const Ref<Platform::Transform> pot = _pot->Transform();
    Platform::Tweens::Move(pot, pot->Position() - Platform::Vector3(0.0f, 30.0f, 0.0f), 0.4f)
        .SetEase(Platform::Ease::InCubic)
        .OnComplete([pot] {
          if (pot) pot->GameObject()->SetActive(false);
        });
  }
  _cookedPlate = plate;
  // The plate must stay put until the controller takes it over, so dragging is turned off.
  if (const auto draggable = plate->DraggableObject()) draggable->SetEnabled(false);
  SetGuestTrigger("DishFinished");
  const Ref<CookingMiniGameCafeInformer> self(this);
  _currentTween.Kill();
  // The view holds the plate for 2 s and then hands it to the controller together with the guest.
  // If the view is gone by then, nothing is reported.
  _currentTween = Platform::Tweens::DelayedCall(
      2.0f,
      [self, plate] {
        if (!self) return;
        if (const auto game = self->GameController())
          game->OnMealCookingCompleted(plate, self->_guest);
      },
      false);
}

// Brings the spices to their stored places one after another. Liquid spices are numbered first and
// solid ones continue the count, the same order IndexOfSpice uses. With two liquids, the first
// solid has index 2 and starts after 0.6 s.
void CookingMiniGameCafeInformer::ShowSpices() {
  std::size_t place = 0;
  auto show = [this, &place](const std::vector<Ref<Platform::Animator>>& spices) {
    for (const auto& spice : spices) {
      // The place is taken before the null check, so an empty entry does not shift the spices
      // behind it.
      const std::size_t index = place++;
      if (!spice || index >= _spicePositions.size()) continue;
      Platform::Tweens::Move(spice->Transform(), _spicePositions[index].first, 1.0f)
          .SetEase(Platform::Ease::OutBounce)
          .SetDelay(0.3f * static_cast<float>(index));
    }
  };
  show(_liquidSpices);
  show(_solidSpices);
}

std::int32_t CookingMiniGameCafeInformer::IndexOfSpice(const Ref<Platform::Animator>& spice) const {
  const auto liquid = std::find(_liquidSpices.begin(), _liquidSpices.end(), spice);
  if (liquid != _liquidSpices.end())
    return static_cast<std::int32_t>(liquid - _liquidSpices.begin());
  const auto solid = std::find(_solidSpices.begin(), _solidSpices.end(), spice);
  if (solid != _solidSpices.end()) {
    return static_cast<std::int32_t>(_liquidSpices.size()) +
           static_cast<std::int32_t>(solid - _solidSpices.begin());
  }
  // Callers test for -1 and fall back to the spice's current scale.
  return -1;
}

void CookingMiniGameCafeInformer::OnSpiceDragStarted(const Ref<Platform::Transform>& center) {
  if (!center) return;
  const Ref<Platform::Animator> spice = center->GetComponentInParent<Platform::Animator>();
  if (!spice) return;
  _draggedSpice = spice;
  _draggedSpiceCenter = center;
  // Remembered as the place OnSpiceDragEnded sends the spice back to.
  _draggedSpiceStart = spice->Transform()->Position();
  const Ref<CafeSpice> shaker = center->GetComponentInParent<CafeSpice>();
  _spiceWorkArea = shaker ? shaker->Collider() : Ref<Platform::Collider2D>();
  _spiceInWorkArea = false;
  const std::int32_t index = IndexOfSpice(spice);
  // The enlargement starts from the stored scale, not the current one, so grabbing a spice whose
  // scale is still changing does not multiply 1.3 again.
  const Platform::Vector3 scale =
      index >= 0 && static_cast<std::size_t>(index) < _spicePositions.size()
          ? _spicePositions[static_cast<std::size_t>(index)].second
          : spice->Transform()->LocalScale();
  Platform::Tweens::Scale(spice->Transform(), scale * 1.3f, 0.42f)
      .SetEase(Platform::Ease::OutElastic);
  spice->SetBool("Drag", true);
}

void CookingMiniGameCafeInformer::UpdateSpiceDrag() {
  if (!_draggedSpice || !_draggedSpiceCenter || !_spiceWorkArea) return;
  const Platform::Vector3 c = _draggedSpiceCenter->Position();
  const bool inside = _spiceWorkArea->OverlapPoint(Platform::Vector2(c.x, c.y));
  // Only crossing the border of the work area counts. Without this return the sound would restart
  // on each call while the spice is held inside.
  if (inside == _spiceInWorkArea) return;
  _spiceInWorkArea = inside;
  _draggedSpice->SetBool("Work_area", inside);
  _spiceAudio.Stop();
  if (inside) {
    const bool liquid =
        std::find(_liquidSpices.begin(), _liquidSpices.end(), _draggedSpice) != _liquidSpices.end();
    _spiceAudio =
        Quarn::Sound::SoundUtil::PlayInstance(liquid ? _liquidSpicesSound : _solidSpicesSound);
  }
}

// Sends the spice back and forgets the drag. The shared fields are cleared even when no spice is
// found, so UpdateSpiceDrag stops in any case.
void CookingMiniGameCafeInformer::OnSpiceDragEnded(const Ref<Platform::Transform>& center) {
  const Ref<Platform::Animator> spice =
      center ? center->GetComponentInParent<Platform::Animator>() : Ref<Platform::Animator>();
  if (spice) {
    const Ref<Platform::Collider2D> collider = spice->GetComponent<Platform::Collider2D>();
    // The collider stays off during the flight back, and the tween turns it on again on arrival. A
    // second grab in between would record a point in mid-flight as the start.
    if (collider) collider->SetEnabled(false);
    spice->SetBool("Work_area", false);
    const std::int32_t index = IndexOfSpice(spice);
    const Platform::Vector3 scale =
        index >= 0 && static_cast<std::size_t>(index) < _spicePositions.size()
            ? _spicePositions[static_cast<std::size_t>(index)].second
            : spice->Transform()->LocalScale();
    Platform::Tweens::Scale(spice->Transform(), scale, 0.42f).SetEase(Platform::Ease::OutElastic);
    // The remembered start belongs to the dragged spice alone; any other spice stays where it is.
    const Platform::Vector3 back =
        spice == _draggedSpice ? _draggedSpiceStart : spice->Transform()->Position();
    Platform::Tweens::Move(spice->Transform(), back, 1.0f)
        .SetEase(Platform::Ease::InOutCubic)
        .OnComplete([spice, collider] {
          if (spice) spice->SetBool("Drag", false);
          if (collider) collider->SetEnabled(true);
        });
  }
  _spiceAudio.Stop();
  _draggedSpice = {};
  _draggedSpiceCenter = {};
  _spiceWorkArea = {};
  _spiceInWorkArea = false;
}

}  // namespace Velmoor::Cafe
