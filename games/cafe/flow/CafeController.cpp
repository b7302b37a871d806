/*
 * Runs the cafe's turns by cloning a state asset, setting its inputs and scheduling it on the
 * game's state machine. Saved data, configuration and the current state are reached through the
 * game state, and the accessors give null or an empty reference when it is gone, so callers check
 * before use. The time of day lives in the saved data: the end of a meal writes it and the next
 * cooking turn reads it back. Changes to the save are followed by a Flush.
 */
#include "games/cafe/flow/CafeController.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/ICafeNeighbours.h"
#include "games/cafe/Meal.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeViewController.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/flow/FeedingCafeState.h"
#include "platform/engine/Transform.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::Cafe {

namespace {

using Quarn::LogUtil;

// Compared with the Name of an entry in CafeConfig::Meals, so renaming that entry alone would stop
// new meals from being given.
constexpr const char* kBreakfast = "Breakfast";

// A fresh copy of a state asset of kind T; none (logged) when the asset is missing or another kind.
template <class T>
std::shared_ptr<T> CloneState(const Platform::Ref<Platform::ScriptableObject>& asset) {
  if (!asset) {
    LogUtil::LogError("[CafeController] The cafe configuration lacks a state template");
    return nullptr;
  }
  // The turn's inputs are written to this copy, which leaves the configuration's template
  // unchanged for later turns.
  const Platform::Ref<Platform::ScriptableObject> copy = Platform::Object::Instantiate(asset);
  auto* raw = dynamic_cast<T*>(copy.Get());
  if (raw == nullptr) {
    LogUtil::LogError("[CafeController] A state template of the cafe is of the wrong kind");
    if (copy) Platform::Object::Destroy(copy);
    return nullptr;
  }
  // Ownership is taken from the object itself; a shared_ptr built from the raw pointer would start
  // a second count and delete the object twice.
  return std::dynamic_pointer_cast<T>(raw->shared_from_this());
}

}  // namespace

CafeController::CafeController(Platform::Ref<CafeInformer> informer,
                               const std::shared_ptr<CafeGameState>& gameState)
    : GameControllerBase(std::move(informer), gameState) {}

CafeController::~CafeController() = default;

std::shared_ptr<CafeState> CafeController::State() const {
  const auto game = GameState();
  return game ? game->CafeState() : nullptr;
}

Platform::Ref<CafeConfig> CafeController::Config() const {
  const auto game = GameState();
  return game ? game->Config() : Platform::Ref<CafeConfig>();
}

std::shared_ptr<CafeStateData> CafeController::Data() const {
  const auto game = GameState();
  return game ? game->Data() : nullptr;
}

void CafeController::Flush() {
  if (const auto game = GameState()) game->Flush();
}

void CafeController::OnInitialized() {
  GameControllerBase::OnInitialized();
  StartGame();
}

void CafeController::StartGame() {
  const std::shared_ptr<CafeStateData> data = Data();
  // Without saved data the game counts as a tutorial.
  IsTutorial = !(data && data->IsTutorialCompleted);
  const auto game = GameState();
  const Platform::Ref<CafeConfig> config = Config();
  // A game that already has a view controller keeps it, so its screen is not made a second time.
  if (game && config && !game->ViewController()) {
    const Platform::Ref<Platform::GameObject> screenTemplate =
        Quarn::Engine::AssetProvider::Get(config->CafeView);
    Platform::Ref<Platform::GameObject> screen;
    if (const auto neighbours = FindCafeNeighbours())
      screen = neighbours->CreateForm(screenTemplate);
    else if (screenTemplate)
      screen = Platform::Object::Instantiate(screenTemplate);
    const Platform::Ref<CafeViewInformer> view =
        screen ? screen->GetComponent<CafeViewInformer>() : Platform::Ref<CafeViewInformer>();
    if (view) {
      auto self = std::dynamic_pointer_cast<CafeController>(shared_from_this());
      auto viewController = std::make_shared<CafeViewController>(view, self);
      // The game gets the view controller before Initialize runs, so anything Initialize reaches
      // can already find it through the game.
      game->SetViewController(viewController);
      viewController->Initialize();
      // The handler holds the game weakly, so the subscription does not prolong its life, and a
      // close that comes after the game is gone does nothing.
      const std::weak_ptr<CafeGameState> weakGame = game;
      _screenClosed = viewController->Closed().Subscribe([weakGame](App::IWindowController&) {
        if (const auto running = weakGame.lock()) running->Exit();
      });
    } else {
      LogUtil::LogError("[CafeController] The cafe's screen has no CafeViewInformer");
      if (screen) Platform::Object::Destroy(screen);
    }
  }
  StartCooking(false, false);
}

void CafeController::StartCooking(bool giveNewIngredient, bool giveNewMeal) {
  ++CookingCount;
  const auto game = GameState();
  const Platform::Ref<CafeConfig> config = Config();
  if (!game || !config) return;
  // Back is disabled for cooking and enabled again in StartFeeding, which matches CommandBack
  // acting on a feeding state only.
  if (const auto screen = game->ViewController()) screen->SetBackButtonEnabled(false);
  const auto cooking = CloneState<CookingCafeState>(config->CookingCafeState);
  if (!cooking) return;
  cooking->GiveNewIngredient = giveNewIngredient;
  cooking->GiveNewMeal = giveNewMeal;
  const std::shared_ptr<CafeStateData> data = Data();
  const CafeConfig::TimeOfDayMeals* set = nullptr;
  // The saved time of day is tried first and the first set serves when it is absent or unknown.
  // The chosen name is then written back, replacing a stale one. With no sets at all the name
  // stays empty and the save is left as it was.
  if (data && data->TimeOfDay) set = config->FindMeals(*data->TimeOfDay);
  if (!set && !config->Meals.empty()) set = &config->Meals.front();
  const std::string name = set ? set->Name : std::string();
  if (data && set) {
    data->TimeOfDay = name;
    Flush();
  }
  cooking->TimeOfDay = name;
  LogUtil::Log("[CafeController] Cooking turn " + std::to_string(CookingCount) + " at " + name +
               (IsTutorial ? ", a tutorial" : ", not a tutorial") +
               (giveNewIngredient ? ", a new ingredient" : "") + (giveNewMeal ? ", a new meal" : ""));

  const auto neighbours = FindCafeNeighbours();
  // The first turn has no state to leave and is scheduled at once. Later turns wait for the
  // fade-in to finish, unless there is no neighbours service to run it.
  if (!game->CafeState()) {
    if (neighbours) neighbours->FadeOutAll();
    Schedule(cooking);
    return;
  }
  if (!neighbours) {
    Schedule(cooking);
    return;
  }
  // The controller may be destroyed while the fade runs; the weak pointer then fails to lock and
  // the turn is dropped. The callback itself keeps the cloned state alive until then.
  const std::weak_ptr<CafeController> weak =
      std::dynamic_pointer_cast<CafeController>(shared_from_this());
  neighbours->FadeInAll([weak, cooking] {
    const auto self = weak.lock();
    if (!self) return;
    if (const auto next = FindCafeNeighbours()) next->FadeOutAll();
    self->Schedule(cooking);
  });
}

void CafeController::Schedule(const std::shared_ptr<CafeState>& state) {
  const auto game = GameState();
  if (!game || !game->GameStateMachine() || !state) return;
  game->GameStateMachine()->ScheduleState(state, true, Quarn::States::CanEnd::No);
}

void CafeController::StartFeeding(const Platform::Ref<PlateOnConveyor>& plate,
                                  const Platform::Ref<CafeCharacterDescriptor>& guest) {
  const auto game = GameState();
  const Platform::Ref<CafeConfig> config = Config();
  if (!game || !config) return;
  if (const auto screen = game->ViewController()) screen->SetBackButtonEnabled(true);
  // The plate outlives the cooking view, which goes when the feeding begins.
  if (plate) plate->Transform()->SetParent(nullptr);
  const auto feeding = CloneState<FeedingCafeState>(config->FeedingCafeState);
  if (!feeding) return;
  // The guest is set before the state is scheduled and the plate is handed over last, so the
  // state's own StartFeeding can rely on the descriptor.
  feeding->CharacterDescriptor = guest;
  Schedule(feeding);
  feeding->StartFeeding(plate);
}

void CafeController::OnMealCookingCompleted(const Platform::Ref<PlateOnConveyor>& plate,
                                            const Platform::Ref<CafeCharacterDescriptor>& guest) {
  const std::shared_ptr<CafeStateData> data = Data();
  // AddUnique decides whether to write: a meal cooked before causes no Flush. This list holds the
  // meal's Name, whereas UnlockedMeals is matched by asset name in GetMeals, so entries of the two
  // lists are not interchangeable.
  if (data && plate && plate->Meal && CafeStateData::AddUnique(data->CookedMeals, plate->Meal->Name))
    Flush();
  StartFeeding(plate, guest);
}

void CafeController::OnMealEatingCompleted(const Platform::Ref<PlateOnConveyor>& plate) {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackCafeLevelCompleted(
      plate && plate->Meal ? plate->Meal->Name : std::string());
  const Platform::Ref<CafeConfig> config = Config();
  const std::shared_ptr<CafeStateData> data = Data();
  std::string next;
  if (config && !config->Meals.empty()) {
    const int index = data && data->TimeOfDay ? config->IndexOfMeals(*data->TimeOfDay) : -1;
    // With three sets, index 2 gives (2 + 1) % 3 = 0, back to the first; an unknown or unsaved
    // time of day also starts from the first.
    const std::size_t nextIndex =
        index < 0 ? 0 : (static_cast<std::size_t>(index) + 1) % config->Meals.size();
    next = config->Meals[nextIndex].Name;
    if (data) {
      // Must be stored before StartCooking below, which picks its set from the saved time of day
      // and would otherwise repeat the old one.
      data->TimeOfDay = next;
      Flush();
    }
  }
  // Ended before the next turn starts, so that turn already sees IsTutorial as false.
  EndTutorial();
  StartCooking(true, next == kBreakfast);
}

void CafeController::EndTutorial() {
  IsTutorial = false;
  if (const std::shared_ptr<CafeStateData> data = Data()) {
    data->IsTutorialCompleted = true;
    Flush();
  }
}

void CafeController::CommandBack() {
  // The cast gives null for a cooking state and also when there is no state yet, so both cases are
  // ignored.
  if (std::dynamic_pointer_cast<FeedingCafeState>(State())) StartCooking(false, false);
}

std::vector<CafeController::MealEntry> CafeController::GetMeals(
    const CafeConfig::TimeOfDayMeals& set) const {
  std::vector<MealEntry> meals;
  const std::shared_ptr<CafeStateData> data = Data();
  for (const auto& item : set.Meals) {
    // The provider only fills the reference's cache; a meal of a bundle not loaded gives none.
    auto& reference = const_cast<Quarn::Engine::AssetReference<Meal>&>(item);
    const Platform::Ref<Meal> meal = Quarn::Engine::AssetProvider::GetOrNull(reference);
    if (!meal) continue;
    // Without saved data only the meals available from the start count as unlocked.
    const bool unlocked =
        meal->IsAvailableOnStart ||
        (data && std::find(data->UnlockedMeals.begin(), data->UnlockedMeals.end(), meal->AssetName()) !=
                     data->UnlockedMeals.end());
    meals.emplace_back(meal, unlocked);
  }
  return meals;
}

void CafeController::Destroy() {
  // The game's stop closes the screen after this: that is no exit.
  _screenClosed.Dispose();
  GameControllerBase::Destroy();
  if (const auto neighbours = FindCafeNeighbours()) neighbours->RestoreUICamera();
}

}  // namespace Velmoor::Cafe
