/*
 * Runs one addition example at a time and chains examples until the host's count is reached. Show
 * picks the ingredient and the split, deals the table and builds the row; dropped items then
 * report through TryAddCookingIngredient, and the last one needed starts Complete. From there the
 * narration drives itself: RunNarrationStep waits, starts a step, plays its clip and moves on when
 * the clip ends, until FinishExample either calls Show again or ends in CompleteEnd. Delayed
 * callbacks of the narration carry the _narrationRun they started under, so raising that counter
 * silences them. Init must come before Show, since it fills the host and the items.
 */
#include "games/dino/minigames/DinoCookingMinigame.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/minigames/IDinoMinigameHost.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Dino {

namespace {

// One step each for the first addend, the plus, the second addend, the equals sign and the sum.
constexpr int kNarrationSteps = 5;

using ClipReference = Quarn::Engine::AssetReference<Platform::AudioClip>;

// Entry `index` of the spoken numbers, or an empty reference past either end (which plays
// nothing: the narration goes on without it).
ClipReference SpokenNumber(const DinoLocalizationConfigItem* voices, int index) {
  // Callers pass the number minus one because the list starts at one: 7 is read from entry 6, and
  // a zero gives index -1 and so an empty reference.
  if (voices == nullptr || index < 0 || index >= static_cast<int>(voices->Numbers.size()))
    return {};
  return voices->Numbers[static_cast<std::size_t>(index)];
}

void SetCookingShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlaySource(const Platform::Ref<Platform::AudioSource>& source) {
  if (source) source->Play();
}

}  // namespace

// Can run again: the items are collected afresh and the old close button subscription is dropped
// first, otherwise one press would raise Closing twice.
void DinoCookingMinigame::Init(std::shared_ptr<IDinoMinigameHost> host) {
  _host = std::move(host);
  _items.clear();
  if (_itemsRoot) _items = _itemsRoot->GetComponentsInChildren<DinoCookingMinigameItem>(true);
  for (const auto& item : _items)
    if (item) item->Init(*this);
  DropSubscriptions();
  if (_closeButton) {
    Platform::Ref<DinoCookingMinigame> self(this);
    // The button only raises the event. Stopping timers and hiding the scene is left to whoever
    // listens and calls Close.
    _subscriptions.push_back(_closeButton->PointerUp.Subscribe([self](Platform::PointerEventData&) {
      if (self) self->_closing.Raise();
    }));
  }
}

// Resets the state of the previous example before dealing a new one, so it serves both the opening
// and every follow-up example. It leaves _solvesCount alone, because that count has to survive
// from one example to the next.
void DinoCookingMinigame::Show(const Platform::Ref<DinoCookingPlace>& place,
                               bool firstTimeCooking) {
  ++_narrationRun;
  _narrationClipEnd.Dispose();
  SetHomeButtonShown(false);
  // Complete switches the layout off for the narration; it has to be on again for the new row to
  // be spaced out.
  if (_itemsPanel)
    if (auto layout = _itemsPanel->GetComponent<Platform::HorizontalLayoutGroup>())
      layout->SetEnabled(true);
  _currentNumber = 0;
  if (_platesAnimator) _platesAnimator->SetTrigger("show");

  // The pictures, the plus and the number labels are all cloned under the panel, so clearing its
  // children removes the whole old sum. The references are dropped along with them.
  _panelItems.clear();
  _plusItem = nullptr;
  if (_itemsPanel) Quarn::Engine::EngineUtil::DestroyAllChildren(_itemsPanel);

  _cookingPlace = place;
  if (_minigameCamera) _minigameCamera->GameObject()->SetActive(true);

  // Static, so that the reference below stays valid and both branches yield an existing vector
  // without a copy.
  static const std::vector<Ingredient2Sprites> kNoIngredients;
  const auto& ingredients = _host ? _host->IngredientBase() : kNoIngredients;
  if (ingredients.empty() || _items.empty()) {
    // Nothing to cook with: the child can still leave, also on a first cooking.
    Quarn::LogUtil::LogError(*this, ingredients.empty()
                                        ? "the cooking configuration has no ingredients"
                                        : "the cooking table has no items");
    if (_closeButton) _closeButton->GameObject()->SetActive(true);
    return;
  }

  // The upper bound of the integer Range is exclusive, which is why the size is passed here and
  // kMaxTargetNumber + 1 below.
  const Ingredient2Sprites& target = ingredients[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(ingredients.size())))];
  _targetIngredient = target.Ingredient;
  // A recipe must fit on the table, or a first cooking (no close button) could never end.
  _targetNumber = std::min(Platform::Random::Range(kMinTargetNumber, kMaxTargetNumber + 1),
                           static_cast<int>(_items.size()));
  // The left addend is a truncated share of N, at least 1. With N = 7, a share of 0.55 gives 3.85,
  // so 3 + 4; a share of 0.1 gives 0.7, which is raised to 1, so 1 + 6. The cap of 0.9 keeps the
  // right side from being empty when N is 2 or more: at N = 10 the left side reaches 9 at most.
  const float share = Platform::Random::Range(0.0f, kMaxLeftShare);
  _leftNumber = std::max(1, static_cast<int>(share * static_cast<float>(_targetNumber)));

  if (_closeButton) _closeButton->GameObject()->SetActive(!firstTimeCooking);
  PlaySource(_cookingStartAudioSource);

  // Deal: a random order of the table, the first N carry the recipe's ingredient.
  std::vector<std::pair<int, Platform::Ref<DinoCookingMinigameItem>>> order;
  order.reserve(_items.size());
  // Sorting by random keys shuffles the table without touching _items itself; equal keys keep
  // their table order.
  for (const auto& item : _items) order.emplace_back(Platform::Random::Range(0, INT_MAX), item);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto& item = order[i].second;
    if (!item) continue;
    if (static_cast<int>(i) < _targetNumber) {
      item->Show(target.Ingredient, target.Sprite);
    } else {
      // The remaining items draw from the full list, so they may also get the recipe's ingredient.
      // Any matching item counts, whichever part of the deal it came from.
      const Ingredient2Sprites& other = ingredients[static_cast<std::size_t>(
          Platform::Random::Range(0, static_cast<int>(ingredients.size())))];
      item->Show(other.Ingredient, other.Sprite);
    }
  }

  BuildRecipeRow(target.Sprite);

  if (_cookingPlaceAnimator) _cookingPlaceAnimator->SetBool("Active", false);
  if (_plateShowSound) Quarn::Sound::SoundUtil::PlayInstance(_plateShowSound);

  if (firstTimeCooking) {
    if (_host)
      if (const DinoLocalizationConfigItem* voices = _host->CurrentLocalizationItem())
        _host->PlayTutorialSound(voices->TutorialAddCorrectIngredient);
    // The hints run beside the game as a coroutine, until the items are gone or StopRoutines ends
    // them.
    StartCoroutine(HelpCooking());
  }
}

// Adds the left group, the plus, then the right group, in the order the layout shows them. Only
// pictures enter _panelItems, so entry i belongs to the i-th accepted drop and entries from
// _leftNumber on are the second addend.
void DinoCookingMinigame::BuildRecipeRow(const Platform::Ref<Platform::Sprite>& sprite) {
  if (!_itemsPanel) return;
  auto addPicture = [this, &sprite] {
    if (!_itemPrefab) return;
    auto picture = Quarn::Engine::EngineUtil::Clone(_itemPrefab, _itemsPanel);
    if (!picture) return;
    picture->Show(sprite);
    picture->SetMaterial(_tintedMaterial);
    // Comes after Show, because the native size is taken from the sprite set there.
    picture->SetNativeSize();
    _panelItems.push_back(picture);
  };
  for (int i = 0; i < _leftNumber; ++i) addPicture();
  if (_plusPrefab) _plusItem = Quarn::Engine::EngineUtil::Clone(_plusPrefab, _itemsPanel);
  for (int i = _leftNumber; i < _targetNumber; ++i) addPicture();
}

// Compares squared distances in the plane and ignores z. The limit is 1.9 squared, 3.61: an offset
// of (1.5, 1.0) gives 3.25 and is near, (1.5, 1.2) gives 3.69 and is not. Without a centre nothing
// is near, so each drop slides back.
bool DinoCookingMinigame::NearFire(const Platform::Vector3& worldPosition) const {
  if (!_cookingAreaCenter) return false;
  const Platform::Vector3 center = _cookingAreaCenter->Position();
  const float dx = worldPosition.x - center.x;
  const float dy = worldPosition.y - center.y;
  return dx * dx + dy * dy < kFireRadius * kFireRadius;
}

// Returns false both for a wrong ingredient and for a matching one that comes after the recipe is
// full; only the first plays the error sound. The item treats both the same and throws itself
// aside.
bool DinoCookingMinigame::TryAddCookingIngredient(DinoCookingIngredient ingredient) {
  if (ingredient != _targetIngredient) {
    PlaySource(_errorAudioSource);
    return false;
  }
  if (_currentNumber >= _targetNumber) return false;

  // Taken before the counter moves on, so each delayed call lights its own picture even when
  // several drops fall within the delay.
  const int index = _currentNumber;
  Platform::Ref<DinoCookingMinigame> self(this);
  // Finished tweens are swept out here, which keeps the list down to the light-ups still pending.
  std::erase_if(_showPanelFruitTweens,
                [](const Platform::Tween& tween) { return !tween.IsActive(); });
  _showPanelFruitTweens.push_back(Platform::Tweens::DelayedCall(kLightDelay, [self, index] {
    // The row may have been rebuilt or shortened by the time the delay ends, so the index is
    // checked again.
    if (!self || index >= static_cast<int>(self->_panelItems.size())) return;
    if (const auto& picture = self->_panelItems[static_cast<std::size_t>(index)])
      picture->Enable(self->_standardMaterial);
    if (self->_itemPanelShowSound) Quarn::Sound::SoundUtil::PlayInstance(self->_itemPanelShowSound);
  }));

  ++_currentNumber;
  // The first narration step waits 0.72 s and the last light-up 0.42 s, so the final picture is
  // lit before the groups start to move.
  if (_currentNumber == _targetNumber) Complete();

  PlaySource(_successAudioSource);
  if (_cookingPlaceAnimator) _cookingPlaceAnimator->SetBool("Active", true);
  DestroyHint();
  return true;
}

// ---- the narrated sum ------------------------------------------------------------------------

void DinoCookingMinigame::Complete() {
  // An active layout would pull the pictures back into the row while the narration moves them, and
  // would also place the labels itself.
  if (_itemsPanel)
    if (auto layout = _itemsPanel->GetComponent<Platform::HorizontalLayoutGroup>())
      layout->SetEnabled(false);
  RunNarrationStep(_narrationRun, 0);
}

namespace {

struct CookingStepTiming {
  float delay;
};
constexpr CookingStepTiming kStepTimings[kNarrationSteps] = {
    {0.72f}, {0.23f}, {0.72f}, {0.23f}, {0.32f}};

}  // namespace

// Schedules one step and returns; the chain continues from the clip's end or, without a clip, at
// once. A step number of 5 ends it before _soundSequence is touched, so the timer for the next
// example is not killed by a further call.
void DinoCookingMinigame::RunNarrationStep(int run, int step) {
  if (run != _narrationRun || step >= kNarrationSteps) return;
  Platform::Ref<DinoCookingMinigame> self(this);
  Quarn::Engine::TweenUtil::TryKill(_soundSequence);
  _soundSequence = Platform::Tweens::DelayedCall(kStepTimings[step].delay, [self, run, step] {
    if (!self || run != self->_narrationRun) return;
    self->StartNarrationStep(step);

    ClipReference clip;
    const DinoLocalizationConfigItem* voices =
        self->_host ? self->_host->CurrentLocalizationItem() : nullptr;
    const int b = self->_targetNumber - self->_leftNumber;
    switch (step) {
      case 0:
        clip = SpokenNumber(voices, self->_leftNumber - 1);
        break;
      case 1:
        if (voices) clip = voices->Plus;
        break;
      case 2:
        clip = SpokenNumber(voices, b - 1);
        break;
      case 3:
        if (voices) clip = voices->Equals;
        break;
      default:
        clip = SpokenNumber(voices, self->_targetNumber - 1);
        break;
    }
    // Lets go of the previous clip's end before the new clip is stored, so a late signal cannot
    // advance the sum twice.
    self->_narrationClipEnd.Dispose();
    self->_narrationClip =
        self->_host ? self->_host->PlayTutorialSound(clip) : Quarn::Sound::AudioInfo{};
    const auto& task = self->_narrationClip.Task();
    // No task means nothing is playing and no end will be signalled. The step is closed right away
    // and only the delays pace the rest.
    if (!task) {
      self->EndNarrationStep(step);
      self->RunNarrationStep(run, step + 1);
      return;
    }
    self->_narrationClipEnd =
        task->End().Subscribe([self, run, step](Reo::ITask&, const Base::Any&, bool) {
          if (!self || run != self->_narrationRun) return;
          self->_narrationClipEnd.Dispose();
          // Scheduling before closing the step works for the last step too: the call with 5
          // returns at once, and EndNarrationStep then sets the timer for FinishExample.
          self->RunNarrationStep(run, step + 1);
          self->EndNarrationStep(step);
        });
  });
}

// What happens as a step's clip begins. Everything is placed relative to the plus, 0.8 units
// apart: a at -0.8, b at +0.8, the equals sign at +1.6 and the sum at +2.4. Each group of pictures
// gathers on the spot where its number will appear.
void DinoCookingMinigame::StartNarrationStep(int step) {
  const Platform::Vector3 plus =
      _plusItem ? _plusItem->Transform()->Position() : Platform::Vector3{};
  const Platform::Vector3 w{kLabelStep, 0.0f, 0.0f};
  const auto moveGroup = [this](int from, int to, const Platform::Vector3& where) {
    for (int i = from; i < to && i < static_cast<int>(_panelItems.size()); ++i)
      if (const auto& picture = _panelItems[static_cast<std::size_t>(i)])
        Platform::Tweens::Move(picture->Transform(), where, kStepTimings[0].delay);
  };
  switch (step) {
    case 0:
      moveGroup(0, _leftNumber, plus - w);
      break;
    case 2:
      moveGroup(_leftNumber, _targetNumber, plus + w);
      break;
    case 4:
      AddLabel(plus + w * 3.0f, std::to_string(_targetNumber));
      break;
    default:
      break;
  }
}

// What happens once a step's clip is over: the gathered pictures give way to their number. The sum
// has no pictures to replace, so its label was already added at the start of its step.
void DinoCookingMinigame::EndNarrationStep(int step) {
  const Platform::Vector3 plus =
      _plusItem ? _plusItem->Transform()->Position() : Platform::Vector3{};
  const Platform::Vector3 w{kLabelStep, 0.0f, 0.0f};
  const auto hideGroup = [this](int from, int to) {
    for (int i = from; i < to && i < static_cast<int>(_panelItems.size()); ++i)
      if (const auto& picture = _panelItems[static_cast<std::size_t>(i)]) picture->Hide();
  };
  switch (step) {
    case 0:
      AddLabel(plus - w, std::to_string(_leftNumber));
      hideGroup(0, _leftNumber);
      break;
    case 2:
      AddLabel(plus + w, std::to_string(_targetNumber - _leftNumber));
      hideGroup(_leftNumber, _targetNumber);
      break;
    case 3:
      AddLabel(plus + w * 2.0f, "=");
      break;
    case 4: {
      ++_solvesCount;
      Platform::Ref<DinoCookingMinigame> self(this);
      const int run = _narrationRun;
      Quarn::Engine::TweenUtil::TryKill(_soundSequence);
      // If Close or Show comes within these two seconds, the run no longer matches and the example
      // is not continued.
      _soundSequence = Platform::Tweens::DelayedCall(kNextExampleDelay, [self, run] {
        if (self && run == self->_narrationRun) self->FinishExample();
      });
      break;
    }
    default:
      break;
  }
}

// Text goes to a UI component if the prefab has one, otherwise to a world text; with neither, the
// label stays as the prefab made it.
void DinoCookingMinigame::AddLabel(const Platform::Vector3& position, const std::string& text) {
  if (!_numberPrefab || !_itemsPanel) return;
  auto label = Quarn::Engine::EngineUtil::Clone(_numberPrefab, _itemsPanel);
  if (!label) return;
  label->Transform()->SetPosition(position);
  if (auto ui = label->GetComponentInChildren<Platform::RichTextUI>(true))
    ui->SetText(text);
  else if (auto world = label->GetComponentInChildren<Platform::RichTextWorld>(true))
    world->SetText(text);
}

// With three examples, counts 1 and 2 deal again and 3 ends the cooking. Follow-up examples pass
// false, so the close button is available and the hints stay off even if the cooking began as a
// first one.
void DinoCookingMinigame::FinishExample() {
  if (_platesAnimator) _platesAnimator->SetTrigger("hide");
  const int examples = _host ? _host->ExamplesPerCookingMiniGame() : 1;
  if (_solvesCount >= examples) {
    CompleteEnd();
    return;
  }
  StopRoutines();
  if (_platesAnimator) _platesAnimator->SetTrigger("hide");
  Show(_cookingPlace, false);
}

void DinoCookingMinigame::CompleteEnd() {
  if (_host) {
    _host->FoodCookingCompleted(_cookingPlace);
    _host->CookingCompleted();
  }
  // The results are reported in any case, but fading and closing only make sense while the
  // mini-game is on screen.
  if (_minigameCamera && _minigameCamera->GameObject()->ActiveInHierarchy()) {
    if (_host) _host->FadeAndShowDinoGame();
    StopRoutines();
    Close();
  }
}

// Also stops a cooking in mid-example: the run is raised first, so that no callback still under
// way can carry on the narration.
void DinoCookingMinigame::Close() {
  ++_narrationRun;
  _narrationClipEnd.Dispose();
  for (const auto& tween : _showPanelFruitTweens) Quarn::Engine::TweenUtil::TryKill(tween);
  _showPanelFruitTweens.clear();
  SetHomeButtonShown(true);
  Quarn::Engine::TweenUtil::KillAndClear(_soundSequence);
  _solvesCount = 0;
  if (_cookingPlaceAnimator) _cookingPlaceAnimator->SetBool("Active", false);
  if (_minigameCamera) _minigameCamera->GameObject()->SetActive(false);
  DestroyHint();
  StopRoutines();
}

// ---- hints -----------------------------------------------------------------------------------

Platform::Routine DinoCookingMinigame::HelpCooking() {
  while (true) {
    bool anyShown = false;
    for (std::size_t i = 0; i < _items.size(); ++i) {
      // Held by value, because the coroutine can be suspended before it is done with the item.
      const auto item = _items[i];
      if (item && item->IsShown()) {
        anyShown = true;
        if (item->Ingredient() == _targetIngredient && _tutorialArrowPrefab && _cookingAreaCenter) {
          _hand = Velmoor::App::TutorialArrowWithHand::Create(
              _tutorialArrowPrefab, item->Transform(), _cookingAreaCenter, 2.0f, 1.0f);
          if (_hand) {
            _hand->Transform()->SetParent(Transform(), true);
            // Shared with the callback, so the flag stays valid even if the coroutine is stopped
            // while waiting.
            auto hidden = std::make_shared<bool>(false);
            Base::Subscription onHide = _hand->OnHide().Subscribe([hidden] { *hidden = true; });
            _hand->Show();
            // A hint destroyed meanwhile (a drop took it away) ends the wait as well.
            const Platform::Ref<Velmoor::App::TutorialArrowWithHand> shown = _hand;
            Platform::WaitUntil untilHidden{[hidden, shown] { return *hidden || !shown; }};
            co_await untilHidden;
            onHide.Dispose();
            DestroyHint();
          }
        }
      }
      // Gives up a frame per item, so a pass that finds no matching item cannot spin without end.
      Platform::NextFrame nextItem;
      co_await nextItem;
    }
    if (!anyShown || !GameObject()->ActiveInHierarchy()) co_return;
  }
}

// Can be called with no hint present. Destroying the hand also releases HelpCooking, whose wait
// watches the same object.
void DinoCookingMinigame::DestroyHint() {
  if (_hand) Platform::Object::Destroy(Platform::Ref<Platform::Object>(_hand->GameObject()));
  _hand = nullptr;
}

void DinoCookingMinigame::StopRoutines() { StopAllCoroutines(); }

void DinoCookingMinigame::SetHomeButtonShown(bool shown) {
  if (!_host) return;
  SetCookingShown(_host->HomeButtonObject(), shown);
}

void DinoCookingMinigame::DropSubscriptions() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

// Stops what could still call back into this object. Unlike Close it leaves the home button, the
// camera and the animators alone.
void DinoCookingMinigame::OnDestroy() {
  ++_narrationRun;
  _narrationClipEnd.Dispose();
  for (const auto& tween : _showPanelFruitTweens) Quarn::Engine::TweenUtil::TryKill(tween);
  _showPanelFruitTweens.clear();
  Quarn::Engine::TweenUtil::KillAndClear(_soundSequence);
  DropSubscriptions();
}

}  // namespace Velmoor::App::Dino
