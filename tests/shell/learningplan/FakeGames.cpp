#include "tests/shell/learningplan/FakeGames.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "shell/ShellTypes.h"
#include "shell/app/context/GameContentAttribute.h"

namespace Velmoor::App::LearningPlan::Testing {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void FakeGameState::Init(const Platform::Ref<Platform::ScriptableObject>& content) {
  content_ = content;
  Journal().push_back(name_ + ".Init");
}
void FakeGameState::OnStart() { Journal().push_back(name_ + ".OnStart"); }
void FakeGameState::OnStop() { Journal().push_back(name_ + ".OnStop"); }

StepRef MakeStep(const std::vector<std::vector<DescriptorRef>>& islands,
                 const std::vector<Step::Island::Environment>& environments) {
  StepRef step = Platform::ScriptableObject::CreateInstance<Step>();
  for (std::size_t i = 0; i < islands.size(); ++i) {
    Step::Island island;
    island._skill = static_cast<Skills::Skill>(1 + i % 6);
    if (i < environments.size()) island._environment = environments[i];
    std::vector<Platform::Ref<Platform::ScriptableObject>> items;
    for (const DescriptorRef& d : islands[i]) items.push_back(d.As<Platform::ScriptableObject>());
    island._levelDescriptors.SetItems(items);
    step->_islands.push_back(island);
  }
  step->_color = Platform::Color(1, 0, 0, 1);
  step->_backcolor = Platform::Color(0, 0, 1, 1);
  return step;
}

FakePlan FakePlan::Make(std::vector<int> islandSizes) {
  // Game of each flat level: Alpha, Alpha, Beta, Beta, Alpha, Alpha, Beta, Alpha, ...
  static const char kGames[] = "AABBAABAABBA";
  FakePlan plan;
  plan.Alpha = Platform::ScriptableObject::CreateInstance<AlphaContent>();
  plan.Beta = Platform::ScriptableObject::CreateInstance<BetaContent>();
  std::vector<std::vector<DescriptorRef>> islands;
  std::size_t flat = 0;
  for (std::size_t i = 0; i < islandSizes.size(); ++i) {
    std::vector<DescriptorRef> island;
    for (int k = 0; k < islandSizes[i]; ++k, ++flat) {
      Platform::Ref<Platform::ScriptableObject> level;
      if (kGames[flat % (sizeof(kGames) - 1)] == 'A') {
        auto d = Platform::ScriptableObject::CreateInstance<AlphaDescriptor>();
        d->UseContent(plan.Alpha);
        d->Label = "Alpha " + std::to_string(flat);
        level = d;
      } else {
        auto d = Platform::ScriptableObject::CreateInstance<BetaDescriptor>();
        d->UseContent(plan.Beta);
        d->Label = "Beta " + std::to_string(flat);
        level = d;
      }
      plan.Levels.push_back(level);
      island.push_back(level.As<ILearningPlanLevelDescriptor>());
    }
    islands.push_back(island);
    // Two islands per step.
    if (islands.size() == 2 || i + 1 == islandSizes.size()) {
      plan.Steps.push_back(MakeStep(islands));
      islands.clear();
    }
  }
  return plan;
}

namespace {

// One game module: its content and state marked, its plan level descriptor.
template <class Content, class State, class Descriptor>
void RegisterGame(Base::Reflection::Registry& registry, const std::string& game) {
  auto m = registry.AddModule({.fullName = game + "_Game_Assembly"});
  m.Class<Content>(game + "." + game + "Content")
      .template Base<BundledGameContent>()
      .template Attr<GameContentAttribute>()
      .DefaultConstructor();
  m.Class<State>(game + "." + game + "State")
      .template Base<AppStateBase>()
      .template Interface<IContentState>()
      .template Attr<GameStateAttribute>()
      .DefaultConstructor();
  m.Class<Descriptor>(game + "." + game + "Descriptor")
      .template Base<LearningPlanLevelDescriptorBase<>>()
      .DefaultConstructor();
}

}  // namespace

void RegisterFakeGames() {
  auto& registry = Base::Reflection::Registry::Global();
  RegisterShellTypes(registry);
  if (registry.FindType("Alpha.AlphaContent") != nullptr) return;
  {
    auto m = registry.AddModule({.fullName = "PlanTests"});
    m.Class<RoutineHost>("PlanTests.RoutineHost")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor();
  }
  RegisterGame<AlphaContent, AlphaState, AlphaDescriptor>(registry, "Alpha");
  RegisterGame<BetaContent, BetaState, BetaDescriptor>(registry, "Beta");
}

}  // namespace Velmoor::App::LearningPlan::Testing
