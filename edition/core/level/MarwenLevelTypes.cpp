/*
 * Describes the classes of a running level and its activities to the reflection registry: names,
 * bases and, for data and scene components, the default constructor and the fields.
 * RegisterMarwenLevelTypes is the way in and passes one module builder through four steps, from
 * the level run and the shared activity bases to the video and tracing activities. The activity
 * state factory depends on the result, because it finds state classes by their registered generic
 * base and creates them through their registered attribute. Registered names are strings of their
 * own and do not follow a renamed C++ class or member.
 */
#include "base/reflection/Builder.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/level/LevelMarwenState.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "edition/core/level/MarwenStateBase.h"
#include "edition/detail/MarwenTypeParts.h"
#include "edition/kit/DrawByContourController.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/kit/MarwenDrawObjectActivity.h"
#include "edition/kit/MarwenDrawPathController.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenVideoActivity.h"
#include "edition/kit/MarwenVideoActivityState.h"
#include "edition/kit/MarwenVideoController.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::FV::Marwen::detail {

namespace {

using namespace Velmoor::Marwen::Core;
using Base::Reflection::TypeOf;

// The factory spells this same prefix out in the name of the generic base it looks for, so the two
// have to change together.
constexpr const char* kNS = "Velmoor.Marwen.Core.";

// Named("MarwenStateBase") gives "Velmoor.Marwen.Core.MarwenStateBase"; types of an inner
// namespace pass that part along, as in "Activities.DrawPath.MarwenDrawPathHierarchy".
std::string Named(const char* name) { return std::string(kNS) + name; }

// Declares the run's own objects by name and base, without default constructor or fields: the
// context and the factory, for instance, need constructor arguments.
void RegisterLevelRun(Base::Reflection::ModuleBuilder& m) {
  // Abstract because OnStart is pure virtual; LevelMarwenState below is a concrete state on top of
  // it.
  m.Class<MarwenStateBase>(Named("MarwenStateBase"))
      .Base<Quarn::Disposable::DisposableBase>()
      .Interface<Quarn::States::ISimpleState>()
      .Abstract();
  m.Class<LevelMarwenState>(Named("LevelMarwenState")).Base<MarwenStateBase>();
  m.Class<LevelMarwenStateContext>(Named("LevelMarwenStateContext"))
      .Base<Quarn::Disposable::DisposableBase>();
  m.Class<LevelMarwenStateSignals>(Named("LevelMarwenStateSignals"));
  m.Class<MarwenActivityStateFactory>(Named("MarwenActivityStateFactory"));
}

// Declares what the activity kinds build on, ahead of the activities themselves: the creation
// attribute, the generic state and controller bases and the hero's types.
void RegisterActivityContract(Base::Reflection::ModuleBuilder& m) {
  // CreateState reads this attribute from the state type and calls it with the description and the
  // level context. A state type without it is refused like an unknown one.
  m.AttributeClass<MarwenActivityStateConstructor>(Named("MarwenActivityStateConstructor"));
  // The `1 counts the generic parameters and belongs to the name. The factory looks the definition
  // up by exactly this string and compares it with the generic definition of each candidate's
  // base; under another spelling its table would stay empty and no activity state could be
  // created.
  m.GenericClass<MarwenActivityStateBase>(Named("MarwenActivityStateBase`1"),
                                          {"TMarwenActivityDescription"})
      .BaseType(TypeOf<Quarn::Disposable::DisposableBase>())
      .Abstract();
  // The argument given to this base ties a controller to its description type:
  // MarwenVideoController below uses MarwenVideoActivity.
  m.GenericClass<MarwenActivityController>(Named("MarwenActivityController`1"),
                                           {"TActivityDescription"})
      .BaseType(TypeOf<Quarn::Disposable::DisposableBase>())
      .Abstract();
  // The field names "Transform" and "Animator" differ from the members HeroTransform and
  // HeroAnimator. The string is the registered name, so renaming a member must leave it as it is.
  m.Class<MarwenHeroHierarchy>(Named("MarwenHeroHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Transform", &MarwenHeroHierarchy::HeroTransform)
      .Field("Animator", &MarwenHeroHierarchy::HeroAnimator);
  // Lists just the field it adds; Transform and Animator are declared on its base.
  m.Class<MarwenHeroWithSignHierarchy>(Named("MarwenHeroWithSignHierarchy"))
      .Base<MarwenHeroHierarchy>()
      .DefaultConstructor()
      .Field("SignText", &MarwenHeroWithSignHierarchy::SignText);
  m.Class<MarwenHeroController>(Named("MarwenHeroController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

void RegisterVideoActivity(Base::Reflection::ModuleBuilder& m) {
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  Quarn::Engine::RegisterAssetReference<Platform::AudioClip>(m);
  using Item = MarwenVideoActivityLocalizedItem;
  m.Struct<Item>(Named("MarwenVideoActivityLocalizedItem"))
      .DefaultConstructor()
      .Field("Language", &Item::Language)
      .Field("Quality360", &Item::Quality360)
      .Field("Quality540", &Item::Quality540)
      .Field("Quality720", &Item::Quality720)
      .Field("Subtitles", &Item::Subtitles);
  m.Class<MarwenVideoActivity>(Named("MarwenVideoActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("VideoView", &MarwenVideoActivity::VideoView)
      .Field("Videos", &MarwenVideoActivity::Videos);
  // States go through this helper and not through a plain Class entry, since the factory needs two
  // things from a state type: the generic activity state base as its direct base and the
  // constructor attribute.
  DeclareMarwenActivityState<MarwenVideoActivityState>(m, Named("MarwenVideoActivityState"));
  m.Class<MarwenVideoController>(Named("MarwenVideoController"))
      .Base<MarwenActivityController<MarwenVideoActivity>>();
  m.Class<SpeakerButtonHierarchy>(Named("SpeakerButtonHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SpriteRenderer", &SpeakerButtonHierarchy::SpriteRenderer)
      .Field("LinkedSound", &SpeakerButtonHierarchy::LinkedSound)
      .Field("SimpleDraggableBehaviour", &SpeakerButtonHierarchy::SimpleDraggableBehaviour)
      .Field("ClickAudioSource", &SpeakerButtonHierarchy::ClickAudioSource);
  // Sits directly on DisposableBase and not on the generic controller base, so no description type
  // is tied to it.
  m.Class<SpeakerButtonController>(Named("SpeakerButtonController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

// The tracing kit: the draw-path input, the shape's parts, the checker's zones and the
// trace-the-shape activity.
void RegisterTraceActivity(Base::Reflection::ModuleBuilder& m) {
  namespace DrawPath = Activities::DrawPath;
  namespace DrawObject = Activities::DrawObject;
  m.Class<DrawPath::MarwenDrawPathHierarchy>(Named("Activities.DrawPath.MarwenDrawPathHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("DraggableBehaviour", &DrawPath::MarwenDrawPathHierarchy::DraggableBehaviour)
      .Field("DrawPrefab", &DrawPath::MarwenDrawPathHierarchy::DrawPrefab)
      .Field("Distance", &DrawPath::MarwenDrawPathHierarchy::Distance)
      .Field("DrawingSound", &DrawPath::MarwenDrawPathHierarchy::DrawingSound);
  using Accuracy = DrawObject::DrawByContourAccuracySettings;
  m.Struct<Accuracy>(Named("Activities.DrawObject.DrawByContourAccuracySettings"))
      .DefaultConstructor()
      .Field("DrawZoneSizeSqr", &Accuracy::DrawZoneSizeSqr)
      .Field("FirstPointZoneSqr", &Accuracy::FirstPointZoneSqr)
      .Field("LastPointZoneSqr", &Accuracy::LastPointZoneSqr);
  using Common = DrawObject::MarwenDrawObjectCommonHierarchy;
  m.Class<Common>(Named("Activities.DrawObject.MarwenDrawObjectCommonHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Pen", &Common::Pen)
      .Field("ContourDot", &Common::ContourDot)
      .Field("StartContourDot", &Common::StartContourDot)
      .Field("TutorialHand", &Common::TutorialHand)
      .Field("CompletedPs", &Common::CompletedPs)
      .Field("FailPs", &Common::FailPs)
      .Field("DoneSound", &Common::DoneSound)
      .Field("FailSound", &Common::FailSound)
      .Field("DrawingSound", &Common::DrawingSound);
  using Shape = DrawObject::MarwenDrawObjectHierarchy;
  using Line = Shape::LineDescription;
  // The plus sign joins a nested type to its outer type, as .NET writes such names:
  // LineDescription is declared inside MarwenDrawObjectHierarchy.
  m.Struct<Line>(Named("Activities.DrawObject.MarwenDrawObjectHierarchy+LineDescription"))
      .DefaultConstructor()
      .Field("HideLabel", &Line::HideLabel)
      .Field("BezierCurve", &Line::BezierCurve)
      .Field("Distance", &Line::Distance)
      .Field("SegmentCount", &Line::SegmentCount);
  m.Class<Shape>(Named("Activities.DrawObject.MarwenDrawObjectHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Lines", &Shape::Lines)
      .Field("DrawZone", &Shape::DrawZone)
      .Field("InactiveObject", &Shape::InactiveObject)
      .Field("ActiveGameObject", &Shape::ActiveGameObject)
      .Field("Common", &Shape::Common)
      .Field("ShowLabels", &Shape::ShowLabels);
  using Base = DrawObject::MarwenDrawObjectActivityBase;
  // From the alias above to the end of this function, Base means this activity class and no longer
  // the Base namespace. In .Base<Base>() further down, the first is the builder's call and the
  // second this class.
  m.Class<Base>(Named("Activities.DrawObject.MarwenDrawObjectActivityBase"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &Base::EnvironmentPrefab)
      .Field("ObjectPrefab", &Base::ObjectPrefab)
      .Field("DrawAccuracySettings", &Base::DrawAccuracySettings)
      .Field("NextLevelTimeout", &Base::NextLevelTimeout);
  // Adds TargetNumber to the prefabs, accuracy settings and timeout declared on its base.
  m.Class<DrawObject::MarwenDrawObjectActivity>(
       Named("Activities.DrawObject.MarwenDrawObjectActivity"))
      .Base<Base>()
      .DefaultConstructor()
      .Field("TargetNumber", &DrawObject::MarwenDrawObjectActivity::TargetNumber);
  DeclareMarwenActivityState<DrawObject::MarwenDrawObjectActivityState>(
      m, Named("Activities.DrawObject.MarwenDrawObjectActivityState"));
  // Tied to the activity base and not to MarwenDrawObjectActivity, so code at this level can count
  // on the shared fields but not on TargetNumber.
  m.Class<DrawObject::MarwenDrawObjectControllerBase>(
       Named("Activities.DrawObject.MarwenDrawObjectControllerBase"))
      .Base<MarwenActivityController<Base>>();
  m.Class<DrawObject::MarwenDrawObjectController>(
       Named("Activities.DrawObject.MarwenDrawObjectController"))
      .Base<DrawObject::MarwenDrawObjectControllerBase>();
  m.Class<DrawObject::ContourController>(Named("Activities.DrawObject.ContourController"))
      .Base<Quarn::Disposable::DisposableBase>();
  m.Class<DrawObject::DrawByContourController>(
       Named("Activities.DrawObject.DrawByContourController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace

// The steps run from shared bases to the types derived from them. A new activity kind needs its
// description and its state registered in one of these steps before a factory is made, because the
// factory reads the registry only in its constructor.
void RegisterMarwenLevelTypes(Base::Reflection::ModuleBuilder& m) {
  RegisterLevelRun(m);
  RegisterActivityContract(m);
  RegisterVideoActivity(m);
  RegisterTraceActivity(m);
}

}  // namespace Velmoor::FV::Marwen::detail
