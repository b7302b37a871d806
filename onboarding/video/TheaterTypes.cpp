// The video section's types that documents set (module "Onboarding"): the root, the selection
// and theater objects, and the selection view with its carousel item.

#include "base/reflection/Builder.h"
#include "framework/binding/PropertyField.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "onboarding/video/SelectionInformer.h"
#include "onboarding/video/TheaterInformer.h"
#include "onboarding/video/VideoInformer.h"
#include "onboarding/video/VideoPlayerView.h"
#include "onboarding/video/VideoSelectionViewInformer.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::Video {

// Ties each C++ type to the name string that documents know it by. The strings are independent of
// the C++ identifiers: renaming a member in code leaves its registered name as it was, so
// documents that use it need no change. The three objects name App::MonoInformerBase as their
// base, and TheaterInformer gets no fields here, so its _playerView is not set through this
// registration.
void RegisterTheaterTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<VideoInformer>("Velmoor.Video.VideoInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor();
  m.Class<SelectionInformer>("Velmoor.Video.SelectionInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor();
  m.Class<TheaterInformer>("Velmoor.Video.TheaterInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor();

  using View = VideoSelectionViewInformer;
  auto view = m.Class<View>("Velmoor.Video.VideoSelectionViewInformer");
  // The fields are bound by member pointer, so this function needs access to the view's underscore
  // members.
  view.Base<App::ViewInformer>()
      .DefaultConstructor()
      .Field("_selection", &View::_selection)
      .Field("_background", &View::_background)
      .Field("_title", &View::_title)
      .Field("_description", &View::_description)
      .Field("_scrollViewElementSnapper", &View::_scrollViewElementSnapper)
      .Field("_theater", &View::_theater)
      .Field("_playerView", &View::_playerView);
  // Registered as Videos, without the underscore; the fields above keep theirs.
  UIBinding::Base::PropertyField(view, "Videos", &View::_videos);

  using Item = View::VideoItem;
  m.Enum<Item::VideoState>("Velmoor.Video.VideoSelectionViewInformer+VideoItem+VideoState")
      .Value(Item::VideoState::Normal, "Normal")
      .Value(Item::VideoState::ComingSoon, "ComingSoon");
  auto item = m.Class<Item>("Velmoor.Video.VideoSelectionViewInformer+VideoItem");
  // The plus signs in the registered name follow the nesting declared here, with the view as
  // owner.
  item.NestedIn<View>().Base<UIBinding::Sources::SpriteSelectableBindit>().DefaultConstructor();
  UIBinding::Base::PropertyField(item, "IsCentered", &Item::IsCentered);
  UIBinding::Base::PropertyField(item, "IsNew", &Item::IsNew);
  UIBinding::Base::PropertyField(item, "State", &Item::State);
}

}  // namespace Velmoor::Video
