#pragma once
// The cooking mini-game: an addition as a recipe. The recipe row shows N pictures of one
// ingredient (2 ≤ N ≤ 10) split by a plus sign into a + b; the child drags items from the table
// onto the fire. Each matching item lights the next picture 0.42 s later; a wrong one plays the
// error sound and is thrown off. When all N are in, the sum is narrated and written out (a, plus,
// b, equals, N), and 2 s later the next example starts, until ExamplesPerCookingMiniGame are done:
// then the cooking place gets its portion, the save remembers the cooking, and the screen fades
// back to the world.
//
//   Show(place, firstTimeCooking)  one example; on a first cooking the close button is hidden
//                                  and the voice-over and the drag hints run
//   Closing                        the close button; the controller fades and calls Close
//   Close()                        every timer and hint stopped, the examples counted from 0
//
// N never exceeds the items on the table (a recipe that cannot be filled could not end a first
// cooking, which has no close button).

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/dino/minigames/DinoCookingMinigameItem.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class HorizontalLayoutGroup;
class Material;
class Sprite;
class Transform;
}  // namespace Platform
namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}
namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Dino {

class DinoCookingPlace;
class DinoGameController;
class IDinoMinigameHost;

class DinoCookingMinigame : public Platform::MonoBehaviour {
 public:
  static constexpr int kMinTargetNumber = 2;
  static constexpr int kMaxTargetNumber = 10;
  static constexpr float kMaxLeftShare = 0.9f;
  static constexpr float kFireRadius = 1.9f;
  static constexpr float kLightDelay = 0.42f;
  static constexpr float kLabelStep = 0.8f;
  static constexpr float kNextExampleDelay = 2.0f;

  DinoCookingMinigame() = default;

  // Once, when the world starts.
  void Init(DinoGameController& controller);
  void Init(std::shared_ptr<IDinoMinigameHost> host);
  void Show(const Platform::Ref<DinoCookingPlace>& place, bool firstTimeCooking);
  // Called by an item dropped on the fire: whether it is taken.
  bool TryAddCookingIngredient(DinoCookingIngredient ingredient);
  bool NearFire(const Platform::Vector3& worldPosition) const;
  // The recipe is full: the narration of the sum.
  void Complete();
  // The food is cooked (also the controller's debug completion).
  void CompleteEnd();
  void Close();

  Base::Event<>& Closing() noexcept { return _closing; }
  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _minigameCamera; }

  int TargetNumber() const noexcept { return _targetNumber; }
  int LeftNumber() const noexcept { return _leftNumber; }
  int CurrentNumber() const noexcept { return _currentNumber; }
  int SolvesCount() const noexcept { return _solvesCount; }
  DinoCookingIngredient TargetIngredient() const noexcept { return _targetIngredient; }
  const std::vector<Platform::Ref<DinoCookingMinigameItem>>& Items() const noexcept {
    return _items;
  }
  const std::vector<Platform::Ref<DinoCookingMinigameRecipeDetail>>& PanelItems() const noexcept {
    return _panelItems;
  }

  // The template's fields.
  Platform::Ref<Platform::Camera> _minigameCamera;
  Platform::Ref<Platform::Transform> _itemsPanel;
  Platform::Ref<DinoCookingMinigameRecipeDetail> _itemPrefab;
  Platform::Ref<Platform::GameObject> _plusPrefab;
  Platform::Ref<Platform::GameObject> _numberPrefab;
  Platform::Ref<Platform::Material> _standardMaterial;
  Platform::Ref<Platform::Material> _tintedMaterial;
  Platform::Ref<Platform::Transform> _itemsRoot;
  Platform::Ref<Platform::Animator> _platesAnimator;
  Platform::Ref<Platform::Transform> _cookingAreaCenter;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _closeButton;
  Platform::Ref<Platform::AudioClip> _plateShowSound;
  Platform::Ref<Platform::AudioClip> _itemPanelShowSound;
  Platform::Ref<Platform::AudioSource> _successAudioSource;
  Platform::Ref<Platform::AudioSource> _errorAudioSource;
  Platform::Ref<Platform::AudioSource> _cookingStartAudioSource;
  Platform::Ref<Platform::Animator> _cookingPlaceAnimator;
  Platform::Ref<Platform::GameObject> _tutorialArrowPrefab;

 protected:
  void OnDestroy() override;

 private:
  void DealItems();
  void BuildRecipeRow(const Platform::Ref<Platform::Sprite>& sprite);
  void RunNarrationStep(int run, int step);
  void StartNarrationStep(int step);
  void EndNarrationStep(int step);
  void SetHomeButtonShown(bool shown);
  void DropSubscriptions();
  void FinishExample();
  void AddLabel(const Platform::Vector3& position, const std::string& text);
  void DestroyHint();
  void StopRoutines();
  Platform::Routine HelpCooking();

  std::shared_ptr<IDinoMinigameHost> _host;
  std::vector<Platform::Ref<DinoCookingMinigameItem>> _items;
  Platform::Ref<DinoCookingPlace> _cookingPlace;
  Platform::Ref<Velmoor::App::TutorialArrowWithHand> _hand;
  DinoCookingIngredient _targetIngredient{};
  int _targetNumber = 0;
  int _leftNumber = 0;
  int _currentNumber = 0;
  std::vector<Platform::Ref<DinoCookingMinigameRecipeDetail>> _panelItems;
  Platform::Ref<Platform::GameObject> _plusItem;
  // One pending light-up per accepted drop: quick drops must each light their picture.
  std::vector<Platform::Tween> _showPanelFruitTweens;
  Platform::Tween _soundSequence;
  Quarn::Sound::AudioInfo _narrationClip;
  Base::Subscription _narrationClipEnd;
  // Bumped by Show and Close: a narration step of an earlier example does nothing.
  int _narrationRun = 0;
  int _solvesCount = 0;
  std::vector<Base::Subscription> _subscriptions;
  Base::Event<> _closing;
};

}  // namespace Velmoor::App::Dino
