/*
 * Describes the menu's types to the reflection module, so that they can be found, built and filled
 * by name at run time. One function walks through them in a single chain per type: the full dotted
 * name, the base or interface, the default constructor, then the fields and methods as pairs of a
 * text and a member pointer. The compiler checks the pointers but not the texts, so the two must
 * be kept in step by hand. Nothing is created or read here; the only effect is on the builder
 * passed in.
 */
#include "shell/menu/MenuTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/widgets/slider/UIPaginator.h"
#include "shell/backend/panel/ParentPanelViewController.h"
#include "shell/dailyquests/DailyQuestsButton.h"
#include "shell/menu/ContentDownloadProgressSticker.h"
#include "shell/menu/ContentSelectionInformer.h"
#include "shell/menu/ContentSelectionItem.h"
#include "shell/menu/CrossPromoAppIcon.h"
#include "shell/menu/IMenuTutorial.h"
#include "shell/menu/LocalizedHintController.h"
#include "shell/menu/MainMenuConfig.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuSceneInformer.h"
#include "shell/menu/MenuState.h"
#include "shell/menu/TiledMainMenuBanner.h"
#include "shell/menu/TiledMainMenuInformer.h"
#include "shell/skills/TrainSkillsController.h"

namespace Velmoor::App::MainMenu {

// Naming a member pointer needs the complete class, so the header defining each registered type
// has to be included above. It also needs access: a listed member that is not public compiles only
// if its class befriends this function. A new field that should be visible to reflection needs its
// own line here, since nothing is collected automatically.
void RegisterMenuTypes(Base::Reflection::ModuleBuilder& m) {
  // The registration is made per asset type through the template argument; this call covers
  // references to GameObject and no other type.
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  // An interface cannot be constructed, so this chain has no DefaultConstructor. The second
  // Interface call names the parent interface, which ties the tutorial to the services that are
  // looked up by type.
  m.Interface<IMenuTutorial>("Velmoor.App.MainMenu.IMenuTutorial")
      .Interface<Quarn::Service::IService>();
  // A plain value type: it names no base, unlike the component classes below. The two offsets are
  // registered as independent fields, and no order between minimum and maximum is enforced here.
  m.Struct<AnimationDescription>("Velmoor.App.MainMenu.AnimationDescription")
      .DefaultConstructor()
      .Field("MinOffset", &AnimationDescription::MinOffset)
      .Field("MaxOffset", &AnimationDescription::MaxOffset)
      .Field("Name", &AnimationDescription::Name);
  // This pair and the next use the same field names, Icon and Sprite, and are told apart by the
  // full type name alone. They stay two types because the member pointers belong to different
  // structs.
  m.Struct<MenuNotificationIconSprite>("Velmoor.App.MainMenu.MenuNotificationIconSprite")
      .DefaultConstructor()
      .Field("Icon", &MenuNotificationIconSprite::Icon)
      .Field("Sprite", &MenuNotificationIconSprite::Sprite);
  m.Struct<ContentNotificationIconSprite>("Velmoor.App.MainMenu.ContentNotificationIconSprite")
      .DefaultConstructor()
      .Field("Icon", &ContentNotificationIconSprite::Icon)
      .Field("Sprite", &ContentNotificationIconSprite::Sprite);
  // The one type here based on ScriptableObject, so it is a data asset and not a component on a
  // scene object. MenuState keeps a reference to it for the length of the visit. A field left out
  // of this chain would be unknown to reflection even though the C++ member exists.
  m.Class<MainMenuConfig>("Velmoor.App.MainMenu.MainMenuConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Filename", &MainMenuConfig::Filename)
      .Field("Menuname", &MainMenuConfig::Menuname)
      .Field("TrainElements", &MainMenuConfig::TrainElements)
      .Field("Backgrounds", &MainMenuConfig::Backgrounds)
      .Field("WagonSticker", &MainMenuConfig::WagonSticker)
      .Field("NotificationIconSprites", &MainMenuConfig::NotificationIconSprites)
      .Field("ContentNotificationIconSprites", &MainMenuConfig::ContentNotificationIconSprites)
      .Field("TiledMenuPrefab", &MainMenuConfig::TiledMenuPrefab);
  // The registered names keep the leading underscore of the C++ members. Renaming a member makes
  // the pointer fail to compile, but the text beside it would go on unchanged, so a lookup by the
  // old name still works until the text is edited too.
  m.Class<ContentDownloadProgressSticker>("Velmoor.App.MainMenu.ContentDownloadProgressSticker")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_downloadPanel", &ContentDownloadProgressSticker::_downloadPanel)
      .Field("_downloadingProgressBar", &ContentDownloadProgressSticker::_downloadingProgressBar)
      .Field("_progressBar", &ContentDownloadProgressSticker::_progressBar)
      .Field("_text", &ContentDownloadProgressSticker::_text)
      .Field("_progressBarMaskTransform",
             &ContentDownloadProgressSticker::_progressBarMaskTransform)
      .Field("_checkingProgressDelay", &ContentDownloadProgressSticker::_checkingProgressDelay);
  m.Class<LocalizedHintHierarchy>("Velmoor.App.MainMenu.LocalizedHintHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Title", &LocalizedHintHierarchy::Title)
      .Field("LocalizedText", &LocalizedHintHierarchy::LocalizedText)
      .Field("CloudTransform", &LocalizedHintHierarchy::CloudTransform);
  // The longest chain, and the easiest to cross by mistake: the bubble and its sprite renderer
  // appear twice, once with the "Dino" ending and once without. Swapping two of the texts would
  // still compile and would silently send each value to the other member.
  m.Class<ContentSelectionItem>("Velmoor.App.MainMenu.ContentSelectionItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("StartAnchor", &ContentSelectionItem::StartAnchor)
      .Field("EndAnchor", &ContentSelectionItem::EndAnchor)
      .Field("_flag", &ContentSelectionItem::_flag)
      .Field("_captionSlotNames", &ContentSelectionItem::_captionSlotNames)
      .Field("_skeletonRenderer", &ContentSelectionItem::_skeletonRenderer)
      .Field("_newContentAnimationDescription",
             &ContentSelectionItem::_newContentAnimationDescription)
      .Field("_additionalAnimationDescriptions",
             &ContentSelectionItem::_additionalAnimationDescriptions)
      .Field("_clickSound", &ContentSelectionItem::_clickSound)
      .Field("_stickerAnchor", &ContentSelectionItem::_stickerAnchor)
      .Field("_cloudHint", &ContentSelectionItem::_cloudHint)
      .Field("_localizedHintHierarchy", &ContentSelectionItem::_localizedHintHierarchy)
      .Field("_notificationBubbleDino", &ContentSelectionItem::_notificationBubbleDino)
      .Field("_notificationBubbleSpriteRendererDino",
             &ContentSelectionItem::_notificationBubbleSpriteRendererDino)
      .Field("_notificationBubble", &ContentSelectionItem::_notificationBubble)
      .Field("_notificationBubbleSpriteRenderer",
             &ContentSelectionItem::_notificationBubbleSpriteRenderer);
  // MonoInformerBase as the base matches the type of MenuStateContext::MainMenuInformer, so an
  // informer of this kind can be held there and closed by Dispose without the context knowing the
  // concrete class.
  m.Class<MenuSceneInformer>("Velmoor.App.MainMenu.MenuSceneInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("TrainAnchor", &MenuSceneInformer::TrainAnchor)
      .Field("DraggableCamera", &MenuSceneInformer::DraggableCamera)
      .Field("ChangeFilterAnimator", &MenuSceneInformer::ChangeFilterAnimator)
      .Field("ChangeFilterTrainTransform", &MenuSceneInformer::ChangeFilterTrainTransform)
      .Field("ChangeFilterWagonsTransform", &MenuSceneInformer::ChangeFilterWagonsTransform);
  // Besides its fields this type registers three methods, which makes them reachable by text as
  // well as by C++ calls. A search for C++ callers alone therefore does not show whether one of
  // them is unused. Each must keep a single overload, because a bare pointer to an overloaded
  // method no longer says which one is meant.
  m.Class<ContentSelectionInformer>("Velmoor.App.MainMenu.ContentSelectionInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_homeBtn", &ContentSelectionInformer::_homeBtn)
      .Field("_skillsFilterHierarchy", &ContentSelectionInformer::_skillsFilterHierarchy)
      .Field("_parentPanelViewHierarchy", &ContentSelectionInformer::_parentPanelViewHierarchy)
      .Field("_crosspromoTopBarHierarchy", &ContentSelectionInformer::_crosspromoTopBarHierarchy)
      .Field("_crossPromoAppIconPrefab", &ContentSelectionInformer::_crossPromoAppIconPrefab)
      .Field("_crossPromoAppIconsDelta", &ContentSelectionInformer::_crossPromoAppIconsDelta)
      .Field("_dailyQuestsButton", &ContentSelectionInformer::_dailyQuestsButton)
      .Field("_menuWindowType", &ContentSelectionInformer::_menuWindowType)
      .Field("_dailyQueststutorialAvailable",
             &ContentSelectionInformer::_dailyQueststutorialAvailable)
      .Method("PrintoutsButtonClicked", &ContentSelectionInformer::PrintoutsButtonClicked)
      .Method("SkillsButtonClicked", &ContentSelectionInformer::SkillsButtonClicked)
      .Method("NestoraButtonClicked", &ContentSelectionInformer::NestoraButtonClicked);
  // OnButtonPressed is registered by name like the handlers above, so renaming it means changing
  // both the text and the pointer, along with whatever refers to it by text.
  m.Class<CrossPromoAppIcon>("Velmoor.App.MainMenu.CrossPromoAppIcon")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_appIcon", &CrossPromoAppIcon::_appIcon)
      .Field("_skeletonAnimation", &CrossPromoAppIcon::_skeletonAnimation)
      .Method("OnButtonPressed", &CrossPromoAppIcon::OnButtonPressed);
  // BookmarkColor and Bookmark share the names Background and Icon but are separate structs; only
  // Bookmark has a Text. The tiled informer lists BookmarkColors, while each tile's informer lists
  // Bookmarks.
  m.Struct<BookmarkColor>("Velmoor.App.MainMenu.BookmarkColor")
      .DefaultConstructor()
      .Field("Background", &BookmarkColor::Background)
      .Field("Icon", &BookmarkColor::Icon);
  m.Struct<Bookmark>("Velmoor.App.MainMenu.Bookmark")
      .DefaultConstructor()
      .Field("Background", &Bookmark::Background)
      .Field("Icon", &Bookmark::Icon)
      .Field("Text", &Bookmark::Text);
  m.Struct<Badge>("Velmoor.App.MainMenu.Badge")
      .DefaultConstructor()
      .Field("Item", &Badge::Item)
      .Field("BackgroundColor", &Badge::BackgroundColor);
  // The C++ name is short and general, so the full dotted name is what keeps this struct apart
  // from other types in the registry.
  m.Struct<Loading>("Velmoor.App.MainMenu.Loading")
      .DefaultConstructor()
      .Field("Parent", &Loading::Parent)
      .Field("DownloadingGroup", &Loading::DownloadingGroup)
      .Field("ProgressIcon", &Loading::ProgressIcon)
      .Field("ProgressText", &Loading::ProgressText)
      .Field("NeedToLoadGroup", &Loading::NeedToLoadGroup);
  // Several members, such as Button, carry the same name as a kind of control; the class qualifier
  // in the pointer makes it the member that is registered, not a type.
  m.Class<TiledMainMenuItemInformer>("Velmoor.App.MainMenu.TiledMainMenuItemInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &TiledMainMenuItemInformer::Button)
      .Field("Background", &TiledMainMenuItemInformer::Background)
      .Field("Icon", &TiledMainMenuItemInformer::Icon)
      .Field("Bookmarks", &TiledMainMenuItemInformer::Bookmarks)
      .Field("NewBadge", &TiledMainMenuItemInformer::NewBadge)
      .Field("ComingSoonBadge", &TiledMainMenuItemInformer::ComingSoonBadge)
      .Field("LoadingObject", &TiledMainMenuItemInformer::LoadingObject);
  // Shares its base with MenuSceneInformer, so both layouts fit the same informer reference in the
  // context. The minimum and maximum times are passed through as they are, with no check that the
  // first is the smaller.
  m.Class<TiledMainMenuInformer>("Velmoor.App.MainMenu.TiledMainMenuInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("ParentPanelViewHierarchy", &TiledMainMenuInformer::ParentPanelViewHierarchy)
      .Field("ItemSmallPrefab", &TiledMainMenuInformer::ItemSmallPrefab)
      .Field("BookmarkColors", &TiledMainMenuInformer::BookmarkColors)
      .Field("ScrollRect", &TiledMainMenuInformer::ScrollRect)
      .Field("LeftArrow", &TiledMainMenuInformer::LeftArrow)
      .Field("RightArrow", &TiledMainMenuInformer::RightArrow)
      .Field("LeftArrowIcon", &TiledMainMenuInformer::LeftArrowIcon)
      .Field("RightArrowIcon", &TiledMainMenuInformer::RightArrowIcon)
      .Field("Cat", &TiledMainMenuInformer::Cat)
      .Field("CatButton", &TiledMainMenuInformer::CatButton)
      .Field("MinTimeToChangeAnimation", &TiledMainMenuInformer::MinTimeToChangeAnimation)
      .Field("MaxTimeToChangeAnimation", &TiledMainMenuInformer::MaxTimeToChangeAnimation)
      .Field("Banner", &TiledMainMenuInformer::Banner);
  // An enumerator is known to reflection by text only if it has a Value call; one added to
  // PageType later needs another call here.
  m.Enum<PageType>("Velmoor.App.MainMenu.PageType").Value(PageType::Marwen, "Marwen");
  m.Class<TiledMainMenuBannerItemTypeView>("Velmoor.App.MainMenu.TiledMainMenuBannerItemTypeView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Sprite", &TiledMainMenuBannerItemTypeView::Sprite);
  using BannerPage = TiledMainMenuBannerItemView::Page;
  // Page is nested in the item view, and its registered name shows that with one more dotted part.
  // The alias only shortens the template argument and the pointers, and does not affect the name.
  m.Struct<BannerPage>("Velmoor.App.MainMenu.TiledMainMenuBannerItemView.Page")
      .DefaultConstructor()
      .Field("Type", &BannerPage::Type)
      .Field("View", &BannerPage::View);
  m.Class<TiledMainMenuBannerItemView>("Velmoor.App.MainMenu.TiledMainMenuBannerItemView")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Image", &TiledMainMenuBannerItemView::Image)
      .Field("Pages", &TiledMainMenuBannerItemView::Pages)
      .Field("Type", &TiledMainMenuBannerItemView::Type);
  // The paginator is the only field; the three methods are registered so that they can be reached
  // by name for page creation, transition and click. Changing a signature also changes the pointer
  // type given to the builder, so whoever invokes it by name must agree with the new one.
  m.Class<TiledMainMenuBannerInformer>("Velmoor.App.MainMenu.TiledMainMenuBannerInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Paginator", &TiledMainMenuBannerInformer::Paginator)
      .Method("OnPageCreation", &TiledMainMenuBannerInformer::OnPageCreation)
      .Method("OnTransition", &TiledMainMenuBannerInformer::OnTransition)
      .Method("OnClick", &TiledMainMenuBannerInformer::OnClick);
  // Each enumerator is written twice, as a value and as text. The numbers are not stated here, so
  // reordering the enum changes them without touching this list, while the texts stay the same.
  m.Enum<MenuWindowType>("Velmoor.App.MainMenu.MenuWindowType")
      .Value(MenuWindowType::Main, "Main")
      .Value(MenuWindowType::Playground, "Playground")
      .Value(MenuWindowType::Classroom, "Classroom")
      .Value(MenuWindowType::ClassroomMap, "ClassroomMap");
  // No fields are listed, so reflection can build this component but finds no data of its own to
  // fill.
  m.Class<MainMenuStarterHost>("Velmoor.App.MainMenu.MainMenuStarterHost")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  // The two skills types live in Velmoor::App::Skills, and their registered names follow that
  // namespace and not the menu's, although the menu's function registers them. Moving the classes
  // would leave these texts as they are.
  m.Class<Skills::TrainSkillsItemHierarchy>("Velmoor.App.Skills.TrainSkillsItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Toggle", &Skills::TrainSkillsItemHierarchy::Toggle)
      .Field("Skill", &Skills::TrainSkillsItemHierarchy::Skill)
      .Field("Filter", &Skills::TrainSkillsItemHierarchy::Filter);
  m.Class<Skills::TrainSkillsHierarchy>("Velmoor.App.Skills.TrainSkillsHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TrainSound", &Skills::TrainSkillsHierarchy::TrainSound)
      .Field("AudioSource", &Skills::TrainSkillsHierarchy::AudioSource)
      .Field("CanvasGroup", &Skills::TrainSkillsHierarchy::CanvasGroup)
      .Field("FilterRect", &Skills::TrainSkillsHierarchy::FilterRect)
      .Field("LevelText", &Skills::TrainSkillsHierarchy::LevelText)
      .Field("ExpText", &Skills::TrainSkillsHierarchy::ExpText)
      .Field("ExpProgressAnimator", &Skills::TrainSkillsHierarchy::ExpProgressAnimator)
      .Field("Items", &Skills::TrainSkillsHierarchy::Items);
  // The state is registered with its base and constructor only. Its private members, such as the
  // bundle entry and the subscriptions, stay out of reflection, so an instance built by name
  // starts with their C++ defaults and whatever the constructor sets.
  m.Class<MenuState>("Velmoor.App.MainMenu.MenuState").Base<AppStateBase>().DefaultConstructor();
}

}  // namespace Velmoor::App::MainMenu
