// The cooking view's belt: which ingredients may come for the meal, how the belt moves, which
// ingredient comes next, and the tap and drag of an item.
#include <algorithm>
#include <cmath>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/Bezier.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameData.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/CafeStateData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/ItemOnConveyor.h"
#include "games/cafe/Meal.h"
#include "games/cafe/play/CookingMiniGameCafeInformer.h"
#include "games/cafe/play/detail/CafePlayKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/PathComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Cafe {

using Platform::Ref;
using Quarn::Engine::EngineUtil;
using Kit = detail::CafePlayKit;
namespace ArrayExt = Quarn::Collections::ArrayExt;

namespace {

// Whether `collider` is among the first four colliders that overlap the pot's (triggers
// included).
bool IsAmongFirstOverlaps(const Ref<Platform::Collider2D>& pot,
                          const Ref<Platform::Collider2D>& collider) {
  // With no pot or no collider the answer is no overlap, so an item dropped without a collider
  // goes back to the belt.
  if (!pot || !collider) return false;
  std::vector<Ref<Platform::Collider2D>> hits;
  pot->OverlapCollider(hits, 4);
  return std::find(hits.begin(), hits.end(), collider) != hits.end();
}

// A release this soon and this near where the pointer went down is a tap.
constexpr float TapSeconds = 0.5f;
constexpr float TapPixels = 20.0f;

}  // namespace

// Begins the belt phase once OnPlateMenuClicked has set _meal. The order matters: _baseIngredient
// has to be found before UpdateIngredientList, which lets that row in by comparing against it, and
// the state switches Update over to placing items.
void CookingMiniGameCafeInformer::StartChoosingIngredients() {
  _isBaseIngredientAdded = false;
  _healthfulnessMaxShift = 0;
  _badIngredientCount = 0;
  _conveyorSpeedNow = _conveyorSpeed;
  _state = CookingState::IngredientChoice;
  // The old sound is stopped before its handle is overwritten, because the handle is what Stop and
  // OnDestroy use to silence the belt.
  _conveyorAudio.Stop();
  _conveyorAudio = Quarn::Sound::SoundUtil::PlayInstance(_conveyorSound);
  StartIdleWaiting();
  _baseIngredient = nullptr;
  const IngredientData* base = CafeGameData::GetBaseIngredientForMeal(Kit::AssetName(_meal));
  // The lookup gives a raw pointer, so the table is searched for the entry that holds the same
  // row. UpdateIngredientList can then compare entries directly. With no base for this meal,
  // _baseIngredient stays null and PlaceNextItem skips its base step.
  for (const auto& row : CafeGameData::Ingredients()) {
    if (row.get() == base) _baseIngredient = row;
  }
  if (_potButton) _potButton->SetActive(false);
  SetHealthfulness(StartHealthfulness);
  if (IsTutorial()) {
    const Ref<CookingMiniGameCafeInformer> self(this);
    _tutorialWaitTween.Kill();
    // While this wait is active AddFoodItem gives no item the hand. When it ends, the hand goes to
    // the newest item, which is last in the list; if the belt is empty, a later AddFoodItem shows
    // it.
    _tutorialWaitTween = Platform::Tweens::DelayedCall(
        _handOnIngredientDelay,
        [self] {
          if (!self) return;
          // Cleared first, because ShowIngredientHand kills whatever this handle holds, and here
          // that would be the very tween that is calling.
          self->_tutorialWaitTween = nullptr;
          if (!self->_itemsOnConveyor.empty())
            self->ShowIngredientHand(self->_itemsOnConveyor.back());
        },
        false);
  }
  UpdateIngredientList();
  if (const auto game = Kit::Game(GameController()); game && !game->IsAllPremiumLoaded) {
    // The view may be gone when the bundles arrive; the handler checks it.
    const Ref<CookingMiniGameCafeInformer> self(this);
    // Kept in a member so that OnDestroy can drop the subscription together with the view.
    _bundleSubscriptions.push_back(game->AllPremiumLoaded().Subscribe([self] {
      if (self) self->UpdateIngredientList();
    }));
  }
  ShowSpices();
}

// Rebuilds the choice list from two sources: table rows that are open from the start (plus the
// meal's base), then the player's unlocked names. It can run a second time when the bundles
// arrive, so without the clear each ingredient would be entered twice.
void CookingMiniGameCafeInformer::UpdateIngredientList() {
  _ingredients.clear();
  const Ref<CafeConfig> config = Config();
  const std::vector<Ref<CookingIngredient>> loaded =
      config ? config->CookingIngredients() : std::vector<Ref<CookingIngredient>>();
  const std::string mealName = Kit::AssetName(_meal);
  const bool tutorial = IsTutorial();
  for (const auto& row : CafeGameData::Ingredients()) {
    const Ref<CookingIngredient> ingredient = Kit::FindIngredient(loaded, row->Name);
    if (!ingredient || ingredient->IsDisabled) continue;
    // In the tutorial a row needs a setting for this meal with a healthfulness of zero or more; a
    // row with no setting for the meal is left out too.
    if (tutorial) {
      const MealSetting* setting = row->GetMealSetting(mealName);
      if (setting == nullptr || setting->Healthfulness < 0) continue;
    }
    // The meal's base passes even when it is not open from the start. TryGiveNewEntry refuses to
    // unlock such ingredients, so this is where they come in.
    if (!row->IsAvailableOnStart && row != _baseIngredient) continue;
    _ingredients.push_back(ingredient);
  }
  if (const auto data = Kit::Data(GameController())) {
    for (const std::string& name : data->UnlockedIngredients) {
      const Ref<CookingIngredient> ingredient = Kit::FindIngredient(loaded, name);
      if (!ingredient || ingredient->IsDisabled) continue;
      // An unlocked ingredient that is the base of another meal stays out. One that is no base at
      // all, or the base of this meal, passes.
      const MealSetting* baseOf = CafeGameData::GetMealForBaseIngredient(name);
      if (baseOf != nullptr && baseOf->Name != mealName) continue;
      _ingredients.push_back(ingredient);
    }
  }
}

void CookingMiniGameCafeInformer::Update() {
  const float dt = Platform::Time::DeltaTime();
  switch (_state) {
    // New items come in this state alone. The states below keep the belt moving, so items already
    // on it travel to the end and are removed there.
    case CookingState::IngredientChoice:
      UpdateConveyor(dt);
      // The belt moves before this test, so a new item spends its first frame at position 0. If
      // AddFoodItem places nothing, _lastItemPosition is not reset and the next frame tries again.
      if (_lastItemPosition > ItemSpacing) PlaceNextItem();
      break;
    case CookingState::Cooking:
    case CookingState::Reseting:
    case CookingState::PlateChoice:
    case CookingState::ReadyToServe:
    case CookingState::Waiting:
      UpdateConveyor(dt);
      break;
    case CookingState::None:
    case CookingState::MealChoice:
      break;
  }
  UpdateSpiceDrag();
}

// Positions are fractions of the path, from 0 at the start to 1 at the end, and the speed is in
// fractions per second. At a speed of 0.1 and a frame of 0.02 s the step is 0.002, so an item
// needs 10 s to cross.
void CookingMiniGameCafeInformer::UpdateConveyor(float deltaTime) {
  const float step = _conveyorSpeedNow * deltaTime;
  if (_conveyorCurve) {
    if (const auto line = _conveyorCurve->GetComponent<Platform::LineRenderer>()) {
      if (const auto material = line->Material()) {
        Platform::Vector2 offset = material->MainTextureOffset();
        // The texture moves by the same step as the items, scaled by its own factor, so a change
        // of speed affects both alike.
        offset.x += step * _conveyorTextureSpeedCoef;
        material->SetMainTextureOffset(offset);
      }
    }
  }
  // The largest float serves as a marker and is left as it is; any other value grows by the step,
  // as the newest item's position does.
  if (_lastItemPosition < std::numeric_limits<float>::max()) _lastItemPosition += step;
  const float potZ = _pot ? _pot->Transform()->Position().z : 0.0f;
  // The index advances only past an item that stays. After an erase the next item has moved into
  // slot i and must be looked at in the same pass.
  for (std::size_t i = 0; i < _itemsOnConveyor.size();) {
    const Ref<FoodItemOnConveyor> item = _itemsOnConveyor[i];
    if (!item) {
      _itemsOnConveyor.erase(_itemsOnConveyor.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const float position = item->PositionOnConveyor + step;
    // An item at exactly 1.0 is still kept. The local item reference is a copy, so it can still be
    // used after its list entry is erased.
    if (position > 1.0f) {
      _itemsOnConveyor.erase(_itemsOnConveyor.begin() + static_cast<std::ptrdiff_t>(i));
      EngineUtil::DestroyObject(item->GameObject());
      continue;
    }
    // The position goes on counting during a drag, though the item is not moved by the belt. An
    // item let go therefore rejoins where the belt would have carried it.
    item->PositionOnConveyor = position;
    if (!item->IsDragged && _conveyorPath) {
      // The path's own fraction of its length is the distance position × length.
      Platform::Vector3 point = _conveyorPath->GetPointAtTime(position);
      // Items on the belt lie one unit beyond the pot in z, while dragged and flying items take
      // the pot's z minus 1. The pot is thus between the two layers.
      point.z = potZ + 1.0f;
      item->Transform()->SetPosition(point);
    }
    ++i;
  }
}

// An ingredient counts as carried while on the belt or in flight. A flying item has already left
// the belt list, so without the second loop PlaceNextItem could offer it again before it lands.
bool CookingMiniGameCafeInformer::IsCarried(const Ref<CookingIngredient>& ingredient) const {
  for (const auto& item : _itemsOnConveyor) {
    if (item && item->Ingredient == ingredient) return true;
  }
  for (const auto& item : _itemsInAir) {
    if (item && item->Ingredient == ingredient) return true;
  }
  return false;
}

bool CookingMiniGameCafeInformer::IsBaseOfMeal(const Ref<CookingIngredient>& ingredient) const {
  // Compared by name, because one side is a loaded asset and the other a row of the data table.
  return _baseIngredient != nullptr && ingredient && ingredient->Name == _baseIngredient->Name;
}

// Chooses one item in falling priority: the meal's base while it is still missing, the newly
// unlocked ingredient, a random ingredient not carried at present, and finally a repeat.
void CookingMiniGameCafeInformer::PlaceNextItem() {
  const bool baseWanted = _baseIngredient != nullptr && !_isBaseIngredientAdded;
  if (baseWanted) {
    bool baseCarried = false;
    for (const auto& ingredient : _ingredients) {
      if (IsBaseOfMeal(ingredient) && IsCarried(ingredient)) baseCarried = true;
    }
    // While the base is on the belt or in the air the slot goes to other ingredients. If it runs
    // off the end unused, the next free slot brings it back.
    if (!baseCarried) {
      for (const auto& ingredient : _ingredients) {
        if (IsBaseOfMeal(ingredient)) {
          AddFoodItem(ingredient);
          return;
        }
      }
    }
  }
  if (_newEntryIngredient) {
    bool onBelt = false;
    for (const auto& item : _itemsOnConveyor) {
      if (item && item->Ingredient == _newEntryIngredient) onBelt = true;
    }
    // The random choice below may have brought the new ingredient already; then its introduction
    // is done.
    if (onBelt) {
      _newEntryIngredient = {};
    } else if (Platform::Random::Range(0, 2) == 0 || _itemsOnConveyor.size() > 1) {
      const Ref<CookingIngredient> ingredient = _newEntryIngredient;
      AddFoodItem(ingredient);
      // Cleared whether or not AddFoodItem placed something, so an ingredient without a belt
      // object cannot hold up the slots that follow.
      _newEntryIngredient = {};
      return;
    }
  }
  Ref<CookingIngredient> next =
      ArrayExt::RandomExcept(_ingredients, [this](const Ref<CookingIngredient>& ingredient) {
        // Once the base has been added it is not drawn again, even when it is no longer carried.
        return IsCarried(ingredient) || (_isBaseIngredientAdded && IsBaseOfMeal(ingredient));
      });
  // Reached when every ingredient is ruled out, as when three are listed and all three are on the
  // belt. New items are appended, so this loop finds the oldest one that is not the meal's base
  // and repeats it.
  if (!next) {
    for (const auto& item : _itemsOnConveyor) {
      const Ref<CookingIngredient> ingredient = item ? item->Ingredient : nullptr;
      if (!ingredient) continue;
      const MealSetting* setting = GetMealSetting(ingredient);
      if (setting == nullptr || !setting->IsBaseIngredient()) {
        next = ingredient;
        break;
      }
    }
    // The belt is empty or holds nothing but base items, so any listed ingredient will do, the
    // base included.
    if (!next) next = ArrayExt::Random(_ingredients);
  }
  if (next) AddFoodItem(next);
}

// Clones the ingredient's belt object and enters it in the belt and drag lists. The early returns
// leave both lists and _lastItemPosition untouched, and a clone without the needed component is
// destroyed again.
void CookingMiniGameCafeInformer::AddFoodItem(const Ref<CookingIngredient>& ingredient) {
  if (!ingredient) return;
  if (!ingredient->ItemOnConveyor) return;
  const Ref<Platform::GameObject> clone =
      EngineUtil::Clone(ingredient->ItemOnConveyor, Transform());
  const Ref<FoodItemOnConveyor> item = clone->GetComponent<FoodItemOnConveyor>();
  if (!item) {
    EngineUtil::DestroyObject(clone);
    return;
  }
  // Set before the calls below, since ShowBaseMarkIfBase and IsCarried read the ingredient from
  // the item.
  item->Ingredient = ingredient;
  _itemsOnConveyor.push_back(item);
  const bool isBase = IsBaseOfMeal(ingredient);
  // The hand is given when none is shown or awaited. If the base is to be pointed out and is not
  // in yet, other items pass without the hand and the base item gets it.
  if (IsTutorial() && !_ingredientHand && !_tutorialWaitTween.IsActive() &&
      (_isBaseIngredientAdded || !_pointOutBaseIngredient || isBase)) {
    ShowIngredientHand(item);
  }
  // Puts the clone at the start of the curve at once; UpdateConveyor does not move it until the
  // next frame.
  if (_conveyorCurve) item->Transform()->SetPosition(_conveyorCurve->GetPointAt(0.0f));
  item->PositionOnConveyor = 0.0f;
  _lastItemPosition = 0.0f;
  ShowBaseMarkIfBase(item);
  ItemDragState drag;
  drag.Item = item;
  // Read after the item has been placed, since ReturnToBelt restores this depth after a drag. The
  // remaining fields are filled in by OnItemDragStart.
  drag.Z = item->Transform()->Position().z;
  _drags.push_back(drag);
  if (const auto draggable = item->DraggableObject()) {
    const Ref<CookingMiniGameCafeInformer> self(this);
    // The item's events may fire when the view is gone, so each handler tests the view first.
    draggable->BeginDrag().Subscribe([self](Lib::Util::BaseDraggableObject& d) {
      if (self) self->OnItemDragStart(d);
    });
    draggable->EndDrag().Subscribe([self](Lib::Util::BaseDraggableObject& d) {
      if (self) self->OnItemDragEnd(d);
    });
  }
}

namespace {

Platform::Vector2 PointerPosition(const Lib::Util::BaseDraggableObject& draggable) {
  const auto& data = draggable.LastPointerData();
  // Without pointer data both ends of a drag read as the origin. The distance is then 0, and the
  // time held decides alone whether it was a tap.
  return data ? data->Position() : Platform::Vector2();
}

}  // namespace

// Lifts the item off the belt. The event brings just the draggable, so the record is found through
// its game object. What is changed here is undone in OnItemDragEnd, ReturnToBelt or
// PutIntoPotFromBelt, so a new effect needs its counterpart there.
void CookingMiniGameCafeInformer::OnItemDragStart(Lib::Util::BaseDraggableObject& draggable) {
  auto it = std::find_if(_drags.begin(), _drags.end(), [&draggable](const ItemDragState& d) {
    return d.Item && d.Item->GameObject() == draggable.GameObject();
  });
  if (it == _drags.end()) return;
  const Ref<FoodItemOnConveyor> item = it->Item;
  // Unscaled time keeps the tap limit the same for the player when the game's time scale changes.
  it->StartTime = Platform::Time::UnscaledTime();
  it->StartPointer = PointerPosition(draggable);
  Quarn::Sound::SoundUtil::PlayInstance(_ingredientTapSound);
  // From here UpdateConveyor leaves the transform alone; otherwise it would pull the item back to
  // the path each frame.
  item->IsDragged = true;
  const Ref<Platform::Transform> t = item->Transform();
  Platform::Vector3 position = t->Position();
  position.z = (_pot ? _pot->Transform()->Position().z : 0.0f) - 1.0f;
  t->SetPosition(position);
  item->EnableShadow(false);
  // Read before the tween enlarges the item to 1.3 times its size, because OnItemDragEnd shrinks
  // it back to this value.
  it->StartScale = t->LocalScale();
  Platform::Tweens::Scale(t, it->StartScale * 1.3f, 0.42f).SetEase(Platform::Ease::OutElastic);
  item->SetBaseMarkShown(false);
  if (const auto renderer = item->GetComponentInChildren<Platform::SpriteRenderer>()) {
    // The old order is saved before it is raised to 5000, so that it can be restored later.
    it->SortingOrder = renderer->SortingOrder();
    renderer->SetSortingOrder(5000);
  }
}

// A release ends in one of three ways: a tap sends the item flying to the pot, a drop on the pot
// while ingredients are being chosen puts it in, and anything else returns it to the belt.
void CookingMiniGameCafeInformer::OnItemDragEnd(Lib::Util::BaseDraggableObject& draggable) {
  auto it = std::find_if(_drags.begin(), _drags.end(), [&draggable](const ItemDragState& d) {
    return d.Item && d.Item->GameObject() == draggable.GameObject();
  });
  if (it == _drags.end()) return;
  const Ref<FoodItemOnConveyor> item = it->Item;
  item->IsDragged = false;
  Platform::Tweens::Scale(item->Transform(), it->StartScale, 0.42f)
      .SetEase(Platform::Ease::OutElastic);
  const auto& data = draggable.LastPointerData();
  const bool inDrag = data && data->Dragging();
  const float held = Platform::Time::UnscaledTime() - it->StartTime;
  const float moved = (PointerPosition(draggable) - it->StartPointer).Magnitude();
  // All three conditions must hold. A release after 0.3 s and 12 pixels is a tap; after 0.3 s and
  // 25 pixels, or after exactly 0.5 s, it is a drop.
  if (held < TapSeconds && !inDrag && moved < TapPixels) {
    FlyToPot(item);
    return;
  }
  bool onPot = false;
  if (_state == CookingState::IngredientChoice && _pot) {
    onPot = IsAmongFirstOverlaps(_pot, item->Collider());
  }
  if (onPot) {
    // Off the belt list first, so that UpdateConveyor no longer moves the item or destroys it at
    // the end of the path.
    RemoveFromBelt(item);
    PutIntoPotFromBelt(item);
  } else {
    ReturnToBelt(item);
  }
}

// Used both for new items and for returned ones, since a drag hides the mark. An ingredient
// without a setting for the meal shows none.
void CookingMiniGameCafeInformer::ShowBaseMarkIfBase(const Ref<FoodItemOnConveyor>& item) {
  const MealSetting* setting = GetMealSetting(item->Ingredient);
  item->SetBaseMarkShown(setting != nullptr && setting->IsBaseIngredient());
}

void CookingMiniGameCafeInformer::RemoveFromBelt(const Ref<FoodItemOnConveyor>& item) {
  _itemsOnConveyor.erase(std::remove(_itemsOnConveyor.begin(), _itemsOnConveyor.end(), item),
                         _itemsOnConveyor.end());
}

void CookingMiniGameCafeInformer::FlyToPot(const Ref<FoodItemOnConveyor>& item) {
  RemoveFromBelt(item);
  // Moved from one list to the other in the same call, so IsCarried sees the ingredient without a
  // gap while UpdateConveyor lets go of it.
  _itemsInAir.push_back(item);
  const Ref<Platform::Transform> t = item->Transform();
  const Platform::Vector3 start3 = t->Position();
  const Platform::Vector2 start(start3.x, start3.y);
  // Without a pot the flight ends where it began.
  const Platform::Vector3 pot3 = _pot ? _pot->Transform()->Position() : start3;
  const Platform::Vector2 end(pot3.x, pot3.y);
  const Platform::Vector2 handle(0.0f, _ingredientFlyArcHeight);
  const float z = pot3.z - 1.0f;
  const Ref<CookingMiniGameCafeInformer> self(this);
  Platform::Tweens::To(
      [t, start, end, handle, z](float progress) {
        if (!t) return;
        const Platform::Vector2 p = Bezier::GetAt(start, handle, end, handle, progress);
        t->SetPosition(Platform::Vector3(p.x, p.y, z));
      },
      0.0f, 1.0f, _ingredientFlyArcSpeed)
      .SetEase(Platform::Ease::Linear)
      .SetTarget(Ref<Platform::Object>(t))
      .OnComplete([self, item] {
        // The view or the item may have been destroyed during the flight.
        if (!self || !item) return;
        auto& air = self->_itemsInAir;
        // Taken off the air list before it goes into the pot, so from then on the ingredient no
        // longer counts as carried.
        air.erase(std::remove(air.begin(), air.end(), item), air.end());
        self->PutIntoPotFromBelt(item);
      });
}

// Drops and finished flights meet here. The hand is removed whichever item it pointed at, and its
// reference is emptied because AddFoodItem gives out a new hand only when there is none.
void CookingMiniGameCafeInformer::PutIntoPotFromBelt(const Ref<FoodItemOnConveyor>& item) {
  if (_ingredientHand) EngineUtil::DestroyObject(_ingredientHand);
  _ingredientHand = {};
  Quarn::Sound::SoundUtil::PlayInstance(_ingredientDropSound);
  const auto it = std::find_if(_drags.begin(), _drags.end(),
                               [&item](const ItemDragState& d) { return d.Item == item; });
  if (it != _drags.end()) {
    if (const auto renderer = item->GetComponentInChildren<Platform::SpriteRenderer>()) {
      // Back from the raised drag order to the item's own before PutInPot takes over.
      renderer->SetSortingOrder(it->SortingOrder);
    }
  }
  PutInPot(item);
}

// Restores order, depth, mark and shadow. It leaves x and y alone, because UpdateConveyor sets
// them on its next pass from PositionOnConveyor.
void CookingMiniGameCafeInformer::ReturnToBelt(const Ref<FoodItemOnConveyor>& item) {
  const auto it = std::find_if(_drags.begin(), _drags.end(),
                               [&item](const ItemDragState& d) { return d.Item == item; });
  if (it != _drags.end()) {
    if (const auto renderer = item->GetComponentInChildren<Platform::SpriteRenderer>()) {
      renderer->SetSortingOrder(it->SortingOrder);
    }
    Platform::Vector3 position = item->Transform()->Position();
    position.z = it->Z;
    item->Transform()->SetPosition(position);
  }
  ShowBaseMarkIfBase(item);
  item->EnableShadow(true);
}

// One hand serves all items: it is cloned at the first call and afterwards moved to another
// parent. As a child of the item it travels along the belt with it. A null item just ends the
// wait.
void CookingMiniGameCafeInformer::ShowIngredientHand(const Ref<FoodItemOnConveyor>& item) {
  if (item) {
    if (!_ingredientHand) {
      if (_handTemplate) _ingredientHand = EngineUtil::Clone(_handTemplate, item->Transform());
    } else {
      _ingredientHand->Transform()->SetParent(item->Transform(), false);
    }
    if (_ingredientHand) {
      _ingredientHand->Transform()->SetLocalPosition(Platform::Vector3::Zero());
      // The template is switched off in OnCreated, so the clone has to be switched on here.
      _ingredientHand->SetActive(true);
    }
  }
  // Ends a wait that is still pending, which would otherwise move the hand to another item later.
  _tutorialWaitTween.Kill();
  _tutorialWaitTween = nullptr;
}

// Clears the belt quickly: the items stay listed and run off the end at the higher speed, where
// UpdateConveyor destroys them. StartChoosingIngredients sets the normal speed again.
void CookingMiniGameCafeInformer::ConveyorSetFastSpeed() {
  if (_potHand) _potHand->SetActive(false);
  if (_ingredientHand) EngineUtil::DestroyObject(_ingredientHand);
  _ingredientHand = {};
  _conveyorSpeedNow = _fastConveyorSpeed;
  for (const auto& item : _itemsOnConveyor) {
    if (!item) continue;
    // Without its collider an item can no longer be picked up while it rushes past.
    if (const auto collider = item->Collider()) collider->SetEnabled(false);
  }
}

}  // namespace Velmoor::Cafe
