/*
 * Gives the reflection module the parents' area's types: each with its full name, its base and the
 * members reached by name. One function makes all the registrations through the builder it is
 * handed and keeps no state of its own. The compiler checks the member pointers but not the
 * strings beside them, so renaming a field in C++ leaves its registered name as it was.
 */
#include "shell/parents/ParentsAreaTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/parents/NestoraData.h"
#include "shell/parents/NestoraState.h"
#include "shell/parents/NestoraView.h"
#include "shell/parents/PrintoutsDescriptor.h"
#include "shell/parents/PrintoutsService.h"
#include "shell/parents/PrintoutsView.h"
#include "shell/parents/VideoPlayerViewBase.h"

namespace Velmoor::App::Parents {

void RegisterParentsAreaTypes(Base::Reflection::ModuleBuilder& m) {
  // Only the base is given: the service gets no default constructor and no fields here, unlike the
  // views below.
  m.Class<PrintoutsService>("Velmoor.App.Parents.PrintoutsService")
      .Base<Quarn::Service::ServiceBase>();
  using Section = PrintoutsDescriptor::SectionData;
  // The "+" in the name marks a type nested in another, as .NET reflection writes it.
  m.Struct<Section>("Velmoor.App.Parents.PrintoutsDescriptor+SectionData")
      .DefaultConstructor()
      .Field("_isDisabled", &Section::_isDisabled)
      .Field("_name", &Section::_name)
      .Field("_tid", &Section::_tid)
      .Field("_namePattern", &Section::_namePattern)
      .Field("_localizations", &Section::_localizations)
      .Field("_count", &Section::_count)
      .Field("_startIndex", &Section::_startIndex)
      .Field("_countLocalized", &Section::_countLocalized);
  // Its section fields hold the struct registered just above. The menu attribute is built from
  // Filename, so the two cannot drift apart.
  m.Class<PrintoutsDescriptor>("Velmoor.App.Parents.PrintoutsDescriptor")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(PrintoutsDescriptor::Filename))
      .DefaultConstructor()
      .Field("_amazonFolder", &PrintoutsDescriptor::_amazonFolder)
      .Field("_learningPlanSection", &PrintoutsDescriptor::_learningPlanSection)
      .Field("_sections", &PrintoutsDescriptor::_sections);
  m.Class<NestoraState>("Velmoor.App.Parents.NestoraState")
      .Base<AppStateBase>()
      .DefaultConstructor();
  // OnGetAllClicked is the one method registered; the section toggles and the tiles get their
  // listeners in code when they are drawn.
  m.Class<PrintoutsView>("Velmoor.App.Parents.PrintoutsView")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Method("OnGetAllClicked", &PrintoutsView::OnGetAllClicked)
      .Field("_sectionTemplate", &PrintoutsView::_sectionTemplate)
      .Field("_sectionsParent", &PrintoutsView::_sectionsParent)
      .Field("_printoutTemplate", &PrintoutsView::_printoutTemplate)
      .Field("_printoutsParent", &PrintoutsView::_printoutsParent);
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
  // Abstract, so no constructor is registered: it stands as the base of a player and is not made
  // by itself.
  m.Class<VideoPlayerViewBase>("Velmoor.App.Parents.VideoPlayerViewBase")
      .Base<Platform::MonoBehaviour>()
      .Abstract();
  // Just the four document fields are registered; the list, the player and the saved times are
  // state of the running view.
  m.Class<NestoraView>("Velmoor.App.Parents.NestoraView")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_videoLayer", &NestoraView::_videoLayer)
      .Field("_videoSelection", &NestoraView::_videoSelection)
      .Field("_videoTemplate", &NestoraView::_videoTemplate)
      .Field("_videosParent", &NestoraView::_videosParent);
}

}  // namespace Velmoor::App::Parents
