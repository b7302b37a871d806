/*
 * Adds the framework's UI widgets, UI animations, layout helpers and pooled visual effects to the
 * reflection registry, so that they can be found, built and have their members reached by name.
 * One function does it all: it returns early if it has already been through, runs the
 * registrations it builds on, makes a few event types known, then describes each class in a
 * builder chain on one module. A chain ties a text name to a C++ type or member pointer. The
 * compiler checks the pointer but not the text, so a changed string still builds and silently
 * changes what lookups and stored documents must use.
 */
#include "framework/widgets/WidgetsTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/pools/PooledComponent.h"
#include "framework/core/tasks/IPrecachable.h"
#include "framework/core/tasks/ITask.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/engine/scene/ConstantMovement.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/widgets/effects/AnimationEffect.h"
#include "framework/widgets/effects/AnimatorParticleEffect.h"
#include "framework/widgets/effects/EffectField.h"
#include "framework/widgets/effects/EnablerEffect.h"
#include "framework/widgets/effects/GeometryHitEffect.h"
#include "framework/widgets/effects/IEffectEmitter.h"
#include "framework/widgets/effects/ParticleEffect.h"
#include "framework/widgets/effects/PrefabEffect.h"
#include "framework/widgets/effects/VisualEffect.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "framework/widgets/ui/AlignmentSwitcher.h"
#include "framework/widgets/ui/Anima.h"
#include "framework/widgets/ui/BackKeyButton.h"
#include "framework/widgets/ui/BumpAndPause.h"
#include "framework/widgets/ui/BumpAppearAnima.h"
#include "framework/widgets/ui/ButtonWithEvents.h"
#include "framework/widgets/ui/CanvasRendererAlphaSynchronizer.h"
#include "framework/widgets/ui/ColoredUIBanner.h"
#include "framework/widgets/ui/ContentSizeFitterSwitcher.h"
#include "framework/widgets/ui/DelayedLayoutRebuilder.h"
#include "framework/widgets/ui/EndlessTextScroller.h"
#include "framework/widgets/ui/FlexibleColumnGridLayout.h"
#include "framework/widgets/ui/GenerateUILineFromCurveTool.h"
#include "framework/widgets/ui/GenerateUILineFromSpline.h"
#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"
#include "framework/widgets/ui/LayoutElementAspectRelative.h"
#include "framework/widgets/ui/LayoutElementPreferedSizeFitter.h"
#include "framework/widgets/ui/LeftPanelFillAreaFitter.h"
#include "framework/widgets/ui/MainMenuTutorialCat.h"
#include "framework/widgets/ui/MoveAnima.h"
#include "framework/widgets/ui/Object2DFollower.h"
#include "framework/widgets/ui/OnClickBumpScale.h"
#include "framework/widgets/ui/Physics2DRaycasterWithSorting.h"
#include "framework/widgets/ui/PinToSafeArea.h"
#include "framework/widgets/ui/ProgressBar.h"
#include "framework/widgets/ui/ProgressBarVertical.h"
#include "framework/widgets/ui/PunchScaleAnima.h"
#include "framework/widgets/ui/RawImageAnimateOffset.h"
#include "framework/widgets/ui/RichTextActivateInputField.h"
#include "framework/widgets/ui/RichText_TextHyperLinkIndexHandler.h"
#include "framework/widgets/ui/ScaleAnima.h"
#include "framework/widgets/ui/ScrollRectScript.h"
#include "framework/widgets/ui/ScrollViewElementScaler.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "framework/widgets/ui/SequenceInvokeAnima.h"
#include "framework/widgets/ui/SliceableImage.h"
#include "framework/widgets/ui/TextEffect.h"
#include "framework/widgets/ui/ToggleKnobTransition.h"
#include "framework/widgets/ui/ToggleLimit.h"
#include "framework/widgets/ui/UIParallelogram.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipAnimation.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PathComponent.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventTypes.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/graphics/ICanvasRaycastFilter.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/MaskableGraphic.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/Shadow.h"
#include "platform/ui/graphics/UILineRenderer.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextLabel.h"
#include "platform/ui/text/RichTextUI.h"

namespace Quarn {

// The registry passed in is the only state kept between calls, so a second registry gets its own
// full set of types. Several members named below are marked private; where C++ declares them so
// too, this function needs access to them, because forming a pointer to a private member is
// checked at compile time.
void RegisterWidgetsTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  using Platform::MonoBehaviour;
  // Makes repeated calls harmless by looking for the first class that this function itself adds.
  // The string has to stay equal to the one in that Class call: if only one of them changed, the
  // test would never match and a second call would register everything again. A hit says that an
  // earlier run got as far as that class, and the class is still absent while the registrations
  // just below run.
  if (registry.FindType("Quarn.Engine.UI.ScrollViewElementSnapper") != nullptr) return;
  // These calls come ahead of the module's own types because the chains below name bases,
  // interfaces and field types from the framework core and the platform. Nothing here tests
  // whether they have run before; that is left to each of them. A class added below that builds on
  // another group of types needs that group's call here as well.
  RegisterRuntimeTypes(registry);
  Platform::RegisterRenderTypes(registry);
  Platform::RegisterAnimationTypes(registry);
  Platform::RegisterPhysicsTypes(registry);
  Platform::RegisterEventTypes(registry);
  Platform::RegisterControlTypes(registry);
  // An inspector event type is known to the document loader once one has been made.
  (void)Engine::UI::EngineRectEvent();
  (void)Engine::UI::ButtonWithEvents::PointerEvent();
  (void)Platform::InspectorEvent<std::string>();
  // Every type below is added through m and so belongs to the module Quarn, including those whose
  // full names start with Velmoor and the two that have no namespace at all. SaveJson.h describes
  // a "$type" as full class name plus module name, so both parts count as the identity of a type,
  // and moving a class to another module changes it.
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn"});

  // ---- scroll views ----
  {
    using namespace Engine::UI;
    // This name is the one the early return looks for, so this class must stay the first type
    // added to m. In the chains, Private() and Protected() mark the member added just before them:
    // in Field a, Private, Field b, only a is marked. Inserting a new Field between a Field and
    // its Private() would move the mark to the new one and leave the old one public.
    m.Class<ScrollViewElementSnapper>("Quarn.Engine.UI.ScrollViewElementSnapper")
        .Base<MonoBehaviour>()
        .Interface<Platform::IBeginDragHandler>()
        .Interface<Platform::IEndDragHandler>()
        .DefaultConstructor()
        .Field("_snapOnAwake", &ScrollViewElementSnapper::_snapOnAwake)
        .Private()
        .Field("_smoothTime", &ScrollViewElementSnapper::_smoothTime)
        .Private()
        .Field("_normalizedSnapTargetPosition",
               &ScrollViewElementSnapper::_normalizedSnapTargetPosition)
        .Private()
        .Field("_inertiaLimitAfterScrollTillSnap",
               &ScrollViewElementSnapper::_inertiaLimitAfterScrollTillSnap)
        .Private()
        .Field("_isVertical", &ScrollViewElementSnapper::_isVertical)
        .Private()
        .Field("_onItemCentered", &ScrollViewElementSnapper::_onItemCentered)
        .Private()
        .Field("_snapCandidateChanged", &ScrollViewElementSnapper::_snapCandidateChanged)
        .Private()
        .Method("StartSnapping", &ScrollViewElementSnapper::StartSnapping)
        .Method("StopSnapping", &ScrollViewElementSnapper::StopSnapping)
        .Method("SelectNext", &ScrollViewElementSnapper::SelectNext)
        .Method("SelectPrevious", &ScrollViewElementSnapper::SelectPrevious);
  }
  // Registered under a bare name, so a lookup with "Quarn.Engine.UI." in front does not find it.
  // The chain stands outside the block above because the class is not reached through Engine::UI.
  // The field names mix the prefixes m_ and _, and m_startOffset has a small s where m_Spacing has
  // a capital; each string has to be kept exactly, as it is the key.
  m.Class<InfiniteScrollLayoutGroup>("InfiniteScrollLayoutGroup")
      .Base<Platform::LayoutGroup>()
      .DefaultConstructor()
      .Field("m_startOffset", &InfiniteScrollLayoutGroup::m_startOffset)
      .Private()
      .Field("m_Spacing", &InfiniteScrollLayoutGroup::m_Spacing)
      .Private()
      .Field("_isVertical", &InfiniteScrollLayoutGroup::_isVertical)
      .Private()
      .Field("m_ChildForceExpandWidth", &InfiniteScrollLayoutGroup::m_ChildForceExpandWidth)
      .Private()
      .Field("_onRepositionedBefore", &InfiniteScrollLayoutGroup::_onRepositionedBefore)
      .Private()
      .Field("_onRepositionedAfter", &InfiniteScrollLayoutGroup::_onRepositionedAfter)
      .Private()
      .Method("Rearrange", &InfiniteScrollLayoutGroup::Rearrange);

  // ---- images ----
  {
    using Engine::UI::SliceableImage;
    // NestedIn takes the outer class as a C++ type, which works here although that class is
    // registered only in the next statement. Each Value pairs an enumerator with its text, so the
    // number comes from the C++ enum and reordering the enumerators does not disturb the names. A
    // new slice type needs its own Value line to have a name here.
    m.Enum<SliceableImage::SliceType>("Quarn.Engine.UI.SliceableImage.SliceType")
        .NestedIn<SliceableImage>()
        .Value(SliceableImage::SliceType::Usual, "Usual")
        .Value(SliceableImage::SliceType::Horizontal, "Horizontal")
        .Value(SliceableImage::SliceType::Vertical, "Vertical")
        .Value(SliceableImage::SliceType::HorizontalFull, "HorizontalFull");
    // The base is MaskableGraphic, not Image, so the sprite and fill members are this class's own
    // and none of them comes from a registration of Image. The first four fields are public and
    // the ten with the m_ prefix are private. A change to the similar members of Image has no
    // effect on this list.
    m.Class<SliceableImage>("Quarn.Engine.UI.SliceableImage")
        .Base<Platform::MaskableGraphic>()
        .Interface<Platform::ILayoutElement>()
        .Interface<Platform::ICanvasRaycastFilter>()
        .DefaultConstructor()
        .Field("UseCustomPpu", &SliceableImage::UseCustomPpu)
        .Field("PPU", &SliceableImage::PPU)
        .Field("Slice", &SliceableImage::Slice)
        .Field("ArrowTargets", &SliceableImage::ArrowTargets)
        .Field("m_Sprite", &SliceableImage::m_Sprite)
        .Private()
        .Field("m_OverrideSprite", &SliceableImage::m_OverrideSprite)
        .Private()
        .Field("m_Type", &SliceableImage::m_Type)
        .Private()
        .Field("m_PreserveAspect", &SliceableImage::m_PreserveAspect)
        .Private()
        .Field("m_FillCenter", &SliceableImage::m_FillCenter)
        .Private()
        .Field("m_FillMethod", &SliceableImage::m_FillMethod)
        .Private()
        .Field("m_FillAmount", &SliceableImage::m_FillAmount)
        .Private()
        .Field("m_FillClockwise", &SliceableImage::m_FillClockwise)
        .Private()
        .Field("m_FillOrigin", &SliceableImage::m_FillOrigin)
        .Private()
        .Field("m_EventAlphaThreshold", &SliceableImage::m_EventAlphaThreshold)
        .Private()
        .Method("SetNativeSize", &SliceableImage::SetNativeSize);
  }

  // ---- animated components ----
  {
    using namespace Engine::UI;
    // The two Abstract() calls differ in target: the first follows Base and marks the class, the
    // second follows Method and marks Invoke. There is no DefaultConstructor, since C++ cannot
    // create an abstract class; a "$type" naming it would be refused too, as the named class must
    // be concrete. _onStart is listed once here and not again in the derived animations.
    m.Class<Anima>("Quarn.Engine.UI.Anima")
        .Base<MonoBehaviour>()
        .Abstract()
        .Field("_onStart", &Anima::_onStart)
        .Protected()
        .Method("Invoke", &Anima::Invoke)
        .Virtual()
        .Abstract();
    // The override of Invoke is not listed, because Anima already has the entry: calling a virtual
    // function through a member pointer reaches the override of the actual object. Begin, End,
    // Rollback and Reset exist only on this class, so a caller that holds a plain Anima cannot
    // reach them through Anima's entry.
    m.Class<ScaleAnima>("Quarn.Engine.UI.ScaleAnima")
        .Base<Anima>()
        .DefaultConstructor()
        .Field("_onEnable", &ScaleAnima::_onEnable)
        .Private()
        .Field("_delay", &ScaleAnima::_delay)
        .Private()
        .Field("_time", &ScaleAnima::_time)
        .Private()
        .Field("_scale", &ScaleAnima::_scale)
        .Private()
        .Field("_customStartScale", &ScaleAnima::_customStartScale)
        .Private()
        .Field("_startScale", &ScaleAnima::_startScale)
        .Private()
        .Field("_customScale", &ScaleAnima::_customScale)
        .Private()
        .Field("_ease", &ScaleAnima::_ease)
        .Private()
        .Method("Begin", &ScaleAnima::Begin)
        .Method("End", &ScaleAnima::End)
        .Method("Rollback", &ScaleAnima::Rollback)
        .Method("Reset", &ScaleAnima::Reset);
    // The static_cast on Invoke picks the overload that takes a bool and returns nothing. An
    // overloaded name has no single address, so without the cast the builder could not deduce
    // which function is meant. The cast also fixes the signature: if the parameter type changes,
    // this line stops compiling instead of quietly binding another overload. Do and Undo need no
    // cast.
    m.Class<MoveAnima>("Quarn.Engine.UI.MoveAnima")
        .Base<Anima>()
        .DefaultConstructor()
        .Field("Offset", &MoveAnima::Offset)
        .Field("Duration", &MoveAnima::Duration)
        .Field("Easing", &MoveAnima::Easing)
        .Method("Do", &MoveAnima::Do)
        .Method("Undo", &MoveAnima::Undo)
        .Method("Invoke", static_cast<void (MoveAnima::*)(bool)>(&MoveAnima::Invoke));
    // _onEnable is this class's own member, as it is in ScaleAnima and SequenceInvokeAnima; Anima
    // does not register one. Moving it up into Anima would therefore mean removing the Field line
    // from all three chains, or the same name would be registered at two levels of one hierarchy.
    m.Class<BumpAppearAnima>("Quarn.Engine.UI.BumpAppearAnima")
        .Base<Anima>()
        .DefaultConstructor()
        .Field("_onEnable", &BumpAppearAnima::_onEnable)
        .Private()
        .Field("_bumpDuration", &BumpAppearAnima::_bumpDuration)
        .Private()
        .Field("_easing", &BumpAppearAnima::_easing)
        .Private()
        .Field("_customStartScale", &BumpAppearAnima::_customStartScale)
        .Private()
        .Field("_startScale", &BumpAppearAnima::_startScale)
        .Private();
    // Shares the names _delay, _time and _scale with ScaleAnima, but both classes derive straight
    // from Anima, so these are separate members and may be changed independently. No _onEnable is
    // registered for this animation, unlike its three neighbours that have one.
    m.Class<PunchScaleAnima>("Quarn.Engine.UI.PunchScaleAnima")
        .Base<Anima>()
        .DefaultConstructor()
        .Field("_delay", &PunchScaleAnima::_delay)
        .Private()
        .Field("_time", &PunchScaleAnima::_time)
        .Private()
        .Field("_scale", &PunchScaleAnima::_scale)
        .Private();
    // A sequence is itself an Anima, so code that holds an Anima and calls Invoke can be given a
    // sequence in place of a single animation. Its list and delay are private and are reached by
    // name through these entries.
    m.Class<SequenceInvokeAnima>("Quarn.Engine.UI.SequenceInvokeAnima")
        .Base<Anima>()
        .DefaultConstructor()
        .Field("_animas", &SequenceInvokeAnima::_animas)
        .Private()
        .Field("_deltaDelay", &SequenceInvokeAnima::_deltaDelay)
        .Private()
        .Field("_onEnable", &SequenceInvokeAnima::_onEnable)
        .Private();
    // Derives from MonoBehaviour and not from Platform::Button, whatever the name suggests, so a
    // search for components of type Button does not match it. Even with no members listed the
    // entry has a use: it supplies the name, the base and the constructor needed to create the
    // component by name.
    m.Class<BackKeyButton>("Quarn.Engine.UI.BackKeyButton")
        .Base<MonoBehaviour>()
        .DefaultConstructor();
    // All five settings are private, so changing one from other C++ code means going through the
    // registry or adding an accessor. Renaming a member in C++ forces an edit to the pointer only;
    // keep the string as it is to go on accepting values stored under the old name.
    m.Class<BumpAndPause>("Quarn.Engine.UI.BumpAndPause")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_bumpPunch", &BumpAndPause::_bumpPunch)
        .Private()
        .Field("_bumpTimes", &BumpAndPause::_bumpTimes)
        .Private()
        .Field("_bumpDuration", &BumpAndPause::_bumpDuration)
        .Private()
        .Field("_pause", &BumpAndPause::_pause)
        .Private()
        .Field("_elasticity", &BumpAndPause::_elasticity)
        .Private();
    // Not derived from BumpAndPause: _pause is a second, independent member that happens to have
    // the same name. It is the one field registered, so no other setting of this class can be
    // reached by name here.
    m.Class<ShakeAndPause>("Quarn.Engine.UI.ShakeAndPause")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_pause", &ShakeAndPause::_pause)
        .Private();
    // Listing IPointerClickHandler lets the registry report that the component takes part in click
    // events. The list is kept by hand, so a handler interface added to the C++ class has to be
    // added here too.
    m.Class<OnClickBumpScale>("Quarn.Engine.UI.OnClickBumpScale")
        .Base<MonoBehaviour>()
        .Interface<Platform::IPointerClickHandler>()
        .DefaultConstructor()
        .Field("AfterClickBumpFactor", &OnClickBumpScale::AfterClickBumpFactor)
        .Field("ScaleFactor", &OnClickBumpScale::ScaleFactor);
    // Names both the down and the up interface, while the click variant above names only the click
    // one. The two classes are unrelated apart from MonoBehaviour, so ScaleFactor and
    // AfterClickBumpFactor are registered for each of them, and a new shared setting would need a
    // line in both chains.
    m.Class<OnPointerDownBumpScale>("Quarn.Engine.UI.OnPointerDownBumpScale")
        .Base<MonoBehaviour>()
        .Interface<Platform::IPointerDownHandler>()
        .Interface<Platform::IPointerUpHandler>()
        .DefaultConstructor()
        .Field("ScaleFactor", &OnPointerDownBumpScale::ScaleFactor)
        .Field("AfterClickBumpDuration", &OnPointerDownBumpScale::AfterClickBumpDuration)
        .Field("AfterClickBumpEase", &OnPointerDownBumpScale::AfterClickBumpEase)
        .Field("AfterClickBumpFactor", &OnPointerDownBumpScale::AfterClickBumpFactor);
    // Registers the down handler alone and no fields, so there is nothing to configure by name;
    // adding the component is the whole setup that a document can express.
    m.Class<OnPointerDownHandheldVibrate>("Quarn.Engine.UI.OnPointerDownHandheldVibrate")
        .Base<MonoBehaviour>()
        .Interface<Platform::IPointerDownHandler>()
        .DefaultConstructor();
    // The private field names _speed and _animatedImage appear again in
    // ProgressBarWithAnimatedTexture, which has members of its own and does not derive from this
    // class.
    m.Class<RawImageAnimateOffset>("Quarn.Engine.UI.RawImageAnimateOffset")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_speed", &RawImageAnimateOffset::_speed)
        .Private()
        .Field("_animatedImage", &RawImageAnimateOffset::_animatedImage)
        .Private();
  }

  // ---- layout, scroll and small components ----
  {
    using namespace Engine::UI;
    // Spelling does not tell visibility here: aspectRatio, updateMin and updatePreferred have no
    // underscore and are still private, while X and Y are public. Only the Private() after a field
    // decides, so a new field must be marked explicitly.
    m.Class<LayoutElementAspectRelative>("Quarn.Engine.UI.LayoutElementAspectRelative")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("aspectRatio", &LayoutElementAspectRelative::aspectRatio)
        .Private()
        .Field("X", &LayoutElementAspectRelative::X)
        .Field("Y", &LayoutElementAspectRelative::Y)
        .Field("updateMin", &LayoutElementAspectRelative::updateMin)
        .Private()
        .Field("updatePreferred", &LayoutElementAspectRelative::updatePreferred)
        .Private();
    // Based on UIBehaviour and without registered fields, so the registry offers no state of this
    // class to read or write, only two methods to call by name. Both pointers are taken without a
    // cast, so giving either method an overload would stop this chain from compiling.
    m.Class<PinToSafeArea>("Quarn.Engine.UI.PinToSafeArea")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Method("ApplySafeArea", &PinToSafeArea::ApplySafeArea)
        .Method("UpdateFromEditor", &PinToSafeArea::UpdateFromEditor);
    // Enable is registered as an ordinary method and is separate from any enabled state that the
    // base class may have; calling it by name runs this class's own function.
    m.Class<DelayedLayoutRebuilder>("Quarn.Engine.UI.DelayedLayoutRebuilder")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Method("Enable", &DelayedLayoutRebuilder::Enable);
    // The four direction methods are public and found by their exact names, so renaming one of the
    // strings breaks any caller that stored it, with no compile error. _scrollAmount is the single
    // setting registered for all four.
    m.Class<ScrollRectScript>("Quarn.Engine.UI.ScrollRectScript")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_scrollAmount", &ScrollRectScript::_scrollAmount)
        .Private()
        .Method("ButtonUpIsPressed", &ScrollRectScript::ButtonUpIsPressed)
        .Method("ButtonDownIsPressed", &ScrollRectScript::ButtonDownIsPressed)
        .Method("ButtonLeftIsPressed", &ScrollRectScript::ButtonLeftIsPressed)
        .Method("ButtonRightIsPressed", &ScrollRectScript::ButtonRightIsPressed);
    // Works beside ScrollRectScript: the scrollRectScript field is the registered place to connect
    // the two. Both of its fields are public, so they can be set from C++ directly as well as by
    // name.
    m.Class<ScrollButton>("Quarn.Engine.UI.ScrollButton")
        .Base<MonoBehaviour>()
        .Interface<Platform::IPointerDownHandler>()
        .DefaultConstructor()
        .Field("scrollRectScript", &ScrollButton::scrollRectScript)
        .Field("isDownButton", &ScrollButton::isDownButton);
    // Only the limit is registered as state. The toggles themselves are not among the fields, so a
    // value loaded by name covers _limit and nothing about which toggles are attached;
    // AttachToToggles is the method exposed for that side.
    m.Class<ToggleLimit>("Quarn.Engine.UI.ToggleLimit")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_limit", &ToggleLimit::_limit)
        .Private()
        .Method("AttachToToggles", &ToggleLimit::AttachToToggles)
        .Method("ValidateState", &ToggleLimit::ValidateState);
    // The states come in pairs, and the second of each is spelled _unToggled with a capital T; a
    // lookup for _untoggledColor would find nothing. All nine fields are private, and OnToggled is
    // the only public entry.
    m.Class<ToggleKnobTransition>("Quarn.Engine.UI.ToggleKnobTransition")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_toggledPosition", &ToggleKnobTransition::_toggledPosition)
        .Private()
        .Field("_unToggledPosition", &ToggleKnobTransition::_unToggledPosition)
        .Private()
        .Field("_toggledColor", &ToggleKnobTransition::_toggledColor)
        .Private()
        .Field("_unToggledColor", &ToggleKnobTransition::_unToggledColor)
        .Private()
        .Field("_transitionTime", &ToggleKnobTransition::_transitionTime)
        .Private()
        .Field("_knob", &ToggleKnobTransition::_knob)
        .Private()
        .Field("_image", &ToggleKnobTransition::_image)
        .Private()
        .Field("_turnOnImage", &ToggleKnobTransition::_turnOnImage)
        .Private()
        .Field("_turnOffImage", &ToggleKnobTransition::_turnOffImage)
        .Private()
        .Method("OnToggled", &ToggleKnobTransition::OnToggled);
    // FillAmount is public and bound directly to the member, with no setter in between. Writing it
    // by name therefore only stores the value; UpdateMaskHeightFromCurrent is registered as a
    // separate call and does not run as part of that write.
    m.Class<ProgressBarVertical>("Quarn.Engine.UI.ProgressBarVertical")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_barMaskTransform", &ProgressBarVertical::_barMaskTransform)
        .Private()
        .Field("_fillAmountStart", &ProgressBarVertical::_fillAmountStart)
        .Private()
        .Field("FillAmount", &ProgressBarVertical::FillAmount)
        .Method("UpdateMaskHeightFromCurrent", &ProgressBarVertical::UpdateMaskHeightFromCurrent);
    // Has the same FillAmount and _barMaskTransform names as the vertical bar but derives from
    // MonoBehaviour on its own. No update method is registered for it, so the pattern of writing
    // the field and then calling UpdateMaskHeightFromCurrent by name does not carry over.
    m.Class<ProgressBarWithAnimatedTexture>("Quarn.Engine.UI.ProgressBarWithAnimatedTexture")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_speed", &ProgressBarWithAnimatedTexture::_speed)
        .Private()
        .Field("_animatedImage", &ProgressBarWithAnimatedTexture::_animatedImage)
        .Private()
        .Field("_barMaskTransform", &ProgressBarWithAnimatedTexture::_barMaskTransform)
        .Private()
        .Field("FillAmount", &ProgressBarWithAnimatedTexture::FillAmount);
    // Follows the same scheme as Anima: the first Abstract() is for the class, the last for
    // Synchronize, and the missing DefaultConstructor keeps the class from being created by name.
    // The two classes after it supply the override and are the ones that can be built.
    m.Class<EndOfFrameSynchronizer>("Quarn.Engine.UI.EndOfFrameSynchronizer")
        .Base<MonoBehaviour>()
        .Abstract()
        .Method("Synchronize", &EndOfFrameSynchronizer::Synchronize)
        .Virtual()
        .Abstract();
    // Synchronize is not repeated, since the base entry dispatches to this class's override.
    // Source and target are separate private fields; swapping the two member pointers by mistake
    // would still compile if their types match, and would reverse what a stored document means.
    m.Class<CanvasRendererAlphaSynchronizer>("Quarn.Engine.UI.CanvasRendererAlphaSynchronizer")
        .Base<EndOfFrameSynchronizer>()
        .DefaultConstructor()
        .Field("_sourceCanvasRenderer", &CanvasRendererAlphaSynchronizer::_sourceCanvasRenderer)
        .Private()
        .Field("_targetCanvasRenderer", &CanvasRendererAlphaSynchronizer::_targetCanvasRenderer)
        .Private();
    // Spelled Synchroniser with an s, while its base and its sibling use a z. The full name is
    // matched as text, so the difference has to be kept in the string. The fields are also shorter
    // than the sibling's: _source and _target.
    m.Class<TextMeshAlphaSynchroniser>("Quarn.Engine.UI.TextMeshAlphaSynchroniser")
        .Base<EndOfFrameSynchronizer>()
        .DefaultConstructor()
        .Field("_source", &TextMeshAlphaSynchroniser::_source)
        .Private()
        .Field("_target", &TextMeshAlphaSynchroniser::_target)
        .Private();
    // Everything registered for Platform::Button applies through Base, so only the added member is
    // listed. onPointerEnter is private although its name looks like that of a public event. This
    // class's PointerEvent type is also made once near the top of the function; a further event
    // type of this kind needs the same step there.
    m.Class<ButtonWithEvents>("Quarn.Engine.UI.ButtonWithEvents")
        .Base<Platform::Button>()
        .DefaultConstructor()
        .Field("onPointerEnter", &ButtonWithEvents::onPointerEnter)
        .Private();
    // Has only a name, a base and a constructor, so a document can attach it but cannot set
    // anything that belongs to this class.
    m.Class<RichTextActivateInputField>("Quarn.Engine.UI.RichTextActivateInputField")
        .Base<MonoBehaviour>()
        .DefaultConstructor();
    // The underscore is part of the class name and of the registered string. sortingLayerName is
    // public and stays under this exact name for stored values.
    m.Class<RichText_DropdownFixLayer>("Quarn.Engine.UI.RichText_DropdownFixLayer")
        .Base<MonoBehaviour>()
        .Interface<Platform::IPointerClickHandler>()
        .DefaultConstructor()
        .Field("sortingLayerName", &RichText_DropdownFixLayer::sortingLayerName);
  }

  // ---- the push button ----
  {
    // Like InfiniteScrollLayoutGroup, this class is registered without a namespace prefix, and the
    // block has no using directive for it. Of the four fields, ButtonShadow and ScaleFactor are
    // public and the two about the child are private; what belongs to Platform::Button comes
    // through Base.
    m.Class<AdvancedButton>("AdvancedButton")
        .Base<Platform::Button>()
        .DefaultConstructor()
        .Field("ButtonShadow", &AdvancedButton::ButtonShadow)
        .Field("ScaleFactor", &AdvancedButton::ScaleFactor)
        .Field("_childOffsetOnPress", &AdvancedButton::_childOffsetOnPress)
        .Private()
        .Field("_child", &AdvancedButton::_child)
        .Private();
  }

  // ---- layout fitters and switchers ----
  {
    using namespace Velmoor::App::Components::UI;
    using Presets = Engine::RectTransformUtil::AnchorPresets;
    // The position in this table is the numeric value of the preset: index 0 is TopLeft, 7 is
    // BottonCenter, 16 is StretchAll. Inserting a name in the middle would shift every later one
    // onto the wrong enumerator. The strings are registered exactly as written, BottonCenter
    // included, so a lookup has to use that spelling.
    const char* const presetNames[] = {"TopLeft",           "TopCenter",       "TopRight",
                                       "MiddleLeft",        "MiddleCenter",    "MiddleRight",
                                       "BottomLeft",        "BottonCenter",    "BottomRight",
                                       "BottomStretch",     "VertStretchLeft", "VertStretchRight",
                                       "VertStretchCenter", "HorStretchTop",   "HorStretchMiddle",
                                       "HorStretchBottom",  "StretchAll"};
    // The engine utilities' enumeration, declared here for the switcher's fields until the
    // engine's registration declares it.
    if (registry.FindType("Quarn.Engine.RectTransformUtil.AnchorPresets") == nullptr) {
      // The builder is kept in a variable because the values are added in a loop, which a single
      // chained expression cannot do. The FindType test around it prevents a second declaration
      // when the engine's registration came first.
      TypeBuilder<Presets> presets =
          m.Enum<Presets>("Quarn.Engine.RectTransformUtil.AnchorPresets");
      // The bound 17 is the number of entries in presetNames, and each index is cast to the
      // enumerator: i = 4 registers MiddleCenter, i = 16 StretchAll. Bound and table must change
      // together. A larger bound would read past the end of the array, and a smaller one would
      // leave the last presets without names.
      for (int i = 0; i < 17; ++i) presets.Value(static_cast<Presets>(i), presetNames[i]);
    }
    // Holds two complete sets of the same four values, told apart by the suffix 1 or 2, so a new
    // value normally needs two Field lines. The chain comes after the enum above so that
    // AnchorPresets is known when these fields are added. Classes from this namespace are
    // registered from "Velmoor." on, with no "Quarn." in front, unlike those from Engine::UI.
    m.Class<AlignmentSwitcher>("Velmoor.App.Components.UI.AlignmentSwitcher")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("Pivot1", &AlignmentSwitcher::Pivot1)
        .Field("AnchorOffset1", &AlignmentSwitcher::AnchorOffset1)
        .Field("AnchoredPosition1", &AlignmentSwitcher::AnchoredPosition1)
        .Field("Anchor1", &AlignmentSwitcher::Anchor1)
        .Field("Pivot2", &AlignmentSwitcher::Pivot2)
        .Field("AnchorOffset2", &AlignmentSwitcher::AnchorOffset2)
        .Field("AnchoredPosition2", &AlignmentSwitcher::AnchoredPosition2)
        .Field("Anchor2", &AlignmentSwitcher::Anchor2);
    // All three fields are public. TargetTransformName is also a field of ContentWidthFollower,
    // yet neither class derives from the other, so renaming it in one place leaves the other as it
    // was.
    m.Class<ContentSizeFitterSwitcher>("Velmoor.App.Components.UI.ContentSizeFitterSwitcher")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("LeftOffset", &ContentSizeFitterSwitcher::LeftOffset)
        .Field("StartWidth", &ContentSizeFitterSwitcher::StartWidth)
        .Field("TargetTransformName", &ContentSizeFitterSwitcher::TargetTransformName);
    // Separate from MaxWidthFitter further down, which has its own MaxWidth; both derive directly
    // from UIBehaviour.
    m.Class<ContentWidthFollower>("Velmoor.App.Components.UI.ContentWidthFollower")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("MaxWidth", &ContentWidthFollower::MaxWidth)
        .Field("TargetTransformName", &ContentWidthFollower::TargetTransformName);
    // Adds no members of its own to the registry; the settings it can be given by name are those
    // registered for GridLayoutGroup. Choosing a different base here would take them away from
    // this class.
    m.Class<FlexibleColumnGridLayout>("Velmoor.App.Components.UI.FlexibleColumnGridLayout")
        .Base<Platform::GridLayoutGroup>()
        .DefaultConstructor();
    // The name is written Prefered, here and in the two classes after it, and lookups have to
    // match that. _scale is private; Refresh is registered separately, so storing a new _scale by
    // name does not call it.
    m.Class<LayoutElementPreferedImageSizeFitter>(
         "Velmoor.App.Components.UI.LayoutElementPreferedImageSizeFitter")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_scale", &LayoutElementPreferedImageSizeFitter::_scale)
        .Private()
        .Method("Refresh", &LayoutElementPreferedImageSizeFitter::Refresh);
    // Despite the similar name it is not based on either of the fitters around it. _ratio is the
    // whole of its registered state.
    m.Class<LayoutElementPreferedSizeAnimator>(
         "Velmoor.App.Components.UI.LayoutElementPreferedSizeAnimator")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_ratio", &LayoutElementPreferedSizeAnimator::_ratio)
        .Private();
    // Registers one method and no fields. HHH is the key for calling it by name, so renaming the
    // C++ method requires a new pointer here, while the string should change only together with
    // its callers.
    m.Class<LayoutElementPreferedSizeFitter>(
         "Velmoor.App.Components.UI.LayoutElementPreferedSizeFitter")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Method("HHH", &LayoutElementPreferedSizeFitter::HHH);
    // MinWidth is declared here and again in RightPanelMinSizedFitter. The two share no base below
    // UIBehaviour, so code that handles both panels cannot treat MinWidth as one common member.
    m.Class<LeftPanelFillAreaFitter>("Velmoor.App.Components.UI.LeftPanelFillAreaFitter")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("MinWidth", &LeftPanelFillAreaFitter::MinWidth);
    // Mirrors the left panel's entry field for field, with its own MinWidth; a value set on one
    // panel's component does not reach the other.
    m.Class<RightPanelMinSizedFitter>("Velmoor.App.Components.UI.RightPanelMinSizedFitter")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("MinWidth", &RightPanelMinSizedFitter::MinWidth);
    // Public MaxWidth is bound straight to the member, so a write by name stores the number and
    // calls no method of this class.
    m.Class<MaxWidthFitter>("Velmoor.App.Components.UI.MaxWidthFitter")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("MaxWidth", &MaxWidthFitter::MaxWidth);
  }

  // ---- banners, scroller, follower and sorted raycaster ----
  {
    using namespace Velmoor::App::Components::UI;
    // Each colour can be reached in two ways. The private field _color writes the member itself,
    // while the property Color goes through SetColor; _underlineColor and UnderlineColor work the
    // same way. A write through the field skips whatever the setter does besides storing, so code
    // that changes the colour of a live banner should use the property.
    m.Class<ColoredUIBanner>("Velmoor.App.Components.UI.ColoredUIBanner")
        .Base<Platform::MaskableGraphic>()
        .DefaultConstructor()
        .Field("_triangleHeightRatio", &ColoredUIBanner::_triangleHeightRatio)
        .Private()
        .Field("_underlineHeight", &ColoredUIBanner::_underlineHeight)
        .Private()
        .Field("_color", &ColoredUIBanner::_color)
        .Private()
        .Field("_underlineColor", &ColoredUIBanner::_underlineColor)
        .Private()
        .Property("Color", &ColoredUIBanner::Color, &ColoredUIBanner::SetColor)
        .Property("UnderlineColor", &ColoredUIBanner::UnderlineColor,
                  &ColoredUIBanner::SetUnderlineColor);
    // Not a graphic like ColoredUIBanner: it derives from UIBehaviour and exposes its colours as
    // plain public fields, BannerColor and LineColor, with no setter involved. The names differ as
    // well, so values stored for one banner do not fit the other.
    m.Class<ColoredMeshBanner>("Velmoor.App.Components.UI.ColoredMeshBanner")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("material", &ColoredMeshBanner::material)
        .Field("TriangleHeightCoef", &ColoredMeshBanner::TriangleHeightCoef)
        .Field("TriangleLineWidth", &ColoredMeshBanner::TriangleLineWidth)
        .Field("BannerColor", &ColoredMeshBanner::BannerColor)
        .Field("LineColor", &ColoredMeshBanner::LineColor);
    // Both fields are private and have no property beside them, so a write by name goes directly
    // to the member and runs no setter.
    m.Class<UIParallelogram>("Velmoor.App.Components.UI.UIParallelogram")
        .Base<Platform::MaskableGraphic>()
        .DefaultConstructor()
        .Field("_offset", &UIParallelogram::_offset)
        .Private()
        .Field("_texture", &UIParallelogram::_texture)
        .Private();
    // Text, area, delay and speed are private and can be set by name only as raw members, one at a
    // time; no method is registered that would apply them together.
    m.Class<EndlessTextScroller>("Velmoor.App.Components.UI.EndlessTextScroller")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_text", &EndlessTextScroller::_text)
        .Private()
        .Field("_scrollArea", &EndlessTextScroller::_scrollArea)
        .Private()
        .Field("_delay", &EndlessTextScroller::_delay)
        .Private()
        .Field("_scrollSpeed", &EndlessTextScroller::_scrollSpeed)
        .Private();
    // SetTarget is the only registered way to give the follower its target. Since no field is
    // listed, the target is not part of what a document can store for this class, and it has to be
    // set at run time.
    m.Class<Object2DFollower>("Velmoor.App.Components.UI.Object2DFollower")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Method("SetTarget", &Object2DFollower::SetTarget);
    // Present so that the sorting variant can be created by its own name in place of the plain
    // raycaster. Code that asks for a Physics2DRaycaster still accepts it, because it derives from
    // that class.
    m.Class<Physics2DRaycasterWithSorting>(
         "Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")
        .Base<Platform::Physics2DRaycaster>()
        .DefaultConstructor();
  }

  // ---- pooled visual effects ----
  m.Interface<IEffectEmitter>("Quarn.IEffectEmitter");
  // Common root of the effects below, which name only this class and so do not repeat its three
  // interfaces. IEffectEmitter is registered just before it, so it is known when Interface names
  // it. Abstract() and the missing constructor mean that only derived effects can be created.
  // _isPooled is Protected, not Private, so derived effects can use it.
  m.Class<VisualEffect>("Quarn.VisualEffect")
      .Base<Pooling::PooledComponent>()
      .Interface<Reo::ITask>()
      .Interface<IEffectEmitter>()
      .Interface<IPrecachable>()
      .Abstract()
      .Field("_isPooled", &VisualEffect::_isPooled)
      .Protected()
      .Method("AskStop", &VisualEffect::AskStop);
  // Declared ahead of ParticleEffect, the class it is nested in, in the same order as SliceType
  // and SliceableImage. The three names are tied to enumerators and not to numbers, so the C++
  // enum may be renumbered without affecting lookups by name.
  m.Enum<ParticleEffect::EmitMode>("Quarn.ParticleEffect.EmitMode")
      .NestedIn<ParticleEffect>()
      .Value(ParticleEffect::EmitMode::UntilStop, "UntilStop")
      .Value(ParticleEffect::EmitMode::EmitTime, "EmitTime")
      .Value(ParticleEffect::EmitMode::EmitOnce, "EmitOnce");
  // Mode, emission time, duration and start delay are four separate private fields. The registry
  // does not check one against another, so any combination can be loaded and it is up to the class
  // to deal with it.
  m.Class<ParticleEffect>("Quarn.ParticleEffect")
      .Base<VisualEffect>()
      .DefaultConstructor()
      .Field("_emitMode", &ParticleEffect::_emitMode)
      .Private()
      .Field("_emissionTime", &ParticleEffect::_emissionTime)
      .Private()
      .Field("_duration", &ParticleEffect::_duration)
      .Private()
      .Field("_startDelay", &ParticleEffect::_startDelay)
      .Private();
  // _endAnimation is the only registered setting; pooling and stopping come from VisualEffect.
  m.Class<AnimationEffect>("Quarn.AnimationEffect")
      .Base<VisualEffect>()
      .DefaultConstructor()
      .Field("_endAnimation", &AnimationEffect::_endAnimation)
      .Private();
  // IsAutoStop is a public field bound to the member, not a property, so setting it by name
  // triggers nothing at that moment.
  m.Class<AnimatorParticleEffect>("Quarn.AnimatorParticleEffect")
      .Base<VisualEffect>()
      .DefaultConstructor()
      .Field("IsAutoStop", &AnimatorParticleEffect::IsAutoStop);
  // Has no settings of its own, yet it needs the entry and the constructor: VisualEffect is
  // abstract, so a stored effect has to name a concrete class such as this one.
  m.Class<PrefabEffect>("Quarn.PrefabEffect").Base<VisualEffect>().DefaultConstructor();
  // WatchObject is public and may be assigned from C++ as well as from a document.
  m.Class<EnablerEffect>("Quarn.EnablerEffect")
      .Base<VisualEffect>()
      .DefaultConstructor()
      .Field("WatchObject", &EnablerEffect::WatchObject);
  // All thirteen fields are public and written directly, with no check that SpawnMin lies below
  // SpawnMax. The velocity settings come as a base value and a Random partner, each registered
  // separately, so a document may give one without the other. Duration is unrelated to
  // ParticleEffect's private _duration.
  m.Class<GeometryHitEffect>("Quarn.GeometryHitEffect")
      .Base<VisualEffect>()
      .DefaultConstructor()
      .Field("SpawnMin", &GeometryHitEffect::SpawnMin)
      .Field("SpawnMax", &GeometryHitEffect::SpawnMax)
      .Field("Velocity", &GeometryHitEffect::Velocity)
      .Field("VelocityRandom", &GeometryHitEffect::VelocityRandom)
      .Field("AngularVelocity", &GeometryHitEffect::AngularVelocity)
      .Field("AngularVelocityRandom", &GeometryHitEffect::AngularVelocityRandom)
      .Field("Ellipsoid", &GeometryHitEffect::Ellipsoid)
      .Field("ScaleRandomCoef", &GeometryHitEffect::ScaleRandomCoef)
      .Field("SleepTime", &GeometryHitEffect::SleepTime)
      .Field("DisappearVelocity", &GeometryHitEffect::DisappearVelocity)
      .Field("DestroyTime", &GeometryHitEffect::DestroyTime)
      .Field("Duration", &GeometryHitEffect::Duration)
      .Field("EmissionDelta", &GeometryHitEffect::EmissionDelta);
  // A task and not an effect: it derives from Reo::DurationTask and is only nested in the effect
  // by name. Here the outer class is registered first, the reverse of the enums above. The default
  // constructor takes no effect, so an instance created by name is not tied to one by its
  // construction.
  m.Class<GeometryHitEffect::FountainGeometryEffectTask>(
       "Quarn.GeometryHitEffect.FountainGeometryEffectTask")
      .NestedIn<GeometryHitEffect>()
      .Base<Reo::DurationTask>()
      .DefaultConstructor();
  // Registered with Struct and without a base, so it is a plain value to be embedded in other
  // types and not a component. The default constructor lets a containing object start with an
  // empty one before _effect is filled in.
  m.Struct<EffectField>("Quarn.EffectField")
      .DefaultConstructor()
      .Field("_effect", &EffectField::_effect)
      .Private();
  // Differs from EffectField by a single letter in both the type and the field name: EffectsField
  // with _effects. Mixing up the strings would still compile, because only the pointers are
  // checked.
  m.Struct<EffectsField>("Quarn.EffectsField")
      .DefaultConstructor()
      .Field("_effects", &EffectsField::_effects)
      .Private();

  // ---- the scaler, the tutorial cat, text lines, UI curves, progress bar and link handler ----
  m.Class<Engine::UI::ScrollViewElementScaler>("Quarn.Engine.UI.ScrollViewElementScaler")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_scaleCurve", &Engine::UI::ScrollViewElementScaler::_scaleCurve)
      .Private()
      .Field("_isVertical", &Engine::UI::ScrollViewElementScaler::_isVertical)
      .Private()
      .Method("UpdateSizes", &Engine::UI::ScrollViewElementScaler::UpdateSizes);
  {
    using namespace Velmoor::App::Components::UI;
    // The fifteen private fields are the scene objects and settings that the tutorial works with;
    // CurrentTutorialStep, last in the chain, is the only public one. _arrowHeadLenght is
    // registered in just that spelling, so correcting the string alone would build without
    // complaint and stop matching values stored under it.
    m.Class<MainMenuTutorialCat>("Velmoor.App.Components.UI.MainMenuTutorialCat")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_mouseCatcher", &MainMenuTutorialCat::_mouseCatcher)
        .Private()
        .Field("_audioSource", &MainMenuTutorialCat::_audioSource)
        .Private()
        .Field("_draggableCat", &MainMenuTutorialCat::_draggableCat)
        .Private()
        .Field("_draggableCatCollider2D", &MainMenuTutorialCat::_draggableCatCollider2D)
        .Private()
        .Field("_draggableCatAnimator", &MainMenuTutorialCat::_draggableCatAnimator)
        .Private()
        .Field("_constantMovements", &MainMenuTutorialCat::_constantMovements)
        .Private()
        .Field("_tutorialHand", &MainMenuTutorialCat::_tutorialHand)
        .Private()
        .Field("_tutorialHandAnimator", &MainMenuTutorialCat::_tutorialHandAnimator)
        .Private()
        .Field("_clickHand", &MainMenuTutorialCat::_clickHand)
        .Private()
        .Field("_arrowHeadLenght", &MainMenuTutorialCat::_arrowHeadLenght)
        .Private()
        .Field("_arrowLineRenderer", &MainMenuTutorialCat::_arrowLineRenderer)
        .Private()
        .Field("_arrow", &MainMenuTutorialCat::_arrow)
        .Private()
        .Field("_arrowEnd", &MainMenuTutorialCat::_arrowEnd)
        .Private()
        .Field("_mainPanel", &MainMenuTutorialCat::_mainPanel)
        .Private()
        .Field("_skipTutorialButton", &MainMenuTutorialCat::_skipTutorialButton)
        .Private()
        .Field("CurrentTutorialStep", &MainMenuTutorialCat::CurrentTutorialStep);
    // Underline and strike each have a width multiplier and a shift, four independent private
    // fields. Setting the underline pair leaves the strike pair untouched, so a change meant for
    // both has to be written twice.
    m.Class<TextEffect>("Velmoor.App.Components.UI.TextEffect")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("_underlineWidthMultiplier", &TextEffect::_underlineWidthMultiplier)
        .Private()
        .Field("_underlineShift", &TextEffect::_underlineShift)
        .Private()
        .Field("_strikeWidthMultiplier", &TextEffect::_strikeWidthMultiplier)
        .Private()
        .Field("_strikeShift", &TextEffect::_strikeShift)
        .Private();
    // _generate and Generate are two different entries: the first is a private field, the second a
    // method that does the work when called. Lookups have to keep the underscore and the case
    // apart.
    m.Class<GenerateUILineFromCurveTool>("Velmoor.App.Components.UI.GenerateUILineFromCurveTool")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_generate", &GenerateUILineFromCurveTool::_generate)
        .Private()
        .Field("_segments", &GenerateUILineFromCurveTool::_segments)
        .Private()
        .Field("_regenerateOnUpdate", &GenerateUILineFromCurveTool::_regenerateOnUpdate)
        .Private()
        .Field("_bezier", &GenerateUILineFromCurveTool::_bezier)
        .Private()
        .Method("Generate", &GenerateUILineFromCurveTool::Generate);
    // Repeats _segments, _regenerateOnUpdate, _bezier and Generate from the curve tool without
    // sharing a base with it beyond MonoBehaviour, so a change to one of these has to be carried
    // over by hand. _bounded and _boundsMargin are loaded separately, and a margin may be present
    // while _bounded is off.
    m.Class<GenerateUILineFromSpline>("Velmoor.App.Components.UI.GenerateUILineFromSpline")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_segments", &GenerateUILineFromSpline::_segments)
        .Private()
        .Field("_segmentsPerUnit", &GenerateUILineFromSpline::_segmentsPerUnit)
        .Private()
        .Field("_inLocalSpace", &GenerateUILineFromSpline::_inLocalSpace)
        .Private()
        .Field("_regenerateOnUpdate", &GenerateUILineFromSpline::_regenerateOnUpdate)
        .Private()
        .Field("_bounded", &GenerateUILineFromSpline::_bounded)
        .Private()
        .Field("_boundsMargin", &GenerateUILineFromSpline::_boundsMargin)
        .Private()
        .Field("_bezier", &GenerateUILineFromSpline::_bezier)
        .Private()
        .Method("Generate", &GenerateUILineFromSpline::Generate);
    // "FillAmount" is the name older documents stored the fill under.
    m.Class<ProgressBar>("Velmoor.App.Components.UI.ProgressBar")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_barMaskTransform", &ProgressBar::_barMaskTransform)
        .Private()
        .Field("_fillAmount", &ProgressBar::_fillAmount)
        .Private()
        .Field("FillAmount", &ProgressBar::_fillAmount)
        .Private();
    // Names both the click and the down interface, so both must remain bases of the C++ class. The
    // two fields are public; OnHyperLinkClick is registered as a field and not as a method, so it
    // is something to be filled in by name, not called through a Method entry.
    m.Class<RichText_TextHyperLinkIndexHandler>(
         "Velmoor.App.Components.UI.RichText_TextHyperLinkIndexHandler")
        .Base<MonoBehaviour>()
        .Interface<Platform::IPointerClickHandler>()
        .Interface<Platform::IPointerDownHandler>()
        .DefaultConstructor()
        .Field("OverrideLinks", &RichText_TextHyperLinkIndexHandler::OverrideLinks)
        .Field("OnHyperLinkClick", &RichText_TextHyperLinkIndexHandler::OnHyperLinkClick);
  }
}

}  // namespace Quarn
