#pragma once
// The news window's view parts ("Prefabs/UI/NewsView"): the header (app picture, version, update
// status and button) and the scrolling list with its hidden item template. The account's news
// tab holds the same parts through AccountNewsWidgetHierarchy.

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/news/NewsItemHierarchy.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::Rarerar::News {

class NewsWindowController;

class NewsWindowInformer final : public App::WindowInformer<NewsWindowController> {
 public:
  using LocalizedText = Quarn::Engine::Localization::LocalizedRichText;

  Platform::Ref<Platform::GameObject> Caption;
  Platform::Ref<LocalizedText> TitleStatus;
  Platform::Ref<LocalizedText> TitleVersion;
  Platform::Ref<AdvancedButton> UpdateButton;
  Platform::Ref<NewsItemHierarchy> NewsItemPrefab;
  Platform::Ref<Platform::RectTransform> ScrollViewPort;
  Platform::Ref<Platform::GameObject> ScrollDownGameObject;
  Platform::Ref<Platform::RectTransform> ItemsPanelRectTransform;
  Platform::Ref<Platform::EventTrigger> ScrollViewEventTrigger;
  Platform::Ref<Platform::ScrollRect> ScrollRect;
  Platform::Ref<Platform::Image> AppImage;
};

class AccountNewsWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<NewsWindowInformer> Informer;
};

}  // namespace Velmoor::Rarerar::News
