/*
 * Describes the cafe's content, scene components, save data, states and services to the reflection
 * module. RegisterCafeModelTypes runs one helper per group, and each helper adds its types to the
 * same builder. The registered names are strings written apart from the C++ identifiers, so
 * renaming a member in C++ does not change the name it is known by. Bases registered here come
 * before the types derived from them, and nested structs before the classes that hold them.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeCutleryItem.h"
#include "games/cafe/CafeGameContent.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/CafeNeighbours.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/CafeStateData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/ItemOnConveyor.h"
#include "games/cafe/Meal.h"
#include "games/cafe/MealFilling.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/detail/CafeTypeParts.h"
#include "games/cafe/flow/CafeInformer.h"
#include "games/cafe/flow/CafeState.h"
#include "games/cafe/flow/CafeViewController.h"
#include "games/cafe/flow/CafeViewInformer.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/flow/FeedingCafeState.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/ui/MonoInformerBase.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"

namespace Velmoor::Cafe::detail {

namespace {

// Goes from the parts to the whole: enums, ingredients, plates, meals and guests come first, and
// the CafeConfig that ties them together comes last.
void RegisterCatalogue(Base::Reflection::ModuleBuilder& m) {
  // An asset reference is a template, so each asset type needs its own registration. Those for the
  // cafe's own types follow the class they refer to.
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  Quarn::Engine::RegisterAssetReference<Platform::Sprite>(m);
  Quarn::Engine::RegisterAssetReference<Platform::TextAsset>(m);
  // The plus sign is how .NET reflection writes a nested type: the registered name places the enum
  // inside CookingIngredient although the C++ code here reaches it directly.
  // PlateOnConveyor::GetMainUsage can return the last four values but not None, since it falls
  // back to GoodTeeth.
  m.Enum<IngredientUsage>("Velmoor.Cafe.CookingIngredient+IngredientUsage")
      .Value(IngredientUsage::None, "None")
      .Value(IngredientUsage::GoodTeeth, "GoodTeeth")
      .Value(IngredientUsage::Strength, "Strength")
      .Value(IngredientUsage::BadTeeth, "BadTeeth")
      .Value(IngredientUsage::Fatty, "Fatty");
  // GetMainUsage treats Terrible and Bad as bad and the rest as good, so a value added here falls
  // on the good side until that test is extended.
  m.Enum<MealQuality>("Velmoor.Cafe.MealQuality")
      .Value(MealQuality::Terrible, "Terrible")
      .Value(MealQuality::Bad, "Bad")
      .Value(MealQuality::Medium, "Medium")
      .Value(MealQuality::Good, "Good")
      .Value(MealQuality::Excellent, "Excellent");
  // A style added to the C++ enum has no registered name until it gets a line here.
  m.Enum<Meal::EatStyle>("Velmoor.Cafe.Meal+EatStyle")
      .Value(Meal::EatStyle::Bite, "Bite")
      .Value(Meal::EatStyle::Soup, "Soup")
      .Value(Meal::EatStyle::Pastalike, "Pastalike");
  // Name is the key GetMainUsage passes to CafeGameData::GetIngredientData, so an ingredient whose
  // Name has no row there never decides the usage shown to the guest.
  m.Class<CookingIngredient>("Velmoor.Cafe.CookingIngredient")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Name", &CookingIngredient::Name)
      .Field("IsDisabled", &CookingIngredient::IsDisabled)
      .Field("ItemOnConveyor", &CookingIngredient::ItemOnConveyor)
      .Field("BubbleSprite", &CookingIngredient::BubbleSprite)
      .Field("TipSounds", &CookingIngredient::TipSounds);
  Quarn::Engine::RegisterAssetReference<CookingIngredient>(m);
  m.Class<PlateInCafe>("Velmoor.Cafe.PlateInCafe")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Plate", &PlateInCafe::Plate);
  m.Struct<Meal::QualitySpriteSet>("Velmoor.Cafe.Meal+QualitySpriteSet")
      .DefaultConstructor()
      .Field("SpoonFillTextureReference", &Meal::QualitySpriteSet::SpoonFillTextureReference)
      .Field("FillingReference", &Meal::QualitySpriteSet::FillingReference);
  // Name is a field of its own, separate from the asset name. CookedMeals records Name, while the
  // unlock check and the ingredient settings go by AssetName(), so changing one of the two does
  // not carry over to the other. IsAvailableOnStart makes GetMeals report the meal as unlocked
  // whatever the save says.
  m.Class<Meal>("Velmoor.Cafe.Meal")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Name", &Meal::Name)
      .Field("Icon", &Meal::Icon)
      .Field("AnimatorIds", &Meal::AnimatorIds)
      .Field("AllowedCutlery", &Meal::AllowedCutlery)
      .Field("Style", &Meal::Style)
      .Field("IsAvailableOnStart", &Meal::IsAvailableOnStart)
      .Field("Plates", &Meal::Plates)
      .Field("QualitySpriteSets", &Meal::QualitySpriteSets)
      .Field("RequireMessage", &Meal::RequireMessage)
      .Field("MenuClickedMessage", &Meal::MenuClickedMessage)
      .Field("OnSpoonWrongMessage", &Meal::OnSpoonWrongMessage)
      .Field("OnForkWrongMessage", &Meal::OnForkWrongMessage)
      .Field("OnPawWrongMessage", &Meal::OnPawWrongMessage);
  Quarn::Engine::RegisterAssetReference<Meal>(m);
  using Guest = CafeCharacterDescriptor;
  // The alias shortens only the member pointers; the registered name still spells out the owning
  // class in full.
  m.Struct<Guest::CharacterFeedingResultDescriptor>(
       "Velmoor.Cafe.CafeCharacterDescriptor+CharacterFeedingResultDescriptor")
      .DefaultConstructor()
      .Field("TriggerName", &Guest::CharacterFeedingResultDescriptor::TriggerName)
      .Field("Sound", &Guest::CharacterFeedingResultDescriptor::Sound);
  m.Class<Guest>("Velmoor.Cafe.CafeCharacterDescriptor")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Animator", &Guest::Animator)
      .Field("PositiveFeedReactions", &Guest::PositiveFeedReactions)
      .Field("NegativeFeedReactions", &Guest::NegativeFeedReactions)
      .Field("HelloSound", &Guest::HelloSound)
      .Field("CoolSound", &Guest::CoolSound)
      .Field("GoodAppetiteSound", &Guest::GoodAppetiteSound)
      .Field("ThankYouSound", &Guest::ThankYouSound)
      .Field("EatSound", &Guest::EatSound)
      .Field("RightSound", &Guest::RightSound)
      .Field("WrongSound", &Guest::WrongSound)
      .Field("ApplauseSound", &Guest::ApplauseSound);
  Quarn::Engine::RegisterAssetReference<Guest>(m);

  using Collected = IngredientFolderCollector::Collected;
  // This base is registered without a name string of its own, and its field pointers come from
  // functions of the class instead of being taken here. It has no default constructor entry; the
  // collector derived from it below does, and that is the type to create by name.
  m.Class<Collected>()
      .Base<Quarn::Engine::ScriptableObjectLocationAware>()
      .Field("_subFolder", Collected::SubFolderField())
      .Field("_searchOption", Collected::SearchOptionField())
      .Field("_assets", Collected::AssetsField());
  m.Class<IngredientFolderCollector>("Velmoor.Cafe.IngredientFolderCollector")
      .Base<Collected>()
      .DefaultConstructor();
  // Name is what the save's TimeOfDay is matched against, and the controller also compares it with
  // "Breakfast" to decide on a new meal. The order of these sets in CafeConfig::Meals is the order
  // of the day, because the controller moves on by index.
  m.Struct<CafeConfig::TimeOfDayMeals>("Velmoor.Cafe.CafeConfig+TimeOfDayMeals")
      .DefaultConstructor()
      .Field("Name", &CafeConfig::TimeOfDayMeals::Name)
      .Field("Meals", &CafeConfig::TimeOfDayMeals::Meals);
  // CookingCafeState and FeedingCafeState hold templates that the controller clones for each turn.
  // Assigning an asset of another kind passes here but fails the cast in CloneState, which logs an
  // error, and the turn does not start. CafeView has to carry a CafeViewInformer for StartGame to
  // accept it.
  m.Class<CafeConfig>("Velmoor.Cafe.CafeConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("CafeGame", &CafeConfig::CafeGame)
      .Field("CafeView", &CafeConfig::CafeView)
      .Field("CookingCafeState", &CafeConfig::CookingCafeState)
      .Field("FeedingCafeState", &CafeConfig::FeedingCafeState)
      .Field("Ingredients", &CafeConfig::Ingredients)
      .Field("IngredientsTable", &CafeConfig::IngredientsTable)
      .Field("TimeOfDayDemoMeals", &CafeConfig::TimeOfDayDemoMeals)
      .Field("Meals", &CafeConfig::Meals)
      .Field("CharacterDescriptors", &CafeConfig::CharacterDescriptors)
      .Field("MusicTheme", &CafeConfig::MusicTheme);
  Quarn::Engine::RegisterAssetReference<CafeConfig>(m);
}

void RegisterSceneItems(Base::Reflection::ModuleBuilder& m) {
  // The shadow is registered once on this abstract base, so the food and plate entries below list
  // just what they add.
  m.Class<ItemOnConveyor>("Velmoor.Cafe.ItemOnConveyor")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("_shadow", &ItemOnConveyor::_shadow);
  m.Class<FoodItemOnConveyor>("Velmoor.Cafe.FoodItemOnConveyor")
      .Base<ItemOnConveyor>()
      .DefaultConstructor()
      .Field("_baseMark", &FoodItemOnConveyor::_baseMark);
  // These four are the plate's set-up. The meal, its quality, the ingredients and the meal
  // position are filled in by calls during play and have no entry.
  m.Class<PlateOnConveyor>("Velmoor.Cafe.PlateOnConveyor")
      .Base<ItemOnConveyor>()
      .DefaultConstructor()
      .Field("_filler", &PlateOnConveyor::_filler)
      .Field("_baseMask", &PlateOnConveyor::_baseMask)
      .Field("_upperMask", &PlateOnConveyor::_upperMask)
      .Field("_eatenY", &PlateOnConveyor::_eatenY);
  // MealFilling has pure virtual methods and cannot be constructed, so it is marked abstract; the
  // bite and soup fillings below carry the constructors.
  m.Class<MealFilling>("Velmoor.Cafe.MealFilling").Base<Platform::MonoBehaviour>().Abstract();
  // The bite and the soup filling each have a FillSet with different contents; the owner's name
  // before the plus sign keeps the two apart.
  m.Struct<BiteMealFilling::FillSet>("Velmoor.Cafe.BiteMealFilling+FillSet")
      .DefaultConstructor()
      .Field("ObjectsOn", &BiteMealFilling::FillSet::ObjectsOn)
      .Field("ObjectsOff", &BiteMealFilling::FillSet::ObjectsOff);
  // The order of _fillSets is the order of the levels, from eaten up to full. With five sets, fill
  // 0.5 gives int(0.5 × 4 + 0.01) = 2, the third set; the added 0.01 keeps a product that lands
  // just under a whole number from dropping a level.
  m.Class<BiteMealFilling>("Velmoor.Cafe.BiteMealFilling")
      .Base<MealFilling>()
      .DefaultConstructor()
      .Field("_shadow", &BiteMealFilling::_shadow)
      .Field("_fillSets", &BiteMealFilling::_fillSets)
      .Field("_collider", &BiteMealFilling::_collider);
  m.Struct<SoupMealFilling::FillSet>("Velmoor.Cafe.SoupMealFilling+FillSet")
      .DefaultConstructor()
      .Field("Renderers", &SoupMealFilling::FillSet::Renderers);
  // No collider is registered, unlike for the bite filling: both collision tests of a soup filling
  // return false without looking at one.
  m.Class<SoupMealFilling>("Velmoor.Cafe.SoupMealFilling")
      .Base<MealFilling>()
      .DefaultConstructor()
      .Field("_fillSets", &SoupMealFilling::_fillSets);
  m.Class<CafeCutleryItem>("Velmoor.Cafe.CafeCutleryItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_filledSprite", &CafeCutleryItem::_filledSprite)
      .Field("_shadow", &CafeCutleryItem::_shadow)
      .Field("ScoopCorrect", &CafeCutleryItem::ScoopCorrect)
      .Field("ScoopWrongInSoup", &CafeCutleryItem::ScoopWrongInSoup)
      .Field("ScoopWrongInNonSoup", &CafeCutleryItem::ScoopWrongInNonSoup)
      .Field("_soupObjects", &CafeCutleryItem::_soupObjects)
      .Field("_pickUpRotationZ", &CafeCutleryItem::_pickUpRotationZ)
      .Field("_pickUpRotationDuration", &CafeCutleryItem::_pickUpRotationDuration);
  m.Class<CutleryButton>("Velmoor.Cafe.CutleryButton")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_activeSprite", &CutleryButton::_activeSprite)
      .Field("_baseSprite", &CutleryButton::_baseSprite);
  m.Class<Napkin>("Velmoor.Cafe.Napkin")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_dirtySprite", &Napkin::_dirtySprite)
      .Field("_cleanSprite", &Napkin::_cleanSprite);
  m.Class<MenuStand>("Velmoor.Cafe.MenuStand")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_mealPosition", &MenuStand::_mealPosition)
      .Field("_mealIcon", &MenuStand::_mealIcon)
      .Field("_lock", &MenuStand::_lock);
  m.Class<CafeSpice>("Velmoor.Cafe.CafeSpice")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_dragPoint", &CafeSpice::_dragPoint)
      .Field("_collider", &CafeSpice::_collider);
  using Triggers = CafeCharacterAnimationTriggersHandler;
  // Has methods and no fields. GoodAppetit and GoodAppetite are separate entries, so a lookup by
  // either spelling succeeds; dropping one would break whatever still uses it.
  m.Class<Triggers>("Velmoor.Cafe.CafeCharacterAnimationTriggersHandler")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Method("Hello", &Triggers::Hello)
      .Method("Cool", &Triggers::Cool)
      .Method("GoodAppetit", &Triggers::GoodAppetit)
      .Method("GoodAppetite", &Triggers::GoodAppetite)
      .Method("ThankYou", &Triggers::ThankYou);
}

void RegisterSave(Base::Reflection::ModuleBuilder& m) {
  // TimeOfDay may be absent: the controller tests it before reading and stores a name on the first
  // cooking turn that finds a set. UnlockedMeals is compared with asset names, whereas CookedMeals
  // receives each meal's Name once. IsTutorialCompleted is set by the controller when a meal has
  // been eaten, and the controller does not clear it again.
  m.Class<CafeStateData>("Velmoor.Cafe.CafeStateData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("Level", &CafeStateData::Level)
      .Field("Experience", &CafeStateData::Experience)
      .Field("TimeOfDay", &CafeStateData::TimeOfDay)
      .Field("LastMeal", &CafeStateData::LastMeal)
      .Field("UsedIngredients", &CafeStateData::UsedIngredients)
      .Field("UnlockedIngredients", &CafeStateData::UnlockedIngredients)
      .Field("UnlockedMeals", &CafeStateData::UnlockedMeals)
      .Field("CookedMeals", &CafeStateData::CookedMeals)
      .Field("IsTutorialCompleted", &CafeStateData::IsTutorialCompleted);
}

void RegisterFlow(Base::Reflection::ModuleBuilder& m) {
  // Pausing and stopping sounds are static and need no state object, while the two play methods
  // are called on a particular state.
  m.Class<CafeState>("Velmoor.Cafe.CafeState")
      .Base<Platform::ScriptableObject>()
      .Abstract()
      .Method("PlaySound", &CafeState::PlaySound)
      .Method("PlaySoundInStateOnly", &CafeState::PlaySoundInStateOnly)
      .StaticMethod("PauseAllSounds", &CafeState::PauseAllSounds)
      .StaticMethod("StopAllStateSounds", &CafeState::StopAllStateSounds);
  // GiveNewIngredient, GiveNewMeal and TimeOfDay are missing on purpose of the clone: StartCooking
  // sets them on each fresh copy, so they are no part of the template's registered fields.
  m.Class<CookingCafeState>("Velmoor.Cafe.CookingCafeState")
      .Base<CafeState>()
      .DefaultConstructor()
      .Field("CookingDuration", &CookingCafeState::CookingDuration)
      .Field("_cookingView", &CookingCafeState::_cookingView);
  // The guest is likewise not registered; StartFeeding assigns CharacterDescriptor to the copy
  // before scheduling it.
  m.Class<FeedingCafeState>("Velmoor.Cafe.FeedingCafeState")
      .Base<CafeState>()
      .DefaultConstructor()
      .Field("_feedingView", &FeedingCafeState::_feedingView);
  // In C++ the class derives from a controller informer template; the base registered here is
  // App::MonoInformerBase, so the template step between them does not appear.
  m.Class<CafeInformer>("Velmoor.Cafe.CafeInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor();
  using View = CafeViewInformer;
  // StartGame looks for this component on the new screen, and a screen without it is destroyed
  // after an error is logged. The handlers are registered by name next to the fields, so a renamed
  // C++ method keeps working for callers by name as long as its string stays the same.
  m.Class<View>("Velmoor.Cafe.CafeViewInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("_mentor", &View::_mentor)
      .Field("_exitButton", &View::_exitButton)
      .Field("_backButton", &View::_backButton)
      .Field("_mentorShowSpeed", &View::_mentorShowSpeed)
      .Field("_mentorPanel", &View::_mentorPanel)
      .Field("_tipBubble", &View::_tipBubble)
      .Field("_tipContainer", &View::_tipContainer)
      .Method("OnBackButtonPressed", &View::OnBackButtonPressed)
      .Method("OnCloseButtonClicked", &View::OnCloseButtonClicked)
      .Method("OnMentorShow", &View::OnMentorShow)
      .Method("OnMentorHide", &View::OnMentorHide)
      .Method("OnMentorStartTalk", &View::OnMentorStartTalk)
      .Method("OnMentorEndTalk", &View::OnMentorEndTalk);
}

void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  m.Class<CafeGameContent>("Velmoor.Cafe.CafeGameContent")
      .Base<App::BundledGameContent>()
      .Attr<App::GameContentAttribute>()
      .DefaultConstructor()
      .Field("Config", &CafeGameContent::Config);
  m.Class<CafeGameState>("Velmoor.Cafe.CafeGameState")
      .Base<App::AppStateBase>()
      .Interface<App::IContentState>()
      .Attr<App::GameStateAttribute>()
      .DefaultConstructor();
  // The interface is registered before the service that implements it. The controller looks the
  // service up at each use and copes with its absence: StartGame then clones the screen template
  // itself, and StartCooking schedules the turn without a fade.
  m.Interface<ICafeNeighbours>("Velmoor.Cafe.ICafeNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<CafeNeighbours>("Velmoor.Cafe.CafeNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<ICafeNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<ICafeNeighbours>())
      .DefaultConstructor();
}

}  // namespace

// The helpers sit in an unnamed namespace, so this is the way in from other files. A new helper
// has no effect until it is called here, and a type that derives from one of another group belongs
// after that group's call.
void RegisterCafeModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterCatalogue(module);
  RegisterSceneItems(module);
  RegisterSave(module);
  RegisterFlow(module);
  RegisterGame(module);
}

}  // namespace Velmoor::Cafe::detail
