#include "shell/parents/ParentsAreaTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/parents/NestoraData.h"
#include "shell/parents/NestoraView.h"
#include "shell/parents/PrintoutsService.h"
#include "shell/parents/VideoPlayerViewBase.h"

namespace Velmoor::App::Parents {

void RegisterParentsAreaTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<PrintoutsService>("Velmoor.App.Parents.PrintoutsService")
      .Base<Quarn::Service::ServiceBase>();
  m.Struct<NestoraData::VideoData>("Velmoor.App.Parents.NestoraData+VideoData")
      .DefaultConstructor()
      .Field("Id", &NestoraData::VideoData::Id)
      .Field("Name", &NestoraData::VideoData::Name)
      .Field("Tid", &NestoraData::VideoData::Tid)
      .Field("PictureLink", &NestoraData::VideoData::PictureLink)
      .Field("PictureLinkWide", &NestoraData::VideoData::PictureLinkWide)
      .Field("TopicId", &NestoraData::VideoData::TopicId)
      .Field("Status", &NestoraData::VideoData::Status)
      .Field("Badge", &NestoraData::VideoData::Badge)
      .Field("VideoLink", &NestoraData::VideoData::VideoLink);
  m.Class<VideoPlayerViewBase>("Velmoor.App.Parents.VideoPlayerViewBase")
      .Base<Platform::MonoBehaviour>()
      .Abstract();
  m.Class<NestoraView>("Velmoor.App.Parents.NestoraView")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_videoLayer", &NestoraView::_videoLayer)
      .Field("_videoSelection", &NestoraView::_videoSelection);
}

}  // namespace Velmoor::App::Parents
