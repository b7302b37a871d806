#pragma once
// One balloon of the level map. It owns its instance; its button's drags are handed to the map's
// scroll panel, so a drag that starts on a balloon scrolls the map, and a tap raises Clicked.
// Its height follows its world x, y = 0.3 − 0.3 cos(π x ÷ spacing): 0 in the middle of the
// screen, 0.6 one spacing away, so the row is a wave that moves as the map scrolls. Pressing dims
// its renderers' colours to 95 %, releasing restores them. SetLocked leaves the button without
// any handler. Main thread only.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class GameObject;
class Renderer;
class RichTextWorld;
class Transform;
}  // namespace Platform
namespace Velmoor::Lib::Util {
class DraggableBehaviour;
class SimpleDraggableBehaviour;
}  // namespace Velmoor::Lib::Util

namespace Velmoor::Marwen::Core {

class MarwenLevelDescription;

// The references of the balloon template.
class MarwenSelectLevelItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenSelectLevelItemHierarchy() = default;

  // Parameters "Balloon_color", "Glowed", "Have_scroll", "Show_stars", "Stars_count"; triggers
  // "Drop_scroll_left", "Drop_scroll_right".
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::RichTextWorld> Title;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Button;
  Platform::Ref<Platform::GameObject> LockedIcon;
  Platform::Ref<Platform::GameObject> ComingSoonIcon;
  Platform::Ref<Platform::GameObject> VideoIcon;
  // Their materials' colours are dimmed while the balloon is pressed.
  std::vector<Platform::Ref<Platform::Renderer>> Renderers;
};

class MarwenSelectLevelItemController final : public Quarn::Disposable::DisposableBase {
 public:
  enum class VisualState : std::int32_t {
    Opened = 0,        // completed
    NotCompleted = 1,  // playable, not completed yet
    Closed = 2,        // locked
    ComingSoon = 3,
  };
  static constexpr float PressedFade = 0.95f;
  // How high the flight takes the balloon, and in how long.
  static constexpr float FlightHeight = 10.0f;
  static constexpr float FlightDuration = 2.0f;

  MarwenSelectLevelItemController(Platform::Ref<Platform::GameObject> instance, std::int32_t index,
                                  Platform::Ref<MarwenLevelDescription> level,
                                  Platform::Ref<Velmoor::Lib::Util::DraggableBehaviour> scrollPanel,
                                  float distanceBetweenItems);
  ~MarwenSelectLevelItemController() override;

  Base::Event<MarwenSelectLevelItemController&> Clicked;

  Platform::Ref<Platform::Transform> Transform() const;
  const Platform::Ref<MarwenLevelDescription>& LevelDescription() const noexcept {
    return _levelDescription;
  }
  VisualState State() const noexcept { return _state; }
  std::int32_t Index() const noexcept { return _index; }
  const Platform::Ref<MarwenSelectLevelItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  void UpdateYPosition();
  // Values above ComingSoon are only stored.
  void SetVisualState(VisualState state);
  // The title, or the video icon for a level with a video activity; hidden both when not visible.
  void ShowTitle(bool visible);
  void SetStars(std::int32_t count);
  void HandlePointerClicked();
  void HandlePointerDown();
  void HandlePointerUp();
  // Every recorded colour with red, green and blue times `fade`, alpha kept.
  void SetColor(float fade);
  void SetLocked();
  // The heroes jump into the balloon, which then rises; `completion` follows the rise.
  void FlyWithHeroes(const Platform::Ref<Platform::Animator>& heroesAnimator,
                     Base::Action<MarwenSelectLevelItemController&> completion);

 private:
  bool HasVideoActivity() const;

  Platform::Ref<MarwenSelectLevelItemHierarchy> _hierarchy;
  std::int32_t _index = 0;
  float _distanceBetweenItems = 1.0f;
  std::vector<Platform::Color> _colors;
  Platform::Ref<MarwenLevelDescription> _levelDescription;
  VisualState _state = VisualState::Opened;
};

}  // namespace Velmoor::Marwen::Core
