#pragma once
// The choose-food activity: a panda with its mouth, Lumo holding a sign with the letter and foods
// around them. The child feeds the panda the foods of the letter by dragging them into its feed
// zone (the mouth opens while a food is dragged) or by tapping them. A fed food flies into the
// mouth (10 units a second, at most 0.6 s) and fades over 1 s; a right one shows its text in the
// speech bubble and its word is spoken, a wrong one is eaten too but closes the bubble and costs a
// mistake. A food let go with its position outside the zone springs back in 0.3 s. When the last
// food of the letter is eaten the others shrink away, the praise plays, the level may show its
// pass button and the activity completes 6 s later. A drag hint carries a ghost of a food to the
// panda; after a mistake only foods of the letter.
//
// A play field without a food of the letter (or without foods) cannot be solved: it is logged and
// the pass button is offered at once. A missing template or scene component (a food's root,
// draggable or picture, the panda, its feed zone or bubble, Lumo) fails the state's Start with an
// error naming it, so the level counts the activity as unsuccessful and goes on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "edition/core/data/MarwenDescriptions.h"
#include "edition/english/detail/LetterPickDragItem.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Collider2D;
class RichTextWorld;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::ChooseFood {

class MarwenChooseFoodActivity final : public MarwenActivityDescription {
 public:
  MarwenChooseFoodActivity() = default;

  // Not read: the activity completes a fixed 6 s after the last right food.
  float FinishDelay = 8.0f;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  // The letter, one character; compared exactly (case matters).
  std::string Target;
};

class MarwenBubbleHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenBubbleHierarchy() = default;

  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;
  Platform::Ref<Platform::RichTextWorld> Label;
};

// A hero whose animator has the bool "OpenMouth".
class MarwenChooseFoodPandaHierarchy final : public MarwenHeroHierarchy {
 public:
  MarwenChooseFoodPandaHierarchy() = default;

  // Its object's position is where a fed food flies to.
  Platform::Ref<Platform::Collider2D> FeedZone;
  Platform::Ref<MarwenBubbleHierarchy> Bubble;
};

class MarwenChooseFoodItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenChooseFoodItemHierarchy() = default;

  Platform::Ref<Platform::Transform> Root;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  // Fades when the food is eaten.
  Platform::Ref<Platform::SpriteRenderer> Sprite;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  std::string Target;
  // Shown in the bubble when this food is eaten and right.
  std::string BubbleText;
  Platform::Ref<SpeakerButtonHierarchy> SpeakerButton;
};

class MarwenChooseFoodHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenChooseFoodHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<MarwenHeroWithSignHierarchy> Lumo;
  std::vector<Platform::Ref<MarwenChooseFoodItemHierarchy>> Items;
  Platform::Ref<MarwenChooseFoodPandaHierarchy> Panda;
};

// The speech bubble: Show closes what it shows (over half its scale in seconds), then grows with
// the new text in 0.5 s, stays 2 s and shrinks in 0.5 s. One sequence at a time.
class MarwenBubbleController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float ShowHideDuration = 0.5f;
  static constexpr float StaySeconds = 2.0f;

  explicit MarwenBubbleController(Platform::Ref<MarwenBubbleHierarchy> hierarchy);
  ~MarwenBubbleController() override;

  float Scale() const noexcept { return _scale; }
  void SetScale(float scale);
  void Show(const std::string& message);
  void Hide();

 private:
  Platform::Ref<MarwenBubbleHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Quarn::Disposable::DisposableToken<> _scaleToken;
  float _scale = 0.0f;
};

class MarwenChooseFoodItemController final : public LetterPickDragItem {
 public:
  static constexpr float EatenFadeSeconds = 1.0f;
  static constexpr float GhostAlpha = 0.5f;

  // Throws Base::InvalidOperationException for a missing part.
  MarwenChooseFoodItemController(Platform::Ref<MarwenChooseFoodItemHierarchy> hierarchy,
                                 bool isTarget, Platform::Ref<Platform::Camera> camera,
                                 std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~MarwenChooseFoodItemController() override;

  // The first drag report of a press.
  Base::Event<> DragStarted;

  const Platform::Ref<MarwenChooseFoodItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::string& Text() const noexcept { return _hierarchy->BubbleText; }

  // Into the mouth; fades and is completed on arrival.
  void Eat(const Platform::Vector3& position);
  void Return();
  Platform::Ref<Platform::GameObject> GetCopy() const;
  // The picture at `value` × 0.5 opacity.
  static void DoFade(const Platform::Ref<Platform::GameObject>& item, float value);

 protected:
  void OnPressed() override;
  void OnDragStarted(const Platform::Vector3& position) override;

 private:
  Platform::Ref<MarwenChooseFoodItemHierarchy> _hierarchy;
};

class MarwenChooseFoodController final : public MarwenActivityController<MarwenChooseFoodActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float CompleteDelay = 6.0f;
  static constexpr const char* OpenMouth = "OpenMouth";

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenChooseFoodController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenChooseFoodController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenChooseFoodItemController>>& Items() const noexcept {
    return _items;
  }
  const Platform::Ref<MarwenChooseFoodHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  const std::shared_ptr<MarwenBubbleController>& Bubble() const noexcept {
    return _bubbleController;
  }
  // The drag hint showing or waiting, if any.
  std::shared_ptr<MarwenDragTutorialController> Tutorial() const;

  void StartTutorial(float delay);

 protected:
  void OnInit() override;

 private:
  void CreateItems(const std::string& target,
                   const std::vector<Platform::Ref<MarwenChooseFoodItemHierarchy>>& hierarchies);
  void SetMouthOpen(bool open);
  void HandleItemTakenDown();
  void HandleItemDragStarted();
  void HandleItemDropped(MarwenChooseFoodItemController& item);
  void HandleItemClicked(MarwenChooseFoodItemController& item);
  void HandleItemCompleted(MarwenChooseFoodItemController& item);
  void Play(const std::vector<MarwenConversationPlayer::ClipReference>& clips);
  Platform::Vector3 MouthPosition() const;

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenChooseFoodHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<MarwenChooseFoodItemController>> _items;
  std::shared_ptr<MarwenBubbleController> _bubbleController;
};

class MarwenChooseFoodActivityState final
    : public MarwenActivityStateBase<MarwenChooseFoodActivity> {
 public:
  static constexpr std::string_view Name = "MarwenChooseFoodActivityState";

  MarwenChooseFoodActivityState(Platform::Ref<MarwenChooseFoodActivity> description,
                                Core::LevelMarwenStateContext& levelContext);
  ~MarwenChooseFoodActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenChooseFoodController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenChooseFoodController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::ChooseFood
