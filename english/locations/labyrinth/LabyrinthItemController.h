#pragma once
// One picture in the maze (LabyrinthItemController) and one icon of the collect panel
// (LabyrinthLocationCollectItemController). A picture counts the seconds the piece stays over it
// (game time, reported each physics step) until the location collects it or the piece leaves;
// a tap that was no drag asks for the word's name and bounces the sprite. An icon shows the word
// greyed until it is asked (Activate) and checked once collected (Complete).

#include <memory>
#include <string>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/content/GeneralDescription.h"
#include "english/locations/labyrinth/LabyrinthHierarchies.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/tween/Tween.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class LabyrinthItemController final : public Base::IDisposable {
 public:
  LabyrinthItemController(Platform::Ref<WordDescription> word,
                          Platform::Ref<LabyrinthItemHierarchy> hierarchy,
                          Platform::Vector2Int position);
  ~LabyrinthItemController() override;

  Base::Event<LabyrinthItemController&>& CollectStarted() { return _collectStarted; }
  Base::Event<LabyrinthItemController&, float>& Collect() { return _collect; }
  Base::Event<LabyrinthItemController&>& CollectAborted() { return _collectAborted; }
  Base::Event<std::string>& HintRequested() { return _hintRequested; }

  const Platform::Ref<WordDescription>& Word() const noexcept { return _word; }
  const Platform::Ref<LabyrinthItemHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  Platform::Vector2Int Position() const noexcept { return _position; }
  std::string NameTextTid() const;
  Platform::Vector3 WorldPosition() const;
  bool CollectInProgress() const noexcept { return _collectInProgress; }

  // Collider off, the sprite fades out, the effect shows; no more steps.
  void Collected();
  // No longer in progress; the picture stays and can be entered again.
  void AbortCollect();
  void Dispose() override;

 private:
  void HandleTriggerEnter();
  void HandleTriggerExit();
  void HandleUpdated();
  void HandlePointerUp(Platform::PointerEventData& data);

  Base::Event<LabyrinthItemController&> _collectStarted;
  Base::Event<LabyrinthItemController&, float> _collect;
  Base::Event<LabyrinthItemController&> _collectAborted;
  Base::Event<std::string> _hintRequested;
  Platform::Ref<WordDescription> _word;
  Platform::Ref<LabyrinthItemHierarchy> _hierarchy;
  std::shared_ptr<EngineEventProxy> _eventEvent;
  Platform::Vector2Int _position;
  bool _collectInProgress = false;
  float _collectStart = 0;
  Platform::Tween _hideTween;
  Platform::Tween _animateSequence;
  Platform::Vector3 _baseScale{1, 1, 1};
  Base::Subscription _enter, _exit, _tap, _step;
};

class LabyrinthLocationCollectItemController final : public Base::IDisposable {
 public:
  static constexpr const char* SilhouetteLerp = "_SilhouetteLerp";

  LabyrinthLocationCollectItemController(
      Platform::Ref<LabyrinthLocationCollectItemHierarchy> hierarchy,
      Platform::Ref<WordDescription> word);
  ~LabyrinthLocationCollectItemController() override;

  Base::Event<std::string>& HintRequested() { return _hintRequested; }
  const Platform::Ref<LabyrinthLocationCollectItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  void Activate();
  void Complete();
  void Dispose() override;

 private:
  void HandlePointerUp(Platform::PointerEventData& data);

  Base::Event<std::string> _hintRequested;
  Platform::Ref<LabyrinthLocationCollectItemHierarchy> _hierarchy;
  Platform::Vector3 _baseScale{1, 1, 1};
  Platform::Ref<WordDescription> _word;
  Platform::Tween _animateSequence;
  Base::Subscription _tap;
};

}  // namespace Velmoor::App::Wordvale
