/*
 * Describes the learning types to the reflection module: records with their fields, enums with
 * their value names, services and a window component. RegisterWordvaleLearningTypes is the entry
 * point and hands the same builder to three local functions, split by kind of type. The strings
 * are written separately from the C++ names, so renaming a class or field in code leaves its
 * registered name as it was until the string is edited too.
 */
#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/learning/BalancedRandomProvider.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/MiniGameController.h"
#include "english/learning/MiniGameResult.h"
#include "english/learning/MiniGameWindowHierarchy.h"
#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "platform/ui/controls/Button.h"

namespace Velmoor::App::Wordvale::detail {

namespace {

void RegisterRecords(Base::Reflection::ModuleBuilder& m) {
  m.Struct<PlayerModelData>("Velmoor.App.Wordvale.PlayerModelData")
      .DefaultConstructor()
      .Field("Level", &PlayerModelData::Level)
      .Field("Experience", &PlayerModelData::Experience);
  m.Struct<RecognitionCounter>("Velmoor.App.Wordvale.RecognitionCounter")
      .DefaultConstructor()
      .Field("Counter", &RecognitionCounter::Counter)
      .Field("LastUpdateTime", &RecognitionCounter::LastUpdateTime);
  m.Struct<MiniGameHistoryData>("Velmoor.App.Wordvale.MiniGameHistoryData")
      .DefaultConstructor()
      .Field("Name", &MiniGameHistoryData::Name)
      .Field("PlayCounter", &MiniGameHistoryData::PlayCounter);
  m.Struct<MiniGamesPlayHistoryData>("Velmoor.App.Wordvale.MiniGamesPlayHistoryData")
      .DefaultConstructor()
      .Field("PriorityPlayGames", &MiniGamesPlayHistoryData::PriorityPlayGames)
      .Field("History", &MiniGamesPlayHistoryData::History);
  using Bag = BalancedRandomProvider::BalancedRandomData;
  // The alias only shortens the member pointers; the registered name spells out the enclosing
  // class, joined with a dot.
  m.Class<Bag>("Velmoor.App.Wordvale.BalancedRandomProvider.BalancedRandomData")
      .DefaultConstructor()
      .Field("PreviousValue", &Bag::PreviousValue)
      .Field("MaxValue", &Bag::MaxValue)
      .Field("Values", &Bag::Values);

  // These names are typed by hand, so a new status needs its own line here, unlike the parameter
  // names below.
  auto status = m.Enum<MiniGameResultStatus>("Velmoor.App.Wordvale.MiniGameResultStatus");
  status.Value(MiniGameResultStatus::Excellent, "Excellent");
  status.Value(MiniGameResultStatus::Good, "Good");
  status.Value(MiniGameResultStatus::NotBad, "NotBad");
  m.Struct<MiniGameResult>("Velmoor.App.Wordvale.MiniGameResult")
      .DefaultConstructor()
      .Field("MinMistakesAmount", &MiniGameResult::MinMistakesAmount)
      .Field("Status", &MiniGameResult::Status)
      .Field("Experience", &MiniGameResult::Experience);

  auto parameter =
      m.Enum<WordStatisticParameterName>("Velmoor.App.Wordvale.WordStatisticParameterName");
  // Walks 0 to 9, which works because the values have no gaps and HintToday is the last. A value
  // added after HintToday is left out until this bound moves; a gap would be registered under its
  // digits, as ToString falls back to them.
  for (std::int32_t i = 0; i <= static_cast<std::int32_t>(WordStatisticParameterName::HintToday);
       ++i) {
    const auto value = static_cast<WordStatisticParameterName>(i);
    parameter.Value(value, ToString(value));
  }
}

void RegisterServices(Base::Reflection::ModuleBuilder& m) {
  using Quarn::Service::ServiceBase;
  // This class and the next are registered without a default constructor, unlike the three
  // services after them.
  m.Class<GameCountersProvider>("Velmoor.App.Wordvale.GameCountersProvider").Base<ServiceBase>();
  m.Class<BalancedRandomProvider>("Velmoor.App.Wordvale.BalancedRandomProvider")
      .Base<ServiceBase>();
  // A default constructor can be registered although the constructor takes a storage, because that
  // argument defaults to null.
  m.Class<WordStatisticProvider>("Velmoor.App.Wordvale.WordStatisticProvider")
      .Base<ServiceBase>()
      .DefaultConstructor();
  m.Class<PlayerModel>("Velmoor.App.Wordvale.PlayerModel").Base<ServiceBase>().DefaultConstructor();
  m.Class<MiniGamesPlayHistoryModel>("Velmoor.App.Wordvale.MiniGamesPlayHistoryModel")
      .Base<ServiceBase>()
      .DefaultConstructor();
  // Registered as abstract and without a constructor: it is the base that concrete games such as
  // BathroomController derive from.
  m.Class<MiniGameController>("Velmoor.App.Wordvale.MiniGameController")
      .Base<ServiceBase>()
      .Abstract();
}

void RegisterComponents(Base::Reflection::ModuleBuilder& m) {
  m.Class<MiniGameWindowHierarchy>("Velmoor.App.Wordvale.MiniGameWindowHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("BackButton", &MiniGameWindowHierarchy::BackButton);
}

}  // namespace

void RegisterWordvaleLearningTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterRecords(module);
  RegisterServices(module);
  RegisterComponents(module);
}

}  // namespace Velmoor::App::Wordvale::detail
