#pragma once
// One news item's view parts, set in the item template: the collapsed title line (date, title,
// colours), the standard open panel (text, icon, background) and the big-picture panel (text,
// picture, a picture or caption action button), and the pictures the item carries for
// "embedded://<name>" addresses.

#include <string>
#include <vector>

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "framework/widgets/ui/SliceableImage.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Rarerar::News {

struct NewsItemColors {
  Platform::Color TitleBackground;
  Platform::Color TitleTriangle;
  Platform::Color TitleText;
};

struct NamedImage {
  std::string Name;
  Platform::Ref<Platform::Sprite> Image;
};

class NewsItemHierarchy final : public Platform::MonoBehaviour {
 public:
  using LocalizedText = Quarn::Engine::Localization::LocalizedRichText;

  Platform::Ref<Platform::RichTextUI> Date;
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<LocalizedText> TitleText;
  Platform::Ref<Quarn::Engine::UI::SliceableImage> TitleBackground;
  Platform::Ref<Platform::Image> TitleTriangle;
  Platform::Ref<AdvancedButton> ItemButton;
  Platform::Ref<LocalizedText> ExpandedDescription;
  Platform::Ref<Platform::Image> ExpandedIcon;
  Platform::Ref<Platform::Image> ExpandedIconBack;
  Platform::Ref<Platform::GameObject> ExpandedLoader;
  NewsItemColors UnreadColors;
  NewsItemColors ReadColors;
  Platform::Ref<LocalizedText> BigImageDescription;
  Platform::Ref<Platform::Image> BigImageIcon;
  Platform::Ref<AdvancedButton> BigImageActionButton;
  Platform::Ref<Platform::Image> BigImageActionButtonImage;
  Platform::Ref<Platform::GameObject> BigImageLoader;
  Platform::Ref<Platform::VerticalLayoutGroup> BigImageGroup;
  std::vector<NamedImage> EmbeddedImages;
  NewsItemColors PinnedColors;
  Platform::Ref<AdvancedButton> BigImageCustomButton;
  Platform::Ref<LocalizedText> BigImageCustomButtonTitle;
  Platform::Ref<Platform::GameObject> StandardPanel;
  Platform::Ref<Platform::GameObject> BigPanel;
};

}  // namespace Velmoor::Rarerar::News
