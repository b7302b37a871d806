// The section map's types: its configuration assets, the map view and its window, the block,
// tile, decoration and marker views with their serialized records, the mascot, the tutorial
// hand and the map's neighbours. Serialized fields carry the names the content writes.

#include "base/reflection/Builder.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/level/ExamLevelAnalyzerBase.h"
#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionMapBlockView.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapItemView.h"
#include "classroom/navigation/ClassroomSectionMapLevelView.h"
#include "classroom/navigation/ClassroomSectionMapNeighbours.h"
#include "classroom/navigation/ClassroomSectionMapTotemLevelView.h"
#include "classroom/navigation/ClassroomSectionMapTutorialHandHierarchy.h"
#include "classroom/navigation/ClassroomSectionMapView.h"
#include "classroom/navigation/ClassroomSectionMapViewController.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Classroom::detail {

namespace {

// Registers the two configuration assets, which derive from ScriptableObject, apart from the scene
// views in RegisterMapViewTypes. Each Field call ties a stored name to a member pointer. Renaming
// a C++ member is fine as long as its string stays the same, while editing the string cuts the
// field off from content that already uses it.
void RegisterMapConfigTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<ClassroomSectionMapConfig>("Velmoor.App.Classroom.ClassroomSectionMapConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("TilePrefabs", &ClassroomSectionMapConfig::TilePrefabs)
      .Field("EnvironmentPrefabs", &ClassroomSectionMapConfig::EnvironmentPrefabs);
  using BlockConfig = ClassroomSectionMapBlockConfig;
  // The strings keep the content's spelling, CommingSoon and IgnorePreassasmentWelcomeAudio
  // included, so they can change only together with the assets that store them.
  m.Class<BlockConfig>("Velmoor.App.Classroom.ClassroomSectionMapBlockConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("MapTid", &BlockConfig::MapTid)
      .Field("ExamAnalyzer", &BlockConfig::ExamAnalyzer)
      .Field("ListItem", &BlockConfig::ListItem)
      .Field("Data", &BlockConfig::Data)
      .Field("CommingSoon", &BlockConfig::CommingSoon)
      .Field("IgnorePreassasmentWelcomeAudio", &BlockConfig::IgnorePreassasmentWelcomeAudio);
}

// Goes from the base down: the common marker first, then the plain and the totem marker, which
// both name it as their base. Enums and records come ahead of the class they are nested in, so
// NestedIn names an owner whose own entry is made a few lines later. Within each group, keep a
// record ahead of the class that owns it when adding a new one.
void RegisterMarkerTypes(Base::Reflection::ModuleBuilder& m) {
  using Marker = ClassroomSectionMapLevelBaseView;
  // The number of each value comes from the C++ constant and only the text is given here, so
  // reordering these lines changes no stored number. A constant added to the enum has no
  // registered name until it gets a line of its own.
  m.Enum<Marker::StateType>("Velmoor.App.Classroom.ClassroomSectionMapLevelBaseView.StateType")
      .NestedIn<Marker>()
      .Value(Marker::StateType::Completed, "Completed")
      .Value(Marker::StateType::ReadyToPlay, "ReadyToPlay")
      .Value(Marker::StateType::Downloading, "Downloading")
      .Value(Marker::StateType::ReadyToDownload, "ReadyToDownload")
      .Value(Marker::StateType::Blocked, "Blocked")
      .Value(Marker::StateType::ComingSoon, "ComingSoon")
      .Value(Marker::StateType::Unlocking, "Unlocking");
  // Not interchangeable with the plain marker's StyleType: Task1 and Task2 stand here where that
  // enum has a single Task, and Disabled, ComingSoon and Downloading exist there but not here.
  // Code that goes from a skin to a style has to map the values, not cast them.
  m.Enum<Marker::SkinType>("Velmoor.App.Classroom.ClassroomSectionMapLevelBaseView.SkinType")
      .NestedIn<Marker>()
      .Value(Marker::SkinType::Task1, "Task1")
      .Value(Marker::SkinType::Task2, "Task2")
      .Value(Marker::SkinType::Video, "Video")
      .Value(Marker::SkinType::Song, "Song")
      .Value(Marker::SkinType::Preassesment, "Preassesment")
      .Value(Marker::SkinType::Entertainment, "Entertainment")
      .Value(Marker::SkinType::Exam, "Exam");
  // The pointer interfaces are listed once, on the common marker. The plain and totem markers
  // below name only Marker as their base and get the interfaces, these fields and the Id of
  // ClassroomSectionMapItemView through that chain, so a field meant for both kinds belongs here.
  m.Class<Marker>("Velmoor.App.Classroom.ClassroomSectionMapLevelBaseView")
      .Base<ClassroomSectionMapItemView>()
      .Interface<Platform::IPointerClickHandler>()
      .Interface<Platform::IBeginDragHandler>()
      .Interface<Platform::IDragHandler>()
      .Interface<Platform::IEndDragHandler>()
      .Interface<Platform::IPointerDownHandler>()
      .DefaultConstructor()
      .Field("PreviousLevelId", &Marker::PreviousLevelId)
      .Field("Title", &Marker::Title)
      .Field("Text", &Marker::Text)
      .Field("PreviousLevel", &Marker::PreviousLevel)
      .Field("NextLevel", &Marker::NextLevel)
      .Field("Type", &Marker::Type)
      .Field("Renderer", &Marker::Renderer);

  using Plain = ClassroomSectionMapLevelView;
  // Mixes level kinds with conditions: Disabled, ComingSoon and Downloading sit beside Task or
  // Song. An exam has its own Exam_Disabled and Exam_CommingSoon, but there is no separate exam
  // value for downloading.
  m.Enum<Plain::StyleType>("Velmoor.App.Classroom.ClassroomSectionMapLevelView.StyleType")
      .NestedIn<Plain>()
      .Value(Plain::StyleType::Task, "Task")
      .Value(Plain::StyleType::Song, "Song")
      .Value(Plain::StyleType::Video, "Video")
      .Value(Plain::StyleType::Entertainment, "Entertainment")
      .Value(Plain::StyleType::Preassesment, "Preassesment")
      .Value(Plain::StyleType::Exam, "Exam")
      .Value(Plain::StyleType::Disabled, "Disabled")
      .Value(Plain::StyleType::ComingSoon, "ComingSoon")
      .Value(Plain::StyleType::Downloading, "Downloading")
      .Value(Plain::StyleType::Exam_Disabled, "Exam_Disabled")
      .Value(Plain::StyleType::Exam_CommingSoon, "Exam_CommingSoon");
  // A plain record, registered with a default constructor so that it can be made empty and then
  // filled field by field. Its Type belongs to the record and is a different member from the Type
  // that the marker itself carries.
  m.Struct<Plain::Style>("Velmoor.App.Classroom.ClassroomSectionMapLevelView.Style")
      .NestedIn<Plain>()
      .DefaultConstructor()
      .Field("Type", &Plain::Style::Type)
      .Field("Back", &Plain::Style::Back)
      .Field("Icon", &Plain::Style::Icon)
      .Field("IconCompleted", &Plain::Style::IconCompleted)
      .Field("HideStars", &Plain::Style::HideStars)
      .Field("ShowTitle", &Plain::Style::ShowTitle)
      .Field("TitleKey", &Plain::Style::TitleKey);
  // Lists only what the plain marker adds to Marker. Stars and DownloadProgress are registered on
  // the totem marker as well, each with its own entry, so a change to either stored name has to be
  // made in both places.
  m.Class<Plain>("Velmoor.App.Classroom.ClassroomSectionMapLevelView")
      .Base<Marker>()
      .DefaultConstructor()
      .Field("StarsParent", &Plain::StarsParent)
      .Field("Stars", &Plain::Stars)
      .Field("Backs", &Plain::Backs)
      .Field("Icons", &Plain::Icons)
      .Field("TitleRoot", &Plain::TitleRoot)
      .Field("TitleText", &Plain::TitleText)
      .Field("Road", &Plain::Road)
      .Field("DownloadProgress", &Plain::DownloadProgress)
      .Field("DownloadProgressImage", &Plain::DownloadProgressImage)
      .Field("Styles", &Plain::Styles)
      .Field("OpenFx", &Plain::OpenFx);

  using Totem = ClassroomSectionMapTotemLevelView;
  // Skin and the State record below share the stored names Type, Icon and ShowStarts but are
  // registered independently, so a change to one does not reach the other.
  m.Struct<Totem::Skin>("Velmoor.App.Classroom.ClassroomSectionMapTotemLevelView.Skin")
      .NestedIn<Totem>()
      .DefaultConstructor()
      .Field("Type", &Totem::Skin::Type)
      .Field("Icon", &Totem::Skin::Icon)
      .Field("IconColor", &Totem::Skin::IconColor)
      .Field("ShowStarts", &Totem::Skin::ShowStarts)
      .Field("DisableMaterials", &Totem::Skin::DisableMaterials);
  // State is a record of display settings here, not an enumeration. The marker's condition itself
  // is the StateType enum registered with the common marker above.
  m.Struct<Totem::State>("Velmoor.App.Classroom.ClassroomSectionMapTotemLevelView.State")
      .NestedIn<Totem>()
      .DefaultConstructor()
      .Field("Type", &Totem::State::Type)
      .Field("Icon", &Totem::State::Icon)
      .Field("ShowTitle", &Totem::State::ShowTitle)
      .Field("ShowStarts", &Totem::State::ShowStarts)
      .Field("UseSkinIcon", &Totem::State::UseSkinIcon)
      .Field("UseDisabledMaterials", &Totem::State::UseDisabledMaterials)
      .Field("UseStateIconColor", &Totem::State::UseStateIconColor)
      .Field("StateIconColor", &Totem::State::StateIconColor);
  // A sibling of the plain marker, not a specialisation of it: its base is Marker, so code that
  // handles both kinds has to work through Marker.
  m.Class<Totem>("Velmoor.App.Classroom.ClassroomSectionMapTotemLevelView")
      .Base<Marker>()
      .DefaultConstructor()
      .Field("Stars", &Totem::Stars)
      .Field("StarsMasks", &Totem::StarsMasks)
      .Field("TotemAnimator", &Totem::TotemAnimator)
      .Field("TotemMecanim", &Totem::TotemMecanim)
      .Field("Icon", &Totem::Icon)
      .Field("DownloadProgress", &Totem::DownloadProgress)
      .Field("States", &Totem::States)
      .Field("Skins", &Totem::Skins)
      .Field("TotemMaterials", &Totem::TotemMaterials);
}

// Registers the scene components, each base ahead of the classes that name it: the item view comes
// first, then the tile and the markers built on it. The remaining views derive straight from
// MonoBehaviour or from a base registered elsewhere.
void RegisterMapViewTypes(Base::Reflection::ModuleBuilder& m) {
  // The common base of tiles and markers. Id is registered here alone, so neither of them repeats
  // it.
  m.Class<ClassroomSectionMapItemView>("Velmoor.App.Classroom.ClassroomSectionMapItemView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Id", &ClassroomSectionMapItemView::Id);
  m.Class<ClassroomSectionMapTileView>("Velmoor.App.Classroom.ClassroomSectionMapTileView")
      .Base<ClassroomSectionMapItemView>()
      .DefaultConstructor()
      .Field("Width", &ClassroomSectionMapTileView::Width);
  // Called after the item view has its entry, because the common marker names that view as its
  // base.
  RegisterMarkerTypes(m);
  using Block = ClassroomSectionMapBlockView;
  m.Class<Block>("Velmoor.App.Classroom.ClassroomSectionMapBlockView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("RequiredLevelPrefab", &Block::RequiredLevelPrefab)
      .Field("TilesFolder", &Block::TilesFolder)
      .Field("EnvironmentFolder", &Block::EnvironmentFolder)
      .Field("LevelsFolder", &Block::LevelsFolder);
  using Mossel = ClassroomMapMosselView;
  // The numbers are fixed in the header: Idle 0, Run 1, Walk 2, Jump 3. Stored or animator-side
  // numbers would therefore shift if the enum were reordered there, but not if these lines were.
  m.Enum<Mossel::Animation>("Velmoor.App.Classroom.ClassroomMapMosselView.Animation")
      .NestedIn<Mossel>()
      .Value(Mossel::Animation::Idle, "Idle")
      .Value(Mossel::Animation::Run, "Run")
      .Value(Mossel::Animation::Walk, "Walk")
      .Value(Mossel::Animation::Jump, "Jump");
  // WalkDistance is the one stored field, and the default constructor gives it 5.0. The model, its
  // animator and the pending jumps are runtime state and stay unregistered, so they are never
  // expected in the content.
  m.Class<Mossel>("Velmoor.App.Classroom.ClassroomMapMosselView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("WalkDistance", &Mossel::WalkDistance);
  using Hand = ClassroomSectionMapTutorialHandHierarchy;
  // Takes the same five pointer interfaces as the level marker but derives from MonoBehaviour
  // directly, so it has no level Id and cannot be used where a Marker is expected.
  m.Class<Hand>("Velmoor.App.Classroom.ClassroomSectionMapTutorialHandHierarchy")
      .Base<Platform::MonoBehaviour>()
      .Interface<Platform::IPointerClickHandler>()
      .Interface<Platform::IBeginDragHandler>()
      .Interface<Platform::IDragHandler>()
      .Interface<Platform::IEndDragHandler>()
      .Interface<Platform::IPointerDownHandler>()
      .DefaultConstructor()
      .Field("Animator", &Hand::Animator);
  using View = ClassroomSectionMapView;
  // TutorHandHierarchy and RighCameratPoint are stored names and stay as spelled.
  // TutorialHandClickAction is registered so that it can be found by its string, so a lack of C++
  // callers does not show that it is unused.
  m.Class<View>("Velmoor.App.Classroom.ClassroomSectionMapView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("MapCamera", &View::MapCamera)
      .Field("Mossel", &View::Mossel)
      .Field("TutorHandHierarchy", &View::TutorHandHierarchy)
      .Field("BackgroundHolder", &View::BackgroundHolder)
      .Field("BlocksParent", &View::BlocksParent)
      .Field("BlockPrefab", &View::BlockPrefab)
      .Field("LeftCameraPoint", &View::LeftCameraPoint)
      .Field("RighCameratPoint", &View::RighCameratPoint)
      // A tap bound to the hand counts as a tap on its level.
      .Method("TutorialHandClickAction", &View::TutorialHandClickAction);
  using Informer = ClassroomSectionMapViewInformer;
  // The member pointers are taken from outside the class, so the underscored fields must stay
  // accessible to this function for it to compile. OnCloseButtonClicked is reachable by name,
  // which makes its string as binding as the field names.
  m.Class<Informer>("Velmoor.App.Classroom.ClassroomSectionMapViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_title", &Informer::_title)
      .Field("_dailyQuestsButton", &Informer::_dailyQuestsButton)
      .Field("_dailyQueststutorialAvailable", &Informer::_dailyQueststutorialAvailable)
      .Field("_menuWindowType", &Informer::_menuWindowType)
      .Method("OnCloseButtonClicked", &Informer::OnCloseButtonClicked);
}

}  // namespace

// The one entry point of this code; the helpers above have internal linkage and can be reached
// only through it. Everything lands in the module passed in, so a new map type needs a line in one
// of the helpers or here.
void RegisterClassroomMapTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterMapConfigTypes(module);
  RegisterMapViewTypes(module);
  // Registered ahead of its implementation, which refers to it twice: as the interface it
  // implements and as the argument of its start attribute. The attribute names the interface
  // rather than the class, so users depend on the interface alone.
  module.Interface<IClassroomSectionMapNeighbours>("Velmoor.App.Classroom.IClassroomSectionMapNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the map finds it.
  module.Class<ClassroomSectionMapNeighbours>("Velmoor.App.Classroom.ClassroomSectionMapNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IClassroomSectionMapNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IClassroomSectionMapNeighbours>())
      .DefaultConstructor();
}

}  // namespace Velmoor::App::Classroom::detail
