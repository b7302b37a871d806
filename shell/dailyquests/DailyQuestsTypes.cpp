/*
 * Describes the daily quests' enums, saved record, assets, service and components to a reflection
 * module by pairing strings with C++ enumerators, member pointers and bases. Nothing runs here
 * beyond the chained builder calls, and the function keeps no state of its own. The strings are
 * independent of the C++ identifiers: renaming a member leaves its registered name alone, while
 * editing a string changes the name that lookups and stored data must use. A member without an
 * entry stays unknown to the module.
 */
#include "shell/dailyquests/DailyQuestsTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "shell/app/ui/MonoInformerBase.h"
#include "shell/dailyquests/CustomizationManager.h"
#include "shell/dailyquests/DailyQuestsButton.h"
#include "shell/dailyquests/DailyQuestsConfig.h"
#include "shell/dailyquests/DailyQuestsCustomizationWindow.h"
#include "shell/dailyquests/DailyQuestsData.h"
#include "shell/dailyquests/DailyQuestsService.h"
#include "shell/dailyquests/StuffButton.h"

namespace Velmoor::App::DailyQuests {

// Fields and methods are given as member pointers, which the compiler checks for access here. A
// private member can therefore be registered only if its class befriends this function, as
// LearningPlanLevelDescriptorBase does for its own registration function.
void RegisterDailyQuestsTypes(Base::Reflection::ModuleBuilder& m) {
  // Only names are attached here; the numbers come from the enum's declaration. Count is
  // registered like the real kinds, so code that walks the registered values meets it too.
  m.Enum<DailyQuestType>("Velmoor.App.DailyQuests.DailyQuestType")
      .Value(DailyQuestType::Any, "Any")
      .Value(DailyQuestType::Playground30Sec, "Playground30Sec")
      .Value(DailyQuestType::ClassroomActivityCompleted, "ClassroomActivityCompleted")
      .Value(DailyQuestType::MarwenActivityCompleted, "MarwenActivityCompleted")
      .Value(DailyQuestType::Count, "Count");
  // The slot ties items to buttons: StuffButton::Init keeps the items whose position equals the
  // button's own and uses the same value as the key into the customization map.
  m.Enum<StuffPosition>("Velmoor.App.DailyQuests.StuffPosition")
      .Value(StuffPosition::Top, "Top")
      .Value(StuffPosition::Middle, "Middle")
      .Value(StuffPosition::Bottom, "Bottom");
  // A plain record with no registered base, unlike the assets below. Each member pointer carries
  // its field's type, so a type change in DailyQuestsData needs no edit here, but a new member
  // needs its own Field entry to be registered.
  m.Class<DailyQuestsData>("Velmoor.App.DailyQuests.DailyQuestsData")
      .DefaultConstructor()
      .Field("ScorePoints", &DailyQuestsData::ScorePoints)
      .Field("LastQuestStartedDate", &DailyQuestsData::LastQuestStartedDate)
      .Field("LastQuestCompletedDate", &DailyQuestsData::LastQuestCompletedDate)
      .Field("LastQuestType", &DailyQuestsData::LastQuestType)
      .Field("AvailableStuffCount", &DailyQuestsData::AvailableStuffCount)
      .Field("HasGift", &DailyQuestsData::HasGift)
      .Field("QuestCompletedAnimated", &DailyQuestsData::QuestCompletedAnimated)
      .Field("ComeBackTomorrowVoiced", &DailyQuestsData::ComeBackTomorrowVoiced)
      .Field("TutorialStep", &DailyQuestsData::TutorialStep)
      .Field("Customization", &DailyQuestsData::Customization);
  // Of these fields, StuffButton reads the position, to decide which button takes the item, and
  // the sprite, to show it.
  m.Class<StuffConfig>("Velmoor.App.DailyQuests.StuffConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_cost", &StuffConfig::_cost)
      .Field("_sprite", &StuffConfig::_sprite)
      .Field("_position", &StuffConfig::_position)
      .Field("_animatorParameterKey", &StuffConfig::_animatorParameterKey)
      .Field("_animatorParameterValue", &StuffConfig::_animatorParameterValue);
  // The order of _stuff carries meaning, because StuffButton::Init unlocks by index in the whole
  // list. With a count of 2 and the list A, B, C, items A and B are unlocked; putting X in front
  // makes it X and A, and B becomes locked.
  m.Class<DailyQuestsConfig>("Velmoor.App.DailyQuests.DailyQuestsConfig")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(DailyQuestsConfig::FileName))
      .DefaultConstructor()
      .Field("_stuff", &DailyQuestsConfig::_stuff)
      .Field("_questTextKey", &DailyQuestsConfig::_questTextKey)
      .Field("_questCompletedTextKey", &DailyQuestsConfig::_questCompletedTextKey)
      .Field("_questLocalizationKey", &DailyQuestsConfig::_questLocalizationKey)
      .Field("_questCompletedLocalizationKey", &DailyQuestsConfig::_questCompletedLocalizationKey)
      .Field("_giftLocalizationKey", &DailyQuestsConfig::_giftLocalizationKey)
      .Field("_comeBackTomorrowLocalizationKey",
             &DailyQuestsConfig::_comeBackTomorrowLocalizationKey)
      .Field("_tutorialStep_1_LocalizationKey", &DailyQuestsConfig::_tutorialStep_1_LocalizationKey)
      .Field("_tutorialStep_2_1_LocalizationKey",
             &DailyQuestsConfig::_tutorialStep_2_1_LocalizationKey)
      .Field("_tutorialStep_2_2_LocalizationKey",
             &DailyQuestsConfig::_tutorialStep_2_2_LocalizationKey)
      .Field("_localizationLanguages", &DailyQuestsConfig::_localizationLanguages);
  // Registered by name and base alone, with no constructor, field or method entry. The base given
  // is ServiceBase, while the direct C++ base is the template
  // AccountServerSaveServiceBase<DailyQuestsData>.
  m.Class<DailyQuestsService>("Velmoor.App.DailyQuests.DailyQuestsService")
      .Base<Quarn::Service::ServiceBase>();
  m.Class<CustomizationManager>("Velmoor.App.DailyQuests.CustomizationManager")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &CustomizationManager::_animator);
  // The five fields are the ones set from outside; the item list, current index and unlocked count
  // are left out because Init rebuilds them. The arrow handlers take no arguments and are
  // registered by name, so a rename must keep these strings or change their users too.
  m.Class<StuffButton>("Velmoor.App.DailyQuests.StuffButton")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_stuffPosition", &StuffButton::_stuffPosition)
      .Field("_stuffImage", &StuffButton::_stuffImage)
      .Field("_newBanner", &StuffButton::_newBanner)
      .Field("_notAvailable", &StuffButton::_notAvailable)
      .Field("_noneStuff", &StuffButton::_noneStuff)
      .Method("NextStuff", &StuffButton::NextStuff)
      .Method("PreviousStuff", &StuffButton::PreviousStuff);
  m.Class<DailyQuestsButton>("Velmoor.App.DailyQuests.DailyQuestsButton")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_tutorial", &DailyQuestsButton::_tutorial)
      .Field("_gift", &DailyQuestsButton::_gift)
      .Field("_quest", &DailyQuestsButton::_quest)
      .Field("_timer", &DailyQuestsButton::_timer)
      .Method("ButtonClickedHandler", &DailyQuestsButton::ButtonClickedHandler);
  using Window = DailyQuestsCustomizationWindowInformer;
  // The alias only shortens the member pointers, and the registered name is still spelled in full.
  // The base is MonoInformerBase rather than MonoBehaviour, so a change of the C++ base has to be
  // repeated here.
  m.Class<Window>("Velmoor.App.DailyQuests.DailyQuestsCustomizationWindowInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_progressBar", &Window::_progressBar)
      .Field("_progressText", &Window::_progressText)
      .Field("_fullProgress", &Window::_fullProgress)
      .Field("_done", &Window::_done)
      .Field("_questText", &Window::_questText)
      .Field("_stuffImage", &Window::_stuffImage)
      .Field("_quest", &Window::_quest)
      .Field("_stuffButtons", &Window::_stuffButtons)
      .Field("_block", &Window::_block)
      .Field("_availableLight", &Window::_availableLight)
      .Field("_notAvailableLight", &Window::_notAvailableLight)
      .Field("_playLocalizedClipButton", &Window::_playLocalizedClipButton)
      .Field("_customizationManager", &Window::_customizationManager)
      .Method("PlayLocalizedClipClicked", &Window::PlayLocalizedClipClicked)
      .Method("OnCloseButtonClicked", &Window::OnCloseButtonClicked);
}

}  // namespace Velmoor::App::DailyQuests
