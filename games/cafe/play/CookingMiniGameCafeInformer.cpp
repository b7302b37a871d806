// The cooking view's first half: creation, the time of day, the guest, the unlocks and their
// pop-ups, the greeting, the menu and the guest's idle animations.
#include "games/cafe/play/CookingMiniGameCafeInformer.h"

#include <algorithm>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/BaseDraggableObject.h"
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
#include "games/cafe/flow/CookingMiniGameCafeController.h"
#include "games/cafe/play/detail/CafePlayKit.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Cafe {

using Platform::Ref;
using Quarn::Engine::EngineUtil;
using Kit = detail::CafePlayKit;
namespace ArrayExt = Quarn::Collections::ArrayExt;

// Does no work of its own: sounds, tweens and subscriptions are ended in OnDestroy.
CookingMiniGameCafeInformer::~CookingMiniGameCafeInformer() = default;

// The other look-ups start here. It gives null while the view has no controller, and callers
// either test for that or hand the null on to Kit.
std::shared_ptr<CafeController> CookingMiniGameCafeInformer::GameController() const {
  const auto controller = Controller();
  return controller ? controller->CafeController() : nullptr;
}

bool CookingMiniGameCafeInformer::IsTutorial() const {
  const auto game = GameController();
  // Without a controller the answer is false, so the view follows the rules of an ordinary game.
  return game && game->IsTutorial;
}

std::shared_ptr<CookingCafeState> CookingMiniGameCafeInformer::CurrentCookingState() const {
  const auto game = GameController();
  // Null also when the game is in a state of another kind, so callers need a fallback, as
  // StartCookingVoicing has.
  return game ? std::dynamic_pointer_cast<CookingCafeState>(game->State()) : nullptr;
}

Ref<CafeViewInformer> CookingMiniGameCafeInformer::CafeView() const {
  return Kit::Screen(GameController());
}

bool CookingMiniGameCafeInformer::IsPlayingMentorSpeech() const {
  const Ref<CafeViewInformer> view = CafeView();
  return view && view->IsPlayingMentorSpeech();
}

void CookingMiniGameCafeInformer::PlayMentorSpeech(const Ref<Quarn::Sound::Sound>& speech,
                                                   Base::Action<> onEnd) {
  // The end callback is handed to the café view. With no view nothing is played and the callback
  // is not run from here.
  if (const Ref<CafeViewInformer> view = CafeView())
    view->PlayMentorSpeech(speech, std::move(onEnd));
}

void CookingMiniGameCafeInformer::PlayRandomSpeech(
    const std::vector<Ref<Quarn::Sound::Sound>>& speeches) {
  if (speeches.empty()) return;
  PlayMentorSpeech(ArrayExt::Random(speeches), {});
}

Ref<CafeConfig> CookingMiniGameCafeInformer::Config() const {
  const auto game = GameController();
  return Kit::Config(game);
}

Ref<CookingIngredient> CookingMiniGameCafeInformer::FindIngredient(const std::string& name) const {
  const Ref<CafeConfig> config = Config();
  return config ? Kit::FindIngredient(config->CookingIngredients(), name)
                : Ref<CookingIngredient>();
}

void CookingMiniGameCafeInformer::OnCreated() {
  MonoControllerInformerBase::OnCreated();
  if (_handTemplate) {
    // Switched off before it is cloned. _potHand is kept and switched on and off, while the hand
    // for ingredients is cloned when needed and destroyed after use.
    _handTemplate->SetActive(false);
    _potHand = EngineUtil::Clone(_handTemplate, Transform());
    _potHand->SetActive(false);
  }
  if (_mealHand) _mealHand->SetActive(false);
  if (_mealBase) _mealBase->GameObject()->SetActive(false);
  if (_potButton) _potButton->SetActive(false);
  if (_ingredientPopUp) _ingredientPopUp->GameObject()->SetActive(false);
  if (_mealPopUp) _mealPopUp->GameObject()->SetActive(false);
  // Out of sight until ShowSpices brings them in, one after the other.
  for (const auto* spices : {&_liquidSpices, &_solidSpices}) {
    for (const auto& spice : *spices) {
      if (!spice) {
        // An empty slot still gets an entry, so positions stay aligned with the liquid spices
        // followed by the solid ones. With three liquid spices, the second solid one is entry 4
        // counted from 0.
        _spicePositions.emplace_back();
        continue;
      }
      const Ref<Platform::Transform> t = spice->Transform();
      // The resting place has to be stored before the next line lowers the spice by 22 units.
      _spicePositions.emplace_back(t->Position(), t->LocalScale());
      t->SetPosition(t->Position() - Platform::Vector3(0.0f, 22.0f, 0.0f));
    }
  }
}

// Keeps the name, which later selects the menu and the greeting, and switches on the first
// background set that carries it. Other sets are left as they are, and an unknown name changes no
// background.
void CookingMiniGameCafeInformer::CreateTimeOfDay(const std::string& name) {
  _timeOfDay = name;
  for (const BackgroundSet& set : _backgrounds) {
    if (set.Name == name) {
      if (set.Object) set.Object->SetActive(true);
      return;
    }
  }
}

// Picks and prepares the guest, then hands over to TryGiveNewEntry, which starts the cooking
// through its callback, either at once or after a pop-up.
void CookingMiniGameCafeInformer::StartCookingGame(bool giveNewIngredient, bool giveNewMeal) {
  std::vector<Ref<CafeCharacterDescriptor>> guests;
  if (const Ref<CafeConfig> config = Config()) {
    for (auto& reference : config->CharacterDescriptors) {
      // Descriptors whose asset cannot be had are skipped. If none is left, the game goes on
      // without a guest.
      if (auto guest = Quarn::Engine::AssetProvider::GetOrNull(reference)) guests.push_back(guest);
    }
  }
  // A guest is recognised from one game to the next by the name of its animator template; one
  // without a template has the empty name.
  auto templateName = [](const Ref<CafeCharacterDescriptor>& guest) {
    return guest && guest->Animator ? guest->Animator->Name() : std::string();
  };
  if (!guests.empty()) {
    if (previousGuest_.empty()) {
      _guest = ArrayExt::Random(guests);
    } else {
      _guest =
          ArrayExt::RandomExcept(guests, [&templateName](const Ref<CafeCharacterDescriptor>& g) {
            return templateName(g) == previousGuest_;
          });
      // If the previous guest is the only one available, the exclusion leaves nobody and the same
      // guest comes again. With two guests of different names they alternate.
      if (!_guest) _guest = ArrayExt::Random(guests);
    }
  }
  if (_guest && _guest->Animator) {
    previousGuest_ = templateName(_guest);
    _guestClone = EngineUtil::Clone(_guest->Animator, Transform());
    if (const auto handler =
            _guestClone->GetComponentInChildren<CafeCharacterAnimationTriggersHandler>(true)) {
      // Set while the guest is being prepared, before StartCooking gives the animator its first
      // trigger.
      handler->CharacterDescriptor = _guest;
    }
    // Stays hidden until StartCooking, so the guest does not stand there while a pop-up is
    // showing.
    _guestClone->SetActive(false);
  }
  SetHealthfulness(StartHealthfulness);
  const Ref<CookingMiniGameCafeInformer> self(this);
  TryGiveNewEntry(giveNewIngredient, giveNewMeal, [self] {
    if (self) self->StartCooking();
  });
}

// Gives at most one entry per call: the first locked meal if a meal is wanted, and an ingredient
// only when no meal was given. If nothing is given, onEnd runs at once; otherwise it goes to the
// pop-up sequence.
void CookingMiniGameCafeInformer::TryGiveNewEntry(bool giveNewIngredient, bool giveNewMeal,
                                                  Base::Action<> onEnd) {
  const auto game = GameController();
  const Ref<CafeConfig> config = Config();
  const auto data = game ? game->Data() : nullptr;
  if (IsTutorial() || !game || !config || !data) {
    if (onEnd) onEnd();
    return;
  }
  if (giveNewMeal) {
    for (const auto& set : config->Meals) {
      for (const auto& [meal, unlocked] : game->GetMeals(set)) {
        if (unlocked || !meal) continue;
        data->UnlockedMeals.push_back(Kit::AssetName(meal));
        // The unlock is stored before the pop-up starts, so it does not depend on the player
        // watching it to the end.
        game->Flush();
        ShowMealPopUp(meal);
        RunPopUpSequence(_mealPopUp, std::move(onEnd));
        return;
      }
    }
  }
  if (giveNewIngredient) {
    // The flag, not the list's size, records that the list was read, so an empty result is not
    // read again.
    if (!_allIngredientsRead) {
      _allIngredients = config->CookingIngredients();
      _allIngredientsRead = true;
    }
    const auto& unlocked = data->UnlockedIngredients;
    // Rules out disabled ingredients, those open from the start, bases of meals and those already
    // unlocked. If nothing remains the result is empty and the cooking starts without a pop-up.
    // Otherwise PlaceNextItem uses it to bring the ingredient onto the belt early.
    _newEntryIngredient =
        ArrayExt::RandomExcept(_allIngredients, [&unlocked](const Ref<CookingIngredient>& i) {
          if (!i || i->IsDisabled) return true;
          if (const IngredientData* row = i->Data()) {
            if (row->IsAvailableOnStart) return true;
            if (CafeGameData::GetMealForBaseIngredient(i->Name) != nullptr) return true;
          }
          return std::find(unlocked.begin(), unlocked.end(), i->Name) != unlocked.end();
        });
  }
  if (_newEntryIngredient) {
    data->UnlockedIngredients.push_back(_newEntryIngredient->Name);
    game->Flush();
    ShowIngredientPopUp(_newEntryIngredient);
    RunPopUpSequence(_ingredientPopUp, std::move(onEnd));
    return;
  }
  if (onEnd) onEnd();
}

// Shows the pop-up for 2 s, triggers its hiding and restores the music, then waits another 4 s. At
// 6 s onEnd runs and the object is switched off.
void CookingMiniGameCafeInformer::RunPopUpSequence(const Ref<Platform::Animator>& popUp,
                                                   Base::Action<> onEnd) {
  const std::shared_ptr<CafeGameState> game = Kit::Game(GameController());
  // The call lowers the music and hands back the former volume. The 1.0 is a filler: without a
  // game there is nothing to restore it on.
  const float previousVolume = game ? game->SetMusicVolume(0.5f) : 1.0f;
  // A weak reference, so a waiting pop-up does not keep the game state alive.
  const std::weak_ptr<CafeGameState> music = game;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.AppendInterval(2.0f);
  sequence.AppendCallback([popUp, previousVolume, music] {
    if (!popUp) return;
    popUp->SetTrigger("Hide");
    if (const auto running = music.lock()) running->SetMusicVolume(previousVolume);
  });
  sequence.AppendInterval(4.0f);
  sequence.AppendCallback([popUp, onEnd = std::move(onEnd)] {
    if (!popUp) return;
    // Runs before the pop-up is switched off, so the next phase has already begun when it
    // disappears.
    if (onEnd) onEnd();
    popUp->GameObject()->SetActive(false);
  });
  // One handle holds the running sequence, which lets Stop and OnDestroy end it; an earlier one is
  // killed before it is replaced.
  _currentTween.Kill();
  _currentTween = sequence;
}

void CookingMiniGameCafeInformer::ShowMealPopUp(const Ref<Cafe::Meal>& meal) {
  Quarn::Sound::SoundUtil::PlayInstance(_newEntrySound);
  if (!_mealPopUp || !meal) return;
  _mealPopUp->GameObject()->SetActive(true);
  // Built by the same helper as a served plate, using the meal's first plate, or none if the meal
  // lists no plates.
  const Ref<PlateOnConveyor> plate =
      CreatePlateWithMeal(meal, meal->Plates.empty() ? Ref<PlateInCafe>() : meal->Plates.front(),
                          MealQuality::Excellent);
  if (!plate) return;
  const Ref<Platform::Transform> t = plate->Transform();
  // The parent is changed without keeping the world position, and the local values are then reset,
  // so the plate takes its place and size from the container.
  t->SetParent(_newMealContainer, false);
  t->SetLocalPosition(Platform::Vector3::Zero());
  t->SetLocalScale(Platform::Vector3::One());
  // The plate is just a picture here, so the part that lets the player drag it is removed.
  if (const auto draggable = plate->DraggableObject()) EngineUtil::DestroyObject(draggable);
  plate->EnableShadow(false);
  // Inactive children are included, so parts that are switched on later are drawn in the same
  // layer.
  for (const auto& renderer : plate->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
    renderer->SetSortingLayerName("UI");
  }
}

void CookingMiniGameCafeInformer::ShowIngredientPopUp(const Ref<CookingIngredient>& ingredient) {
  Quarn::Sound::SoundUtil::PlayInstance(_newEntrySound);
  // The sound has already played by now. Without a bubble sprite the pop-up stays hidden.
  if (!_ingredientPopUp || !ingredient || !ingredient->BubbleSprite) return;
  _ingredientPopUp->GameObject()->SetActive(true);
  const Ref<Platform::SpriteRenderer> picture =
      EngineUtil::Clone(ingredient->BubbleSprite, _newIngredientContainer);
  picture->SetSortingOrder(7000);
  // The material gets the texture of the sprite itself, which is why both must exist.
  if (const auto material = picture->Material(); material && picture->Sprite()) {
    material->SetMainTexture(picture->Sprite()->Texture());
  }
}

// Last step of the opening: the guest comes in, the mentor speaks, and the menu opens. It runs as
// the callback of TryGiveNewEntry.
void CookingMiniGameCafeInformer::StartCooking() {
  if (_guestClone) {
    const Ref<Platform::Animator> animator = FindGuestAnimator();
    if (animator) animator->SetTrigger("Coming");
    _guestClone->SetActive(true);
    // The pose now, so that the first drawn frame is not the skeleton's setup pose.
    if (animator) {
      animator->Update(0.0f);
      // Set after the zero-length update, so that update deals with the entrance alone.
      animator->SetTrigger("Hello");
    }
  }
  const auto game = GameController();
  // Counts 0 and 1 get the welcome speech; from 2 on the greeting depends on the time of day.
  if (game && game->CookingCount < 2) {
    PlayMentorSpeech(_welcomeSpeech, {});
  } else {
    StartCookingVoicing();
  }
  StartMealSelection();
}

void CookingMiniGameCafeInformer::StartCookingVoicing() {
  const auto state = CurrentCookingState();
  // The local state pointer keeps the string alive for as long as this reference is used. Outside
  // the cooking state the name from CreateTimeOfDay serves, and a name other than the three below
  // says nothing.
  const std::string& time = state ? state->TimeOfDay : _timeOfDay;
  if (time == "Breakfast")
    PlayRandomSpeech(_breakfastSpeeches);
  else if (time == "Lunch")
    PlayRandomSpeech(_lunchSpeeches);
  else if (time == "Dinner")
    PlayRandomSpeech(_dinnerSpeeches);
}

// Opens the menu: starts the wait for the hint hand, picks the meals for the time of day and
// spreads them over the stands.
void CookingMiniGameCafeInformer::StartMealSelection() {
  _state = CookingState::MealChoice;
  const Ref<Platform::GameObject> hand = _mealHand;
  const Ref<CookingMiniGameCafeInformer> self(this);
  _tutorialWaitTween.Kill();
  // The hand appears only if the player hesitates; choosing a meal kills this wait in
  // OnPlateMenuClicked.
  _tutorialWaitTween = Platform::Tweens::DelayedCall(
      IsTutorial() ? _handOnMealTutorialDelay : _handOnMealDelay,
      [self, hand] {
        if (!self) return;
        self->_tutorialWaitTween = nullptr;
        if (hand) hand->SetActive(true);
      },
      false);
  _menuMeals.clear();
  const auto game = GameController();
  const Ref<CafeConfig> config = Config();
  if (game && config) {
    const auto running = Kit::Game(game);
    const bool all = !running || running->IsAllPremiumLoaded;
    // Until all premium content is loaded the menu comes from the demo sets. Without a running
    // game state the full sets are used.
    for (const auto& set : all ? config->Meals : config->TimeOfDayDemoMeals) {
      if (set.Name == _timeOfDay) {
        _menuMeals = game->GetMeals(set);
        break;
      }
    }
  }
  // Stand and meal belong together by index, and OnPlateMenuClicked relies on the same order. With
  // five stands and three meals, stands 3 and 4, counted from 0, are hidden.
  for (std::size_t i = 0; i < _menuStands.size(); ++i) {
    const Ref<MenuStand>& stand = _menuStands[i];
    if (!stand) continue;
    if (i >= _menuMeals.size()) {
      stand->GameObject()->SetActive(false);
      continue;
    }
    const auto& [meal, unlocked] = _menuMeals[i];
    if (stand->_mealIcon && meal) stand->_mealIcon->SetSprite(meal->Icon);
    const auto animator = stand->GetComponent<Platform::Animator>();
    if (animator) animator->SetTrigger("Show");
    // Locked meals are shown with their lock rather than hidden; a click on one is refused in
    // OnPlateMenuClicked.
    if (stand->_lock) stand->_lock->GameObject()->SetActive(!unlocked);
    if (animator) animator->SetBool("Locked", !unlocked);
  }
}

// While the menu is open a click chooses the meal. Later clicks just repeat the name of the chosen
// meal.
void CookingMiniGameCafeInformer::OnPlateMenuClicked(const Ref<MenuStand>& stand) {
  const Ref<CookingMiniGameCafeInformer> self(this);
  auto sayMealName = [this, self] {
    // Reads _meal when it is called, so the choice below must be stored first. The flag stops
    // repeated clicks from starting the speech again before it has ended.
    if (!_meal || _isMealSpeechPlaying) return;
    _isMealSpeechPlaying = true;
    PlayMentorSpeech(_meal->MenuClickedMessage, [self] {
      if (self) self->_isMealSpeechPlaying = false;
    });
  };
  if (_state != CookingState::MealChoice) {
    sayMealName();
    return;
  }
  const auto it = std::find(_menuStands.begin(), _menuStands.end(), stand);
  if (!stand || it == _menuStands.end()) return;
  const auto index = static_cast<std::size_t>(it - _menuStands.begin());
  // A stand beyond the menu, an empty entry or a locked meal is ignored, and the menu stays open.
  if (index >= _menuMeals.size() || !_menuMeals[index].first || !_menuMeals[index].second) return;
  if (_mealHand) _mealHand->SetActive(false);
  // Otherwise the delayed hand could still appear after the choice.
  _tutorialWaitTween.Kill();
  _tutorialWaitTween = nullptr;
  _meal = _menuMeals[index].first;
  sayMealName();
  for (const Ref<MenuStand>& other : _menuStands) {
    if (!other) continue;
    if (other == stand) {
      if (const auto animator = other->GetComponent<Platform::Animator>())
        animator->SetTrigger("Tap");
    } else {
      other->GameObject()->SetActive(false);
    }
  }
  // Comes last, because it reads _meal and leaves the MealChoice state, after which no other meal
  // can be picked.
  StartChoosingIngredients();
}

void CookingMiniGameCafeInformer::OnCharachterClicked() { SetGuestTrigger("Tap"); }

// Runs as a chain: each firing plays an idle animation and arms the next with a fresh random
// delay. The kill at the start keeps a second call from running two chains side by side.
void CookingMiniGameCafeInformer::StartIdleWaiting() {
  _idleTween.Kill();
  const Ref<CookingMiniGameCafeInformer> self(this);
  _idleTween = Platform::Tweens::DelayedCall(
      _idleRange.Random(),
      [self] {
        if (!self) return;
        if (const Ref<Platform::Animator> animator = self->FindGuestAnimator()) {
          // The number is set before the trigger, so the animator already has it when it reacts.
          animator->SetInteger("Action", Platform::Random::Range(0, 2));
          animator->SetTrigger("Boring");
        }
        // Armed again even if no animator was found, so the chain does not break.
        self->StartIdleWaiting();
      },
      false);
}

// Ends the pop-up sequence and the belt's sound; the idle, hint and cooking tweens run on until
// OnDestroy.
void CookingMiniGameCafeInformer::Stop() {
  _currentTween.Kill();
  _conveyorAudio.Stop();
}

// Everything that could sound or call back later is ended before the base class does its own
// clean-up. A new tween, sound or subscription held by the view belongs in this list.
void CookingMiniGameCafeInformer::OnDestroy() {
  _spiceAudio.Stop();
  _idleTween.Kill();
  _tutorialWaitTween.Kill();
  _currentTween.Kill();
  _cookingTween.Kill();
  _conveyorAudio.Stop();
  _multitoolAudio.Stop();
  _bundleSubscriptions.clear();
  MonoControllerInformerBase::OnDestroy();
}

Ref<Platform::Animator> CookingMiniGameCafeInformer::FindGuestAnimator() const {
  if (!_guestClone) return {};
  // Inactive objects are searched too, since StartCooking asks for the animator while the guest is
  // still hidden.
  return _guestClone->GetComponentInChildren<Platform::Animator>(true);
}

void CookingMiniGameCafeInformer::SetGuestTrigger(const char* trigger) const {
  // Without a guest or an animator the trigger is dropped, so callers need no test of their own.
  if (const Ref<Platform::Animator> animator = FindGuestAnimator()) animator->SetTrigger(trigger);
}

}  // namespace Velmoor::Cafe
