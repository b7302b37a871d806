#pragma once
// The placement-result screen: the goals a placement level gave the child, one item each, read
// out one after another (after a greeting, unless the block skips it) through the classroom's
// shared phrase queue. Its own close button closes it; closing stops the reading, and the
// window's Closed event is where the runner ends the level.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classroom/core/ClassroomDescriptors.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Classroom {

class ClassroomPreassesmentResultViewController;

class ClassroomPreassesmentResultViewInformer
    : public WindowInformer<ClassroomPreassesmentResultViewController> {
 public:
  using Goal = ClassroomSectionConfig::Goal;

  // One clone of the item template per goal (icon and title), then the template hidden.
  void Init(const std::vector<Goal>& goals);
  // The window kit's close, then "button_ui".
  void OnCloseButtonClicked() override;
  const std::vector<Platform::Ref<Platform::GameObject>>& Items() const noexcept { return _items; }

  // The template's field: one goal item; its first direct child with an image shows the icon,
  // its localized text the title.
  Platform::Ref<Platform::GameObject> _itemTemplate;

 private:
  std::vector<Platform::Ref<Platform::GameObject>> _items;
};

class ClassroomPreassesmentResultViewController
    : public WindowController<ClassroomPreassesmentResultViewInformer,
                              ClassroomPreassesmentResultViewController> {
 public:
  using Goal = ClassroomSectionConfig::Goal;

  explicit ClassroomPreassesmentResultViewController(
      Platform::Ref<ClassroomPreassesmentResultViewInformer> view)
      : WindowController(std::move(view)) {}

  // Fills the view and remembers the goals; none entries are skipped.
  void Init(const std::vector<Goal>& goals);
  void Init(const std::vector<const Goal*>& goals);
  // From the first goal; with playGreeting the greeting phrase first.
  void StartAudio(const std::string& greetingSound, bool playGreeting);
  // The next goal's phrase, or, when all were read, every phrase stopped.
  void NextAudio();
  void StopAudio();
  // Stops the reading, then closes the window.
  void Close() override;

  const std::vector<Goal>& Goals() const noexcept { return _goals; }
  std::int32_t CurrentAudio() const noexcept { return _currentAudio; }

 private:
  std::weak_ptr<ClassroomPreassesmentResultViewController> Weak();

  std::int32_t _currentAudio = 0;
  std::vector<Goal> _goals;
};

}  // namespace Velmoor::App::Classroom
