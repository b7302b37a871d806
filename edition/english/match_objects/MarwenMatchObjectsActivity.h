#pragma once
// The match-objects activity: two groups of objects (pictures and letters, say), each object with
// a letter. The child draws a line from an object to one of the same letter; the line follows the
// finger inside the drawing area and, released on a match, straightens into a link between the
// two connection points, both words are spoken and the objects play their animations (the second
// 1 s later). A release on an object of another letter costs a mistake for each such object under
// the finger. When every object is linked the praise plays, the level may show its pass button
// and the activity completes FinishDelay seconds later. A drag hint joins two objects: any two of
// different groups before the first mistake, a matching pair after it.
//
// A missing template or scene component fails the state's Start with an error naming it, so the
// level counts the activity as unsuccessful and goes on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class Collider2D;
class LineRenderer;
class PointerEventData;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities::MatchObjects {

class MarwenMatchObjectsActivity final : public MarwenActivityDescription {
 public:
  MarwenMatchObjectsActivity() = default;

  float FinishDelay = 8.0f;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
};

class MarwenMatchObjectsItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMatchObjectsItemHierarchy() = default;

  Platform::Ref<Platform::Animator> Animator;  // NOLINT: the authored name
  Platform::Ref<Platform::SpriteRenderer> PointSpriteRenderer;
  Platform::Ref<Core::SpeakerButtonHierarchy> SpeakerButtonHierarchy;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  std::int32_t GroupIndex = 0;
  // One UTF-16 unit in the authored data; kept as its UTF-8 text and compared exactly.
  std::string Target;
  Platform::Ref<Platform::Collider2D> Zone;
};

class MarwenMatchObjectsHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMatchObjectsHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::LineRenderer> LineRenderer;  // NOLINT: the authored name
  std::vector<Platform::Ref<MarwenMatchObjectsItemHierarchy>> Items;
  Platform::Ref<Platform::Collider2D> DrawZone;
  std::vector<Platform::Ref<Platform::AudioClip>> AttachLinkSounds;
};

class MarwenMatchObjectsItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float SpeakerButtonSeconds = 0.7f;

  static int Action();

  MarwenMatchObjectsItemController(Platform::Ref<MarwenMatchObjectsItemHierarchy> hierarchy,
                                   std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~MarwenMatchObjectsItemController() override;

  using PointerEvent = Base::Event<MarwenMatchObjectsItemController&, const Platform::Vector2&>;
  PointerEvent PointerDown, PointerDrag, PointerUp;

  bool IsCompleted() const noexcept { return _isCompleted; }
  Platform::Vector3 GetCirclePosition() const;
  bool IsOver(const Platform::Vector3& world) const;
  const std::string& Target() const { return _hierarchy->Target; }
  std::int32_t GroupIndex() const { return _hierarchy->GroupIndex; }
  const Quarn::Engine::AssetReference<Platform::AudioClip>& LinkedSound() const;

  void SetCompleted(float delay);
  void HandlePointerDown(Platform::PointerEventData& eventData);
  void HandlePointerDrag(Platform::PointerEventData& eventData);
  void HandlePointerUp(Platform::PointerEventData& eventData);
  void HandleSpeakerButtonClicked(SpeakerButtonController& button,
                                  const SpeakerButtonController::LinkedSoundReference& clip);

 private:
  void ClearHandlers();

  Platform::Ref<MarwenMatchObjectsItemHierarchy> _hierarchy;
  std::shared_ptr<SpeakerButtonController> _speakerButtonController;
  std::shared_ptr<MarwenConversationPlayer> _conversationPlayer;
  bool _isCompleted = false;
};

class MarwenMatchObjectsController final
    : public MarwenActivityController<MarwenMatchObjectsActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 2.0f;
  static constexpr float SecondItemDelay = 1.0f;
  static constexpr float AttachSeconds = 0.5f;
  // Points closer than this to the previous one do not extend the line (squared: 0.2 units).
  static constexpr float MinPointDistanceSqr = 0.04f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenMatchObjectsController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenMatchObjectsController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenMatchObjectsItemController>>& Items() const noexcept {
    return _items;
  }
  const Platform::Ref<MarwenMatchObjectsHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The line of the stroke in progress, or of the last link.
  const Platform::Ref<Platform::LineRenderer>& Line() const noexcept { return _lineRenderer; }
  std::int32_t LinksCount() const noexcept { return _linksCount; }
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void CreateItems(const std::vector<Platform::Ref<MarwenMatchObjectsItemHierarchy>>& items);
  void StartTutorial(float delay);
  void HandleItemPointerDown(MarwenMatchObjectsItemController& item,
                             const Platform::Vector2& screen);
  void HandleItemPointerDrag(MarwenMatchObjectsItemController& item,
                             const Platform::Vector2& screen);
  void HandleItemPointerUp(MarwenMatchObjectsItemController& from, const Platform::Vector2& screen);
  void AddPoint(const Platform::Vector2& screen);
  void DoAttach(MarwenMatchObjectsItemController& from, MarwenMatchObjectsItemController& to);

 protected:
  void OnInit() override;

 private:
  Platform::Vector3 ToWorld(const Platform::Vector2& screen) const;
  void PlayConversation(const std::vector<MarwenConversationPlayer::ClipReference>& clips);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenMatchObjectsHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<MarwenMatchObjectsItemController>> _items;
  Platform::Ref<Platform::LineRenderer> _lineRenderer;
  std::vector<Platform::Vector3> _positionsBuffer;
  std::int32_t _linksCount = 0;
};

class MarwenMatchObjectsActivityState final
    : public MarwenActivityStateBase<MarwenMatchObjectsActivity> {
 public:
  static constexpr std::string_view Name = "MarwenMatchObjectsActivityState";

  MarwenMatchObjectsActivityState(Platform::Ref<MarwenMatchObjectsActivity> description,
                                  Core::LevelMarwenStateContext& levelContext);
  ~MarwenMatchObjectsActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenMatchObjectsController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenMatchObjectsController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::MatchObjects
