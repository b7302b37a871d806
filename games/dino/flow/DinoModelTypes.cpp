/*
 * Describes the dinosaur game's types to the reflection builder, so that enums, config assets,
 * save data, app services and the scene controller can be found by name. RegisterDinoModelTypes is
 * the way in and hands one shared builder to five private helpers in turn. A type gets a dotted
 * text name, then its base, interfaces, attributes, constructor and fields as far as it has them.
 * Nothing is computed or kept here: the effect lies wholly in what the builder has been told.
 * Names are plain text beside compiler-checked identifiers, so the two have to be kept in step by
 * hand.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "games/dino/DinoGameContent.h"
#include "games/dino/DinoGameState.h"
#include "games/dino/DinoNeighbours.h"
#include "games/dino/DinoSkillExercise.h"
#include "games/dino/detail/DinoTypeParts.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/minigames/DinoBirthMinigame.h"
#include "games/dino/minigames/DinoCareEggMinigame.h"
#include "games/dino/minigames/DinoCookingMinigame.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "games/dino/progress/PlayerInfoView.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/notifications/INotificationService.h"

namespace Velmoor::App::Dino::detail {

namespace {

// The registered names use dots and leave out the inner detail namespace, so they follow the
// namespace of the game's types and not that of this code.
constexpr const char* Ns = "Velmoor.App.Dino.";

// Name("DinoBody") gives "Velmoor.App.Dino.DinoBody". The prefix is wrapped in a std::string first
// because two plain C strings can't be joined with +.
std::string Name(const char* type) { return std::string(Ns) + type; }

// Numeric values come from the enum declarations, so the order of the Value calls here doesn't set
// them. A constant added to an enum still compiles without a line here, but the builder then has
// no name for it.
void RegisterEnums(Base::Reflection::ModuleBuilder& m) {
  // In a Value call the compiler checks the constant but not the text beside it. A slip in the
  // text builds without complaint and registers a different name, so both halves should be edited
  // together.
  m.Enum<DinoPlayerLevelAward>(Name("DinoPlayerLevelAward"))
      .Value(DinoPlayerLevelAward::None, "None")
      .Value(DinoPlayerLevelAward::Dino, "Dino")
      .Value(DinoPlayerLevelAward::Ball, "Ball")
      .Value(DinoPlayerLevelAward::CookingPlace, "CookingPlace")
      .Value(DinoPlayerLevelAward::Plant, "Plant")
      .Value(DinoPlayerLevelAward::Harp, "Harp")
      .Value(DinoPlayerLevelAward::DirtyPool, "DirtyPool")
      .Value(DinoPlayerLevelAward::WaterPool, "WaterPool");
  // ToPlayWithWaterFall has a capital F, while the controller's field is _waterfallMinigame. The
  // texts are case-sensitive as strings, so copy the constant's own spelling.
  m.Enum<GrowthTargetType>(Name("GrowthTargetType"))
      .Value(GrowthTargetType::ToEat, "ToEat")
      .Value(GrowthTargetType::ToPlayWithBall, "ToPlayWithBall")
      .Value(GrowthTargetType::ToSleep, "ToSleep")
      .Value(GrowthTargetType::ChangeBody, "ChangeBody")
      .Value(GrowthTargetType::ToPlayWithPlant, "ToPlayWithPlant")
      .Value(GrowthTargetType::ToPlayWithHarp, "ToPlayWithHarp")
      .Value(GrowthTargetType::ToPlayWithWaterFall, "ToPlayWithWaterFall")
      .Value(GrowthTargetType::ToPlayWithDirtyPool, "ToPlayWithDirtyPool")
      .Value(GrowthTargetType::ToPlayWithWaterPool, "ToPlayWithWaterPool")
      .Value(GrowthTargetType::Unknown, "Unknown");
  m.Enum<DinoActivity>(Name("DinoActivity"))
      .Value(DinoActivity::Stay, "Stay")
      .Value(DinoActivity::MoveToRandomPoint, "MoveToRandomPoint")
      .Value(DinoActivity::RunToRandomPoint, "RunToRandomPoint")
      .Value(DinoActivity::Dance, "Dance")
      .Value(DinoActivity::Sleep, "Sleep")
      .Value(DinoActivity::RoarSide, "RoarSide")
      .Value(DinoActivity::RoarFront, "RoarFront")
      .Value(DinoActivity::Bored, "Bored")
      .Value(DinoActivity::PlayWithBall, "PlayWithBall")
      .Value(DinoActivity::MoveToPoint, "MoveToPoint")
      .Value(DinoActivity::LookAtPoint, "LookAtPoint")
      .Value(DinoActivity::Item, "Item")
      .Value(DinoActivity::Eating, "Eating");
  using I = DinoCookingIngredient;
  // "Bannana" and "PineApple" match the C++ constants letter for letter. Correcting only the text
  // would part it from the identifier, and whatever looks the value up by its present name would
  // miss it.
  m.Enum<I>(Name("DinoCookingIngredient"))
      .Value(I::Apple, "Apple")
      .Value(I::Bannana, "Bannana")
      .Value(I::BellPepper, "BellPepper")
      .Value(I::Bone, "Bone")
      .Value(I::Bread, "Bread")
      .Value(I::Cabbage, "Cabbage")
      .Value(I::Carrot, "Carrot")
      .Value(I::Cherry, "Cherry")
      .Value(I::Cucumber, "Cucumber")
      .Value(I::Donut, "Donut")
      .Value(I::Fish, "Fish")
      .Value(I::Grape, "Grape")
      .Value(I::Meat, "Meat")
      .Value(I::Onion, "Onion")
      .Value(I::Orange, "Orange")
      .Value(I::PineApple, "PineApple")
      .Value(I::Pizza, "Pizza")
      .Value(I::Tomato, "Tomato");
}

// Small records are registered before the config classes that come after them, and the enums have
// already been done by the caller. Structs here name no base, while the classes in this function
// derive from Platform::ScriptableObject, the kind of object that holds data as an asset.
void RegisterConfig(Base::Reflection::ModuleBuilder& m) {
  Quarn::Engine::RegisterAssetReference<Platform::AudioClip>(m);
  Quarn::Engine::RegisterAssetReference<Platform::GameObject>(m);
  // DefaultConstructor needs a type that can be made without arguments, so a constructor with
  // required parameters must not become the only one. The spelling "Expirience" is the member's
  // own and comes back in the save data and in DinoConfig.
  m.Struct<DinoPlayerLevel>(Name("DinoPlayerLevel"))
      .DefaultConstructor()
      .Field("Expirience", &DinoPlayerLevel::Expirience)
      .Field("Award", &DinoPlayerLevel::Award);
  m.Struct<DinoBody>(Name("DinoBody"))
      .DefaultConstructor()
      .Field("BoredSound", &DinoBody::BoredSound)
      .Field("BodyStepSound", &DinoBody::BodyStepSound)
      .Field("DanceSound", &DinoBody::DanceSound)
      .Field("RoarSound", &DinoBody::RoarSound)
      .Field("SleepStartSound", &DinoBody::SleepStartSound)
      .Field("SleepSound", &DinoBody::SleepSound)
      .Field("SleepEndSound", &DinoBody::SleepEndSound)
      .Field("BodyPrefab", &DinoBody::BodyPrefab);
  m.Struct<DinoGrowthPlanItem>(Name("DinoGrowthPlanItem"))
      .DefaultConstructor()
      .Field("StartAfterSec", &DinoGrowthPlanItem::StartAfterSec)
      .Field("GrowthTarget", &DinoGrowthPlanItem::GrowthTarget)
      .Field("Bonuses", &DinoGrowthPlanItem::Bonuses);
  m.Struct<DinoActivityWeight>(Name("DinoActivityWeight"))
      .DefaultConstructor()
      .Field("Activity", &DinoActivityWeight::Activity)
      .Field("Weight", &DinoActivityWeight::Weight);
  // DinoBirthMinigameEgg::Show asks a DinoLifeLineConfig for DinoInEggBodyPrefab and
  // DinoEggMaterial. The fields of those names are registered here, on DinoBodyConfig, whereas the
  // life line config registers a _body field.
  m.Class<DinoBodyConfig>(Name("DinoBodyConfig"))
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("DinoInEggBodyPrefab", &DinoBodyConfig::DinoInEggBodyPrefab)
      .Field("Bodies", &DinoBodyConfig::Bodies)
      .Field("DinoEggMaterial", &DinoBodyConfig::DinoEggMaterial);
  using Life = DinoLifeLineConfig;
  // Taking &Life::_velocity requires the member to be accessible from this function. Despite the
  // leading underscore, these members can't be made private without granting access here, or the
  // build breaks.
  m.Class<Life>(Name("DinoLifeLineConfig"))
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_velocity", &Life::_velocity)
      .Field("_angularVelocityDeg", &Life::_angularVelocityDeg)
      .Field("_baseMass", &Life::_baseMass)
      .Field("_body", &Life::_body)
      .Field("_activityWeights", &Life::_activityWeights)
      .Field("_growthPlan", &Life::_growthPlan)
      .Field("_growthPlanCycleLastItemCount", &Life::_growthPlanCycleLastItemCount);
  m.Class<DinoDifficultySet>(Name("DinoDifficultySet"))
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_waterQuestionSum", &DinoDifficultySet::_waterQuestionSum);
  using Item = DinoLocalizationConfigItem;
  // A language's entry is one record with a Language field beside its content fields. Content
  // added for the languages needs a new member and a Field line here, because a member left out
  // stays unknown to the builder and nothing reports it.
  m.Struct<Item>(Name("DinoLocalizationConfigItem"))
      .DefaultConstructor()
      .Field("Language", &Item::Language)
      .Field("TutorialAddCorrectIngredient", &Item::TutorialAddCorrectIngredient)
      .Field("TutorialYourPetHungry", &Item::TutorialYourPetHungry)
      .Field("TutorialYourPetBored", &Item::TutorialYourPetBored)
      .Field("Numbers", &Item::Numbers)
      .Field("Plus", &Item::Plus)
      .Field("Equals", &Item::Equals)
      .Field("WaterfallIntro", &Item::WaterfallIntro);
  m.Class<DinoLocalizationConfig>(Name("DinoLocalizationConfig"))
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_items", &DinoLocalizationConfig::_items);
  m.Struct<Ingredient2Sprites>(Name("Ingredient2Sprites"))
      .DefaultConstructor()
      .Field("Ingredient", &Ingredient2Sprites::Ingredient)
      .Field("Sprite", &Ingredient2Sprites::Sprite);
  // The root of the settings: the controller registers a _dinoConfig field, and this class
  // registers fields for the dinosaurs, player levels, difficulty sets and localization. Both
  // _dinos and _oldDinoList are registered, so each remains a separate name in the data.
  m.Class<DinoConfig>(Name("DinoConfig"))
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_ingredientBase", &DinoConfig::_ingredientBase)
      .Field("_dinos", &DinoConfig::_dinos)
      .Field("_oldDinoList", &DinoConfig::_oldDinoList)
      .Field("_playerLevels", &DinoConfig::_playerLevels)
      .Field("_dinoBirthExpirience", &DinoConfig::_dinoBirthExpirience)
      .Field("_offlineTimeSlowRatio", &DinoConfig::_offlineTimeSlowRatio)
      .Field("_localizationConfig", &DinoConfig::_localizationConfig)
      .Field("_difficultySets", &DinoConfig::_difficultySets)
      .Field("_eggCareCount", &DinoConfig::_eggCareCount)
      .Field("_eggCareInterval", &DinoConfig::_eggCareInterval)
      .Field("_examplesPerCookingMiniGame", &DinoConfig::_examplesPerCookingMiniGame);
}

// These types describe a player's progress and not authored settings. Their field names deserve
// more care than others: if stored progress is read back by name, a renamed field no longer
// matches what was written earlier.
void RegisterSave(Base::Reflection::ModuleBuilder& m) {
  // The life line config is recorded through a field for its name and the growth target through an
  // index. If that name or the order behind that index changes, a stored state may refer to
  // something else.
  m.Struct<DinoStateData>(Name("DinoStateData"))
      .DefaultConstructor()
      .Field("DinoLifeLineConfigName", &DinoStateData::DinoLifeLineConfigName)
      .Field("DinoGrowthTargetIndex", &DinoStateData::DinoGrowthTargetIndex)
      .Field("TimeTillLastGrowthTargetCompleted", &DinoStateData::TimeTillLastGrowthTargetCompleted)
      .Field("StateSaveTime", &DinoStateData::StateSaveTime);
  // The one class here built on Rarerar::Data::DataBase, which sets it apart from the
  // ScriptableObject configs. DinoStateData, registered just before, is a plain struct without
  // that base.
  m.Class<DinoData>(Name("DinoData"))
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("PlayerLevel", &DinoData::PlayerLevel)
      .Field("PlayerExpirience", &DinoData::PlayerExpirience)
      .Field("EggCares", &DinoData::EggCares)
      .Field("EggCaresTarget", &DinoData::EggCaresTarget)
      .Field("NextCareOrBirthTime", &DinoData::NextCareOrBirthTime)
      .Field("ActivatedActiveElements", &DinoData::ActivatedActiveElements)
      .Field("DinoGrowthTargetIndexes", &DinoData::DinoGrowthTargetIndexes)
      .Field("CookingCompleted", &DinoData::CookingCompleted)
      .Field("DinoStates", &DinoData::DinoStates)
      .Field("DinoCookingTimes", &DinoData::DinoCookingTimes);
}

void RegisterGame(Base::Reflection::ModuleBuilder& m) {
  // The attribute is attached without arguments, so it serves as a marker on the type. _gameScene
  // is the only field made known for this class.
  m.Class<DinoGameContent>(Name("DinoGameContent"))
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_gameScene", &DinoGameContent::_gameScene);
  // Both interfaces are listed besides the base, since the builder learns of them only through
  // these calls. No fields are registered, so reflection can construct the state but has no named
  // members to fill in.
  m.Class<DinoGameState>(Name("DinoGameState"))
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Interface<INotificationProvider>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // An interface can't be constructed, hence no DefaultConstructor. The service below is
  // registered under its own name, but its StartAttribute carries the type of this interface, so
  // the two registrations belong together.
  m.Interface<IDinoNeighbours>(Name("IDinoNeighbours")).Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<DinoNeighbours>(Name("DinoNeighbours"))
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IDinoNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IDinoNeighbours>())
      .DefaultConstructor();
  m.Class<DinoSkillExercise>(Name("DinoSkillExercise"))
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
}

void RegisterWorld(Base::Reflection::ModuleBuilder& m) {
  using C = DinoGameController;
  // The strings repeat the member names exactly, including careEggCareMinigame, which has no
  // leading underscore unlike the other fields. Adding one to the text alone would make it differ
  // from the member.
  m.Class<C>(Name("DinoGameController"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_eatingCamera", &C::_eatingCamera)
      .Field("_eatingPlace", &C::_eatingPlace)
      .Field("_dinoCamera", &C::_dinoCamera)
      .Field("_draggableCamera", &C::_draggableCamera)
      .Field("_homeButton", &C::_homeButton)
      .Field("_startDinoBirthMinigameButton", &C::_startDinoBirthMinigameButton)
      .Field("_locationRoot", &C::_locationRoot)
      .Field("_dinoEgg", &C::_dinoEgg)
      .Field("_dinoEggHelpHand", &C::_dinoEggHelpHand)
      .Field("_dinoLocationHelpHand", &C::_dinoLocationHelpHand)
      .Field("_dinoEggAnimator", &C::_dinoEggAnimator)
      .Field("_dinoConfig", &C::_dinoConfig)
      .Field("_areaMesh", &C::_areaMesh)
      .Field("_spawnPoints", &C::_spawnPoints)
      .Field("_bornPlace", &C::_bornPlace)
      .Field("_dinoRoot", &C::_dinoRoot)
      .Field("_dinoPrefab", &C::_dinoPrefab)
      .Field("_dinoGainExperiencePrefab", &C::_dinoGainExperiencePrefab)
      .Field("_dinoBoxPrefab", &C::_dinoBoxPrefab)
      .Field("_themeAudioSource", &C::_themeAudioSource)
      .Field("_cookingMinigame", &C::_cookingMinigame)
      .Field("_birthMinigame", &C::_birthMinigame)
      .Field("careEggCareMinigame", &C::careEggCareMinigame)
      .Field("_waterfallMinigame", &C::_waterfallMinigame)
      .Field("_playerInfoView", &C::_playerInfoView)
      .Field("_navMeshSurfaces", &C::_navMeshSurfaces);
}

}  // namespace

// The only function here with external linkage; the helpers sit in an unnamed namespace and can't
// be called from elsewhere. A new helper has to be added to this list, or its types stay
// unregistered without any build error. Enums go first, ahead of the records and classes described
// after them.
void RegisterDinoModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterEnums(module);
  RegisterConfig(module);
  RegisterSave(module);
  RegisterGame(module);
  RegisterWorld(module);
}

}  // namespace Velmoor::App::Dino::detail
