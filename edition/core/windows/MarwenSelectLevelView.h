#pragma once
// A section's level map: a row of balloons, one per level in section order, spaced
// DistanceBetweenItems apart on the content panel, over a scenery that scrolls sideways, with
// the heroes in the middle of the screen.
//
// Balloon states from the child's progress: a coming-soon level is ComingSoon; every level up to
// the one after the last completed (not coming-soon) level is playable, Opened with its stars
// when completed, NotCompleted otherwise; later ones are Closed. The level to show is put in the
// middle at once (the first stays where the template has it).
//
// A tap on a playable balloon scrolls it to the middle (2 units a second, 0.1 to 1.5 s); once it
// is there the map stops reacting to touches, the heroes jump into it, it rises, and
// LevelSelected (section, level) is raised once. The level-selection state makes the map from
// the section's SelectLevelView template and disposes it when it ends (the instance, the
// balloons, the mover and every running tween go). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
class GameObject;
class Transform;
}  // namespace Platform
namespace Velmoor::Lib::Util {
class DraggableBehaviour;
}

namespace Velmoor::Marwen::Core {

class MarwenContextProvider;
class MarwenLevelContentPanelMover;
class MarwenLevelDataController;
class MarwenLevelDescription;
class MarwenSectionDescription;
class MarwenSelectLevelItemController;

// The references of a section's map template.
class MarwenSelectLevelViewHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenSelectLevelViewHierarchy() = default;

  // The drag surface of the map.
  Platform::Ref<Velmoor::Lib::Util::DraggableBehaviour> ScrollPanel;
  // Moved sideways; the balloons' parent.
  Platform::Ref<Platform::Transform> ContentPanel;
  // Parameters "Flip", "Move", "Have_scroll", "Jump".
  Platform::Ref<Platform::Animator> HeroesAnimator;
  // The balloon template inside the map; hidden once the balloons exist.
  Platform::Ref<Platform::GameObject> ItemPrefab;
  float DistanceBetweenItems = 1.0f;
};

class MarwenSelectLevelViewController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float TapFocusSpeed = 2.0f;

  // The map over the template (a missing template or hierarchy is logged and leaves an empty
  // map), the balloons' states read from `storage`, the child's progress (none: nothing is
  // completed).
  MarwenSelectLevelViewController(const Platform::Ref<Platform::GameObject>& mapTemplate,
                                  Platform::Ref<MarwenSectionDescription> section,
                                  const Platform::Ref<MarwenLevelDescription>& levelToShow,
                                  std::shared_ptr<MarwenLevelDataController> storage);
  ~MarwenSelectLevelViewController() override;

  const std::vector<std::shared_ptr<MarwenSelectLevelItemController>>& Items() const noexcept {
    return _items;
  }
  const std::shared_ptr<MarwenLevelContentPanelMover>& Mover() const noexcept {
    return _contentPanelMover;
  }
  const Platform::Ref<MarwenSelectLevelViewHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  void HandleItemClicked(MarwenSelectLevelItemController& item);
  void HandleItemFocused(MarwenSelectLevelItemController& item);
  void HandleContentPanelPositionChanged();

 private:
  void CreateItems(const Platform::Ref<MarwenLevelDescription>& levelToShow,
                   MarwenLevelDataController* storage);

  Platform::Ref<MarwenSelectLevelViewHierarchy> _hierarchy;
  std::shared_ptr<MarwenContextProvider> _marwenContext;
  Platform::Ref<MarwenSectionDescription> _sectionDescription;
  std::shared_ptr<MarwenLevelContentPanelMover> _contentPanelMover;
  std::vector<std::shared_ptr<MarwenSelectLevelItemController>> _items;
  bool focused_ = false;
};

}  // namespace Velmoor::Marwen::Core
