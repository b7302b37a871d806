/*
 * Registers the carousel's two component types, the item view and the menu, with the reflection
 * builder passed in. Both get a base, a default constructor and their public document fields.
 */
#include "base/reflection/Builder.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "games/bedtime_stories/detail/BedtimeStoriesTypeParts.h"
#include "games/bedtime_stories/menu/BedtimeStoriesMenuView.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::BedtimeStories::detail {

void RegisterBedtimeStoriesMenuTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<StoryItemView>("Velmoor.App.BedtimeStories.StoryItemView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_button", &StoryItemView::_button)
      .Field("_picture", &StoryItemView::_picture)
      .Field("_title", &StoryItemView::_title)
      .Field("_newMark", &StoryItemView::_newMark)
      .Field("_comingSoonMark", &StoryItemView::_comingSoonMark)
      .Field("_centeredMark", &StoryItemView::_centeredMark);
  using Menu = BedtimeStoriesMenuView;
  // Lists just the four document fields. Runtime members such as _stories and _storage are private
  // and get filled by Init, so a new private member needs no entry here.
  m.Class<Menu>("Velmoor.App.BedtimeStories.BedtimeStoriesMenuView")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_itemsContainer", &Menu::_itemsContainer)
      .Field("_itemTemplate", &Menu::_itemTemplate)
      .Field("_snapper", &Menu::_snapper)
      .Field("_closeButton", &Menu::_closeButton);
}

}  // namespace Velmoor::App::BedtimeStories::detail
