#pragma once
// The section map's window over the map scene: the block's title and the close button, which
// takes the child back to the sections list.

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "shell/menu/MenuWindowInformerBase.h"

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App::Classroom {

class ClassroomSectionMapViewController;

class ClassroomSectionMapViewInformer
    : public MainMenu::MenuWindowInformerBase<ClassroomSectionMapViewController> {
 public:
  ClassroomSectionMapViewInformer() = default;

  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _title;

  void SetTitle(const std::string& titleKey);
  // The base close, then the classroom's button sound.
  void OnCloseButtonClicked() override;
};

class ClassroomSectionMapViewController final
    : public MainMenu::MenuWindowControllerBase<ClassroomSectionMapViewInformer,
                                                ClassroomSectionMapViewController> {
 public:
  explicit ClassroomSectionMapViewController(Platform::Ref<ClassroomSectionMapViewInformer> informer)
      : MenuWindowControllerBase(std::move(informer)) {}

  Base::Action<> OnCloseClickedAction;

  void SetTitle(const std::string& titleKey);
  void CommandClose() override;
};

}  // namespace Velmoor::App::Classroom
