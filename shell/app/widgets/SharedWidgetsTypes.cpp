/*
 * Describes the shared widgets to the reflection builder, so that their types, fields and methods
 * can be reached by text name. One function walks through the widget families in turn and, for
 * each type, chains its base, interfaces, constructor and members onto the builder. It keeps no
 * state of its own: what it learns goes into the builder it is given. Bases and nested types
 * registered here come before the types built on them. Three inspector event types are also made
 * and dropped at once, purely for the side effect of making them known.
 */
#include "shell/app/widgets/SharedWidgetsTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/widgets/audio/AudioMixerConfig.h"
#include "shell/app/widgets/audio/AudioMixerGroupRecover.h"
#include "shell/app/widgets/audio/SoundsSet.h"
#include "shell/app/widgets/carousel/SwipeController.h"
#include "shell/app/widgets/carousel/UICarousel.h"
#include "shell/app/widgets/data/ItemData.h"
#include "shell/app/widgets/data/LevelDataBase.h"
#include "shell/app/widgets/disk/DiskPanelController.h"
#include "shell/app/widgets/glow/GlowObject.h"
#include "shell/app/widgets/glow/GlowPrePass.h"
#include "shell/app/widgets/layout/GameObjectScaleActivator.h"
#include "shell/app/widgets/layout/GameObjectScreenRatioScaler.h"
#include "shell/app/widgets/layout/Scaler.h"
#include "shell/app/widgets/layout/ScreenRatioComponents.h"
#include "shell/app/widgets/layout/TabletComponents.h"
#include "shell/app/widgets/layout/UIBehaviorEventsHandler.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"
#include "shell/app/widgets/slider/OfferViewBenefitSliderBase.h"
#include "shell/app/widgets/slider/SliderPaginator.h"
#include "shell/app/widgets/slider/UIPaginatorChildSwitcher.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"
#include "shell/app/widgets/small/DragTranslator.h"
#include "shell/app/widgets/small/Followers.h"
#include "shell/app/widgets/small/IOSStyleToggleComponent.h"
#include "shell/app/widgets/small/Rotators.h"
#include "shell/app/widgets/small/TextSizeSynchronizer.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "shell/app/widgets/word/DividedWordController.h"

namespace Velmoor::App {

// Each brace block is a scope for its using lines and aliases, so short names such as Toggle or
// Portrait end with their block. An entry pairs a text with a member pointer: renaming the C++
// member stops the build here, while a changed text still compiles and merely registers another
// name. Taking the address of a non-public member needs access granted by its class. A new field
// on a widget stays unknown to reflection until a line is added for it.
void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m) {
  // ---- sounds and save records ----
  {
    using Platform::MonoBehaviour;
    using Platform::ScriptableObject;
    // A helper is handed the builder here instead of a chain being written out; it is a template
    // over the asset type, so another kind of asset would need its own call.
    Quarn::Engine::RegisterAssetReference<Platform::AudioClip>(m);
    // The menu attribute takes its text from AudioMixerConfig::FileName, so the name is kept in
    // the class and not repeated here. The base is ScriptableObject, which makes this an asset and
    // not a component on an object.
    m.Class<AudioMixerConfig>("Velmoor.App.AudioMixerConfig")
        .Base<ScriptableObject>()
        .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(AudioMixerConfig::FileName))
        .DefaultConstructor()
        .Field("Groups", &AudioMixerConfig::Groups);
    // No field of its own is registered, yet the entry is still needed: without it the component
    // could not be found by its name or made through the registered constructor.
    m.Class<AudioMixerGroupRecover>("Velmoor.App.AudioMixerGroupRecover")
        .Base<MonoBehaviour>()
        .DefaultConstructor();
    // The plus sign joins a nested type to its owner, so SoundsSet::LocalizedSound becomes
    // SoundsSet+LocalizedSound. It is registered ahead of SoundsSet, its owner.
    m.Struct<SoundsSet::LocalizedSound>("Velmoor.App.SoundsSet+LocalizedSound")
        .DefaultConstructor()
        .Field("Languages", &SoundsSet::LocalizedSound::Languages)
        .Field("SoundName", &SoundsSet::LocalizedSound::SoundName);
    // SelectedClipName is a property and not a field: reads go through the getter and writes
    // through SetSelectedClipName, so whatever the setter does also happens when the value is set
    // by name. The three underscored entries are reached directly through their member pointers.
    m.Class<SoundsSet>("Velmoor.App.SoundsSet")
        .Base<Quarn::Sound::Sound>()
        .DefaultConstructor()
        .Field("_data", &SoundsSet::_data)
        .Field("_sounds", &SoundsSet::_sounds)
        .Field("_localizedSounds", &SoundsSet::_localizedSounds)
        .Property("SelectedClipName", &SoundsSet::SelectedClipName,
                  &SoundsSet::SetSelectedClipName);

    using Rarerar::Data::DataBase;
    using Rarerar::Data::LevelDataBase;
    // The two record types carry a Rarerar.Data prefix, unlike the widgets around them. This one
    // is the root: it names no base and no fields and serves LevelDataBase as its base.
    m.Class<DataBase>("Velmoor.Rarerar.Data.DataBase").DefaultConstructor();
    // Complited is the spelling of the member and of the registered name alike. The two are
    // independent, so correcting only the text would compile but would no longer match data stored
    // under the present name.
    m.Class<LevelDataBase>("Velmoor.Rarerar.Data.LevelDataBase")
        .Base<DataBase>()
        .DefaultConstructor()
        .Field("Complited", &LevelDataBase::Complited)
        .Field("LevelStartCount", &LevelDataBase::LevelStartCount)
        .Field("LevelSeen", &LevelDataBase::LevelSeen);
    // An enumerator is tied to its text one by one, so a value added to ItemType in C++ has no
    // registered name until a line is added here. The numbers are not repeated; they come from the
    // enumerators themselves.
    m.Enum<ItemData::ItemType>("Velmoor.App.ItemData+ItemType")
        .Value(ItemData::ItemType::None, "None")
        .Value(ItemData::ItemType::Story, "Story")
        .Value(ItemData::ItemType::Cartoon, "Cartoon")
        .Value(ItemData::ItemType::Song, "Song");
    // The underscores belong to the registered names: _id is found as "_id" and not as "id", while
    // ComingSoon and IsNew have none.
    m.Class<ItemData>("Velmoor.App.ItemData")
        .Base<ScriptableObject>()
        .DefaultConstructor()
        .Field("_id", &ItemData::_id)
        .Field("_order", &ItemData::_order)
        .Field("_titleKey", &ItemData::_titleKey)
        .Field("_descriptionKey", &ItemData::_descriptionKey)
        .Field("_cover", &ItemData::_cover)
        .Field("ComingSoon", &ItemData::ComingSoon)
        .Field("IsNew", &ItemData::IsNew);
  }

  // ---- mentor, disk and divided word ----
  {
    using Base::Reflection::TypeOf;
    using Platform::MonoBehaviour;
    // Despite its name this is a component: it has MonoBehaviour as its base and a default
    // constructor, and carries no ControllerForAttribute, unlike the disk and divided word
    // controllers below. Three methods are registered as well, so that they can be called by name;
    // the fields alone would not allow that.
    m.Class<BubbleMentorController>("Velmoor.App.BubbleMentorController")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_animator", &BubbleMentorController::_animator)
        .Field("_mentorShowSound", &BubbleMentorController::_mentorShowSound)
        .Field("_onShow", &BubbleMentorController::_onShow)
        .Field("_onStartSpeech", &BubbleMentorController::_onStartSpeech)
        .Field("_onEndSpeech", &BubbleMentorController::_onEndSpeech)
        .Field("_onHide", &BubbleMentorController::_onHide)
        .Field("_autoHide", &BubbleMentorController::_autoHide)
        .Method("StartSpeech", &BubbleMentorController::StartSpeech)
        .Method("EndSpeech", &BubbleMentorController::EndSpeech)
        .Method("Clear", &BubbleMentorController::Clear);

    // An interface entry can itself extend another: here IDiskPanelInformer is declared to be an
    // IInformer too. It comes before the informer class that lists it.
    m.Interface<IDiskPanelInformer>("Velmoor.App.IDiskPanelInformer").Interface<IInformer>();
    // The informer is the half of the pair that lives on an object, so it has a default
    // constructor and carries the panel's references as fields. The controller registered next has
    // neither.
    m.Class<DiskPanelInformer>("Velmoor.App.DiskPanelInformer")
        .Base<MonoInformerBase>()
        .Interface<IDiskPanelInformer>()
        .DefaultConstructor()
        .Field("_container", &DiskPanelInformer::_container)
        .Field("_eventTrigger", &DiskPanelInformer::_eventTrigger)
        .Field("_audioSource", &DiskPanelInformer::_audioSource)
        .Field("_rotateDiskClip", &DiskPanelInformer::_rotateDiskClip);
    // No default constructor is registered, because a controller is built around its informer. The
    // attribute holds both parts needed for that: the informer type this controller belongs to,
    // and a function from ControllerFactory that constructs it from such an informer. The informer
    // type is written twice, in TypeOf and in ConstructorOf, and the two must stay the same.
    m.Class<DiskPanelController>("Velmoor.App.DiskPanelController")
        .Interface<IController>()
        .Attr<ControllerForAttribute>(
            TypeOf<DiskPanelInformer>(),
            ControllerFactory::ConstructorOf<DiskPanelController, DiskPanelInformer>());

    // Delimeter is the spelling used by the members, and the texts repeat it letter for letter.
    // DividedIntoSyllablesWord below uses the same five colour names.
    m.Struct<DividedWordColors>("Velmoor.App.DividedWordColors")
        .DefaultConstructor()
        .Field("SyllableNormalColor", &DividedWordColors::SyllableNormalColor)
        .Field("SyllableNormalOutlineColor", &DividedWordColors::SyllableNormalOutlineColor)
        .Field("SyllableHighlightedColor", &DividedWordColors::SyllableHighlightedColor)
        .Field("SyllableDelimeterColor", &DividedWordColors::SyllableDelimeterColor)
        .Field("SyllableDelimeterOutlineColor", &DividedWordColors::SyllableDelimeterOutlineColor);
    // The second group split off from the word's settings; its two names also return in
    // DividedIntoSyllablesWord.
    m.Struct<DividedWordDurations>("Velmoor.App.DividedWordDurations")
        .DefaultConstructor()
        .Field("FadeDuration", &DividedWordDurations::FadeDuration)
        .Field("HighlightDuration", &DividedWordDurations::HighlightDuration);
    using Word = DividedIntoSyllablesWord;
    // Holds flat what the two structs above hold in groups: five colours and two durations, plus
    // the container, the template and the delimiter. The lists are registered separately, so a
    // colour added to DividedWordColors does not appear here by itself. Word is only a local
    // alias; the registered name is the full one.
    m.Struct<Word>("Velmoor.App.DividedIntoSyllablesWord")
        .DefaultConstructor()
        .Field("Container", &Word::Container)
        .Field("SyllableTemplate", &Word::SyllableTemplate)
        .Field("SyllableNormalColor", &Word::SyllableNormalColor)
        .Field("SyllableNormalOutlineColor", &Word::SyllableNormalOutlineColor)
        .Field("SyllableHighlightedColor", &Word::SyllableHighlightedColor)
        .Field("SyllableDelimeterColor", &Word::SyllableDelimeterColor)
        .Field("SyllableDelimeterOutlineColor", &Word::SyllableDelimeterOutlineColor)
        .Field("FadeDuration", &Word::FadeDuration)
        .Field("HighlightDuration", &Word::HighlightDuration)
        .Field("SyllableDelimeter", &Word::SyllableDelimeter);
    m.Interface<IDividedWordInformer>("Velmoor.App.IDividedWordInformer").Interface<IInformer>();
    // Takes the grouped form, with one _colors and one _durations entry instead of seven single
    // ones, so a new colour in the struct needs no further line here.
    m.Class<DividedWordInformer>("Velmoor.App.DividedWordInformer")
        .Base<MonoInformerBase>()
        .Interface<IDividedWordInformer>()
        .DefaultConstructor()
        .Field("_container", &DividedWordInformer::_container)
        .Field("_syllableTemplate", &DividedWordInformer::_syllableTemplate)
        .Field("_colors", &DividedWordInformer::_colors)
        .Field("_durations", &DividedWordInformer::_durations)
        .Field("_syllableDelimeter", &DividedWordInformer::_syllableDelimeter)
        .Field("_backgroundCanvasRenderer", &DividedWordInformer::_backgroundCanvasRenderer);
    // Follows the disk panel's pattern: found through its informer type and made by the factory's
    // function, with no default constructor. DividedWordInformer has to be the same in both places
    // of the attribute.
    m.Class<DividedWordController>("Velmoor.App.DividedWordController")
        .Interface<IController>()
        .Attr<ControllerForAttribute>(
            TypeOf<DividedWordInformer>(),
            ControllerFactory::ConstructorOf<DividedWordController, DividedWordInformer>());
  }

  // ---- paged sliders ----
  {
    using Platform::MonoBehaviour;
    using Platform::RectTransform;
    // An inspector event type is known to the document loader once one has been made.
    (void)OnPageTransitionEngineEvent();
    (void)OnTransitionEngineEvent();
    // Registered before the paginator that owns it. As with the other nested types, the text has a
    // plus sign where C++ has a double colon.
    m.Enum<UIPaginatorBase::State>("Velmoor.App.UIPaginatorBase+State")
        .Value(UIPaginatorBase::State::Nothing, "Nothing")
        .Value(UIPaginatorBase::State::Start, "Start")
        .Value(UIPaginatorBase::State::Slide, "Slide")
        .Value(UIPaginatorBase::State::Scroll, "Scroll");
    // Abstract stands where the concrete types have DefaultConstructor, so this entry describes
    // shared members and cannot be made by itself. The settings common to the paginators are
    // listed once here, and UIPaginator and UIPaginatorWithArrows add only their own. A member
    // moved from one of them up to this class must have its line moved as well.
    m.Class<UIPaginatorBase>("Velmoor.App.UIPaginatorBase")
        .Base<Platform::UIBehaviour>()
        .Abstract()
        .Field("_slideCount", &UIPaginatorBase::_slideCount)
        .Field("_offsetSensitivity", &UIPaginatorBase::_offsetSensitivity)
        .Field("_pagePanel", &UIPaginatorBase::_pagePanel)
        .Field("_pageTemplate", &UIPaginatorBase::_pageTemplate)
        .Field("_scrollRect", &UIPaginatorBase::_scrollRect)
        .Field("_flipDirectionForRtlLanguages", &UIPaginatorBase::_flipDirectionForRtlLanguages)
        .Field("SlideShowDelay", &UIPaginatorBase::SlideShowDelay)
        .Field("SlideAnimationDuration", &UIPaginatorBase::SlideAnimationDuration)
        .Field("OnCreation", &UIPaginatorBase::OnCreation)
        .Field("OnTransitionEvent", &UIPaginatorBase::OnTransitionEvent)
        .Field("DontSlideOnClick", &UIPaginatorBase::DontSlideOnClick)
        .Field("OnSlideOrButtonClick", &UIPaginatorBase::OnSlideOrButtonClick)
        .Method("ForceRedraw", &UIPaginatorBase::ForceRedraw);
    // Adds the button row to the base: two colours, the panel and the button template. The paging
    // settings are not repeated, since Base points to the entry that has them.
    m.Class<UIPaginator>("Velmoor.App.UIPaginator")
        .Base<UIPaginatorBase>()
        .DefaultConstructor()
        .Field("PaginatorButtonSelectedColor", &UIPaginator::PaginatorButtonSelectedColor)
        .Field("PaginatorButtonUnselectedColor", &UIPaginator::PaginatorButtonUnselectedColor)
        .Field("_paginatorsPanel", &UIPaginator::_paginatorsPanel)
        .Field("_paginatorButtonTemplate", &UIPaginator::_paginatorButtonTemplate);
    // Next and Previous are registered as methods and there are no fields of its own, so by name
    // this type offers actions on top of the base's settings.
    m.Class<UIPaginatorWithArrows>("Velmoor.App.UIPaginatorWithArrows")
        .Base<UIPaginatorBase>()
        .DefaultConstructor()
        .Method("Next", &UIPaginatorWithArrows::Next)
        .Method("Previous", &UIPaginatorWithArrows::Previous);
    // Adds no member, only a name. The chain goes two steps up, to UIPaginator and from there to
    // UIPaginatorBase, so the entries of both apply to it.
    m.Class<SliderPaginator>("Velmoor.App.SliderPaginator")
        .Base<UIPaginator>()
        .DefaultConstructor();
    // OnPageCreation and OnTransition are also the names registered for OfferViewBenefitSliderBase
    // and SlideContainer, so the three listeners can be addressed in the same way. Only methods
    // are listed; it has no registered setting.
    m.Class<UIPaginatorChildSwitcher>("Velmoor.App.UIPaginatorChildSwitcher")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Method("OnPageCreation", &UIPaginatorChildSwitcher::OnPageCreation)
        .Method("OnTransition", &UIPaginatorChildSwitcher::OnTransition);
    // The registered name OnTransition differs here from the C++ method, which is
    // OnTransitionEvent. A lookup by the C++ name would miss it, and making the two alike by
    // editing the text would drop the name that the other listeners share. The type is abstract,
    // so a concrete slider has to be registered with this one as its base.
    m.Class<OfferViewBenefitSliderBase>("Velmoor.App.OfferViewBenefitSliderBase")
        .Base<MonoBehaviour>()
        .Abstract()
        .Field("_uiPaginator", &OfferViewBenefitSliderBase::_uiPaginator)
        .Method("OnPageCreation", &OfferViewBenefitSliderBase::OnPageCreation)
        .Method("OnTransition", &OfferViewBenefitSliderBase::OnTransitionEvent);
    // A holder of references for one benefit slide: an image and two texts, with no methods
    // registered.
    m.Class<OfferViewBenefitSlideHierarchy>("Velmoor.App.OfferViewBenefitSlideHierarchy")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("IconImage", &OfferViewBenefitSlideHierarchy::IconImage)
        .Field("Title", &OfferViewBenefitSlideHierarchy::Title)
        .Field("Description", &OfferViewBenefitSlideHierarchy::Description);
    // Only the title key is stored per item, so an item carries a key and not the finished text.
    m.Struct<SlideHierarchy::SlideItem>("Velmoor.App.SlideHierarchy+SlideItem")
        .DefaultConstructor()
        .Field("TitleKey", &SlideHierarchy::SlideItem::TitleKey);
    m.Class<SlideHierarchy>("Velmoor.App.SlideHierarchy")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_title", &SlideHierarchy::_title);
    // The one slider type here that registers both its paginator and its items next to the two
    // listener methods.
    m.Class<SlideContainer>("Velmoor.App.SlideContainer")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_paginator", &SlideContainer::_paginator)
        .Field("_items", &SlideContainer::_items)
        .Method("OnPageCreation", &SlideContainer::OnPageCreation)
        .Method("OnTransition", &SlideContainer::OnTransition);
  }

  // ---- carousel and swipe ----
  {
    using Platform::MonoBehaviour;
    // Called a base, yet it is not marked Abstract and has a default constructor, so it can be
    // made and attached as it is. OnItemClicked is registered so that a click can be bound to it
    // by name.
    m.Class<UICarouselItemBase>("Velmoor.App.UICarouselItemBase")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_active", &UICarouselItemBase::_active)
        .Method("OnItemClicked", &UICarouselItemBase::OnItemClicked);
    // The casts pick the overload without parameters and without a result; when a method has
    // several overloads, its bare address does not tell the builder's template which one is meant.
    // The three drag interfaces are listed one by one, because the entry has to state them in
    // addition to the C++ inheritance. _spasing is the member's own spelling.
    m.Class<UICarousel>("Velmoor.App.UICarousel")
        .Base<Platform::UIBehaviour>()
        .Interface<Platform::IBeginDragHandler>()
        .Interface<Platform::IDragHandler>()
        .Interface<Platform::IEndDragHandler>()
        .DefaultConstructor()
        .Field("_content", &UICarousel::_content)
        .Field("_spasing", &UICarousel::_spasing)
        .Field("_elementWidth", &UICarousel::_elementWidth)
        .Field("_minElementsCount", &UICarousel::_minElementsCount)
        .Field("_smoothTime", &UICarousel::_smoothTime)
        .Field("_maxSpeed", &UICarousel::_maxSpeed)
        .Field("_delta", &UICarousel::_delta)
        .Method("MoveNext", static_cast<void (UICarousel::*)()>(&UICarousel::MoveNext))
        .Method("MovePrevious", static_cast<void (UICarousel::*)()>(&UICarousel::MovePrevious));
    // None is a registered value like the four directions, so a direction that means no swipe can
    // be named too.
    m.Enum<SwipeController::Direction>("Velmoor.App.SwipeController+Direction")
        .Value(SwipeController::Direction::None, "None")
        .Value(SwipeController::Direction::Up, "Up")
        .Value(SwipeController::Direction::Down, "Down")
        .Value(SwipeController::Direction::Left, "Left")
        .Value(SwipeController::Direction::Right, "Right");
    m.Interface<ISwiper>("Velmoor.App.ISwiper");
    // Listens to pointer down, up and click, where the carousel above takes the begin, drag and
    // end events. Target and Sensitivity are its only registered settings.
    m.Class<SwipeController>("Velmoor.App.SwipeController")
        .Base<MonoBehaviour>()
        .Interface<Platform::IPointerDownHandler>()
        .Interface<Platform::IPointerUpHandler>()
        .Interface<Platform::IPointerClickHandler>()
        .DefaultConstructor()
        .Field("Target", &SwipeController::Target)
        .Field("Sensitivity", &SwipeController::Sensitivity);
  }

  // ---- layout adapters ----
  {
    using Platform::MonoBehaviour;
    // One entry of a scale activator: a ratio limit and the object that goes with it. Here
    // GameObject is the member's name, not the engine type.
    m.Struct<ScaleActivatorItem>("Velmoor.App.ScaleActivatorItem")
        .DefaultConstructor()
        .Field("MaxRatioScale", &ScaleActivatorItem::MaxRatioScale)
        .Field("GameObject", &ScaleActivatorItem::GameObject);
    // An abstract step between UIBehaviour and the two adapters that follow. It registers no
    // fields, which is why each of them lists its own _transform.
    m.Class<SettledLayoutAdapter>("Velmoor.App.SettledLayoutAdapter")
        .Base<Platform::UIBehaviour>()
        .Abstract();
    m.Class<GameObjectScaleActivator>("Velmoor.App.GameObjectScaleActivator")
        .Base<SettledLayoutAdapter>()
        .DefaultConstructor()
        .Field("_items", &GameObjectScaleActivator::_items)
        .Field("_transform", &GameObjectScaleActivator::_transform);
    // Has two transforms, its own and the parent's, beside the two maximum sizes; each is a
    // separate entry and has to be set separately.
    m.Class<Scaler>("Velmoor.App.Scaler")
        .Base<SettledLayoutAdapter>()
        .DefaultConstructor()
        .Field("_maxWidth", &Scaler::_maxWidth)
        .Field("_maxHeight", &Scaler::_maxHeight)
        .Field("_transform", &Scaler::_transform)
        .Field("_parentTransform", &Scaler::_parentTransform);
    // The shell registers the service itself; its orientation kind is named here, where a
    // document first sets one.
    m.Enum<UiOrientationService::Orientation>("Velmoor.App.UiOrientationService+Orientation")
        .Value(UiOrientationService::Orientation::Portrait, "Portrait")
        .Value(UiOrientationService::Orientation::Landscape, "Landscape");
    using Portrait = PortraitUIPositionChangerComponent;
    // Portrait is now the alias of the component, although the same word was an enumerator of the
    // orientation just above. The enumerator is always written with its enum's name, so the two do
    // not collide.
    m.Struct<Portrait::Property>("Velmoor.App.PortraitUIPositionChangerComponent+Property")
        .DefaultConstructor()
        .Field("MinRatio", &Portrait::Property::MinRatio)
        .Field("MaxRatio", &Portrait::Property::MaxRatio)
        .Field("Positions", &Portrait::Property::Positions);
    // DefaultPositions stands beside the list of Properties, whose items each have a ratio range
    // from MinRatio to MaxRatio and their own Positions.
    m.Class<Portrait>("Velmoor.App.PortraitUIPositionChangerComponent")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("RectTransform", &Portrait::RectTransform)
        .Field("DefaultPositions", &Portrait::DefaultPositions)
        .Field("Orientation", &Portrait::Orientation)
        .Field("Properties", &Portrait::Properties);
    using Changer = UIRectChangerComponent;
    // Registered before Property, which has a member also called Mode: Changer::Mode is the enum
    // and Changer::Property::Mode the member.
    m.Enum<Changer::Mode>("Velmoor.App.UIRectChangerComponent+Mode")
        .Value(Changer::Mode::Position, "Position")
        .Value(Changer::Mode::Size, "Size");
    m.Struct<Changer::Property>("Velmoor.App.UIRectChangerComponent+Property")
        .DefaultConstructor()
        .Field("MinRatio", &Changer::Property::MinRatio)
        .Field("MaxRatio", &Changer::Property::MaxRatio)
        .Field("Mode", &Changer::Property::Mode)
        .Field("Value", &Changer::Property::Value);
    // Differs from the portrait component in that its items choose between position and size, and
    // in that UpdateParams is registered, so the adjustment can be asked for by name.
    m.Class<Changer>("Velmoor.App.UIRectChangerComponent")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("RectTransform", &Changer::RectTransform)
        .Field("Properties", &Changer::Properties)
        .Method("UpdateParams", &Changer::UpdateParams);
    // Each of the three modes has a field of the same name in the component below: Mode::MinWidth
    // goes with MinWidth, and so on. A fourth mode with its own value would need a line in both
    // chains.
    m.Enum<TabletLayoutComponent::Mode>("Velmoor.App.TabletLayoutComponent+Mode")
        .Value(TabletLayoutComponent::Mode::MinWidth, "MinWidth")
        .Value(TabletLayoutComponent::Mode::PreferredHeight, "PreferredHeight")
        .Value(TabletLayoutComponent::Mode::FlexibleWidth, "FlexibleWidth");
    m.Class<TabletLayoutComponent>("Velmoor.App.TabletLayoutComponent")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("LayoutElement", &TabletLayoutComponent::LayoutElement)
        .Field("CurrentMode", &TabletLayoutComponent::CurrentMode)
        .Field("MinWidth", &TabletLayoutComponent::MinWidth)
        .Field("PreferredHeight", &TabletLayoutComponent::PreferredHeight)
        .Field("FlexibleWidth", &TabletLayoutComponent::FlexibleWidth);
    // Acts on a layout group and not on a single layout element, and has one value, Padding, so
    // there is no mode to choose.
    m.Class<TabletLayoutGroupComponent>("Velmoor.App.TabletLayoutGroupComponent")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("LayoutGroup", &TabletLayoutGroupComponent::LayoutGroup)
        .Field("Padding", &TabletLayoutGroupComponent::Padding);
    m.Class<TabletPositionComponent>("Velmoor.App.TabletPositionComponent")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("RectTransform", &TabletPositionComponent::RectTransform)
        .Field("Position", &TabletPositionComponent::Position);
    using TabletScaler = TabletScalerComponent;
    // Seven modes share two values, TabletScale and Size, in the entry below; the X and Y variants
    // have no fields of their own.
    m.Enum<TabletScaler::Mode>("Velmoor.App.TabletScalerComponent+Mode")
        .Value(TabletScaler::Mode::Scale, "Scale")
        .Value(TabletScaler::Mode::Size, "Size")
        .Value(TabletScaler::Mode::ScaleAndSize, "ScaleAndSize")
        .Value(TabletScaler::Mode::ScaleX, "ScaleX")
        .Value(TabletScaler::Mode::ScaleY, "ScaleY")
        .Value(TabletScaler::Mode::SizeX, "SizeX")
        .Value(TabletScaler::Mode::SizeY, "SizeY");
    // The mode is registered as CMode, while TabletLayoutComponent calls its own CurrentMode. The
    // names are not interchangeable, so data written for one component does not fit the other.
    m.Class<TabletScaler>("Velmoor.App.TabletScalerComponent")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("RectTransform", &TabletScaler::RectTransform)
        .Field("CMode", &TabletScaler::CMode)
        .Field("TabletScale", &TabletScaler::TabletScale)
        .Field("Size", &TabletScaler::Size);
    using TransformScaler = TabletTransformScalerComponent;
    // Repeats the names Scale, ScaleX and ScaleY from the scaler above but is a type of its own;
    // the owner's name before the plus sign keeps the two apart. There are no size modes, and the
    // component has no Size field to match.
    m.Enum<TransformScaler::Mode>("Velmoor.App.TabletTransformScalerComponent+Mode")
        .Value(TransformScaler::Mode::Scale, "Scale")
        .Value(TransformScaler::Mode::ScaleX, "ScaleX")
        .Value(TransformScaler::Mode::ScaleY, "ScaleY");
    m.Class<TransformScaler>("Velmoor.App.TabletTransformScalerComponent")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("Transform", &TransformScaler::Transform)
        .Field("CMode", &TransformScaler::CMode)
        .Field("TabletScale", &TransformScaler::TabletScale);
    // A reference width and height with a match value between them; the three are private-style
    // names, so the underscore has to be written when they are looked up.
    m.Class<GameObjectScreenRatioScaler>("Velmoor.App.GameObjectScreenRatioScaler")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_referenceWidth", &GameObjectScreenRatioScaler::_referenceWidth)
        .Field("_referenceHeight", &GameObjectScreenRatioScaler::_referenceHeight)
        .Field("_matchWidthOrHeight", &GameObjectScreenRatioScaler::_matchWidthOrHeight);
    using Events = UIBehaviorEventsHandler;
    // The class spells Behavior without a u and its base UIBehaviour with one; the registered text
    // follows the class. Its five fields are events, one for each notification it passes on, so
    // listeners can be attached in data without a subclass.
    m.Class<Events>("Velmoor.App.UIBehaviorEventsHandler")
        .Base<Platform::UIBehaviour>()
        .DefaultConstructor()
        .Field("RectTransformDimensionsChangeEvent", &Events::RectTransformDimensionsChangeEvent)
        .Field("BeforeTransformParentChangedEvent", &Events::BeforeTransformParentChangedEvent)
        .Field("TransformParentChangedEvent", &Events::TransformParentChangedEvent)
        .Field("DidApplyAnimationPropertiesEvent", &Events::DidApplyAnimationPropertiesEvent)
        .Field("CanvasGroupChangedEvent", &Events::CanvasGroupChangedEvent);
  }

  // ---- tutorial arrow, small components and glow ----
  {
    using Platform::MonoBehaviour;
    (void)PointerEngineEvent();
    // _arrowHeadLenght is spelled like this in the member and in the text. Show and Hide are
    // registered so that a tutorial step can run them by name, while the two times are plain
    // settings.
    m.Class<TutorialArrowWithHand>("Velmoor.App.TutorialArrowWithHand")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_arrowBody", &TutorialArrowWithHand::_arrowBody)
        .Field("_arrowHead", &TutorialArrowWithHand::_arrowHead)
        .Field("_arrowHeadLenght", &TutorialArrowWithHand::_arrowHeadLenght)
        .Field("_hand", &TutorialArrowWithHand::_hand)
        .Field("_start", &TutorialArrowWithHand::_start)
        .Field("_finish", &TutorialArrowWithHand::_finish)
        .Field("_moveTime", &TutorialArrowWithHand::_moveTime)
        .Field("_hideTime", &TutorialArrowWithHand::_hideTime)
        .Method("Show", &TutorialArrowWithHand::Show)
        .Method("Hide", &TutorialArrowWithHand::Hide);
    // Holds a set of texts, a value to add to the size and the canvas, with no method registered,
    // so nothing here lets it be started by name.
    m.Class<TextSizeSynchronizer>("Velmoor.App.TextSizeSynchronizer")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_texts", &TextSizeSynchronizer::_texts)
        .Field("_additionalSizeValue", &TextSizeSynchronizer::_additionalSizeValue)
        .Field("_canvas", &TextSizeSynchronizer::_canvas);
    m.Class<BlendableVolumeChanger>("Velmoor.App.BlendableVolumeChanger")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_baseVolume", &BlendableVolumeChanger::_baseVolume)
        .Field("_animated", &BlendableVolumeChanger::_animated);
    // Its speed is the underscored _speed, while Spinner next to it has the plain EulersPerSecond;
    // the two rotators share no base besides MonoBehaviour.
    m.Class<RotateZRandomSpeed>("Velmoor.App.RotateZRandomSpeed")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_speed", &RotateZRandomSpeed::_speed);
    m.Class<Spinner>("Velmoor.App.Spinner")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("EulersPerSecond", &Spinner::EulersPerSecond);
    using Toggle = IOSStyleToggleComponent;
    // A look for one state of the toggle, with a text colour, a colour and an x position. The
    // component below has two such looks, active and inactive.
    m.Struct<Toggle::ToggleStyle>("Velmoor.App.IOSStyleToggleComponent+ToggleStyle")
        .DefaultConstructor()
        .Field("TextColor", &Toggle::ToggleStyle::TextColor)
        .Field("Color", &Toggle::ToggleStyle::Color)
        .Field("PosX", &Toggle::ToggleStyle::PosX);
    // In &Toggle::Toggle the first word is the local alias for this component and the second its
    // member of that name; neither is the engine's own toggle control. The three methods are
    // registered, so the control's change event can be bound to HandleToggleValueChanged by name.
    m.Class<Toggle>("Velmoor.App.IOSStyleToggleComponent")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("Toggle", &Toggle::Toggle)
        .Field("ToggleText", &Toggle::ToggleText)
        .Field("ToggleBackground", &Toggle::ToggleBackground)
        .Field("ToggleItem", &Toggle::ToggleItem)
        .Field("ToggleActiveStyle", &Toggle::ToggleActiveStyle)
        .Field("ToggleInactiveStyle", &Toggle::ToggleInactiveStyle)
        .Method("Init", &Toggle::Init)
        .Method("ChangeState", &Toggle::ChangeState)
        .Method("HandleToggleValueChanged", &Toggle::HandleToggleValueChanged);
    // Five handler interfaces are matched by five event fields, one for each kind of pointer
    // message, and _dragThreshold is the only plain setting. A further kind of message would need
    // both an Interface line and an event field.
    m.Class<DragTranslator>("Velmoor.App.DragTranslator")
        .Base<MonoBehaviour>()
        .Interface<Platform::IPointerDownHandler>()
        .Interface<Platform::IPointerUpHandler>()
        .Interface<Platform::IDragHandler>()
        .Interface<Platform::IBeginDragHandler>()
        .Interface<Platform::IEndDragHandler>()
        .DefaultConstructor()
        .Field("_onPointerDown", &DragTranslator::_onPointerDown)
        .Field("_onPointerUp", &DragTranslator::_onPointerUp)
        .Field("_onDrag", &DragTranslator::_onDrag)
        .Field("_onBeginDrag", &DragTranslator::_onBeginDrag)
        .Field("_onEndDrag", &DragTranslator::_onEndDrag)
        .Field("_dragThreshold", &DragTranslator::_dragThreshold);
    // Only two references are registered, the target and the follower, so the object that is moved
    // need not be the one this component sits on.
    m.Class<RigidBody2DFollower>("Velmoor.App.RigidBody2DFollower")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_target", &RigidBody2DFollower::_target)
        .Field("_follower", &RigidBody2DFollower::_follower);

    // Like the volume group component, it registers no setting; the colour and the fade factor of
    // the glow belong to GlowObject.
    m.Class<GlowPrePass>("Velmoor.App.GlowPrePass").Base<MonoBehaviour>().DefaultConstructor();
    m.Class<GlowObject>("Velmoor.App.GlowObject")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("GlowColor", &GlowObject::GlowColor)
        .Field("LerpFactor", &GlowObject::LerpFactor);
  }
}

}  // namespace Velmoor::App
