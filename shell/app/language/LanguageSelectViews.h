#pragma once
// The language list's views, filled in the editor: the list (a back button, the entry template
// cloned per language under ItemsPanel, an optional scroll area and an optional title) and one
// entry (button, flag, name, border, and the regular and selected colours).

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App {

class LanguageSelectItemInformer : public MonoInformerBase {
 public:
  struct Colors {
    Platform::Color Text = Platform::Color(0, 0, 0, 1);
    Platform::Color Background = Platform::Color(1, 1, 1, 1);

    bool operator==(const Colors&) const = default;
  };

  LanguageSelectItemInformer() = default;

  Platform::Ref<::AdvancedButton> Button;
  Platform::Ref<Platform::Image> Icon;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Text;
  Platform::Ref<Platform::Image> BorderImage;
  Colors RegularColors;
  Colors SelectedColors;
};

class LanguageSelectViewInformer : public MonoInformerBase {
 public:
  LanguageSelectViewInformer() = default;

  Platform::Ref<::AdvancedButton> BackButton;
  Platform::Ref<Platform::GameObject> ItemTemplate;
  Platform::Ref<Platform::RectTransform> ItemsPanel;
  Platform::Ref<Platform::RectTransform> ScrollPanel;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> TitleMessageText;
};

}  // namespace Velmoor::App
