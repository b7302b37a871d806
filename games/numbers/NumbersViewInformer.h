#pragma once
// The numbers game's level view: the level strip and loading fade of a navigation view, and the
// back button the level controllers take over.

#include "framework/widgets/ui/AdvancedButton.h"
#include "shell/app/levels/NavigationViewInformer.h"

namespace Velmoor::App::Numbers {

class NumbersViewInformer : public NavigationViewInformer {
 public:
  NumbersViewInformer() = default;

  const Platform::Ref<::AdvancedButton>& BackButton() const noexcept { return _backButton; }

  // The document's field.
  Platform::Ref<::AdvancedButton> _backButton;
};

}  // namespace Velmoor::App::Numbers
