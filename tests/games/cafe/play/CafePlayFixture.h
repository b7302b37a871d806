#pragma once
// The cooking and feeding views' fixture: the app shell's fixture with the entry scene's services
// (the real asset manager and preferences store), and a small cafe made in code in the shape the
// game's documents give it: ingredients with belt items, meals with plates and bite fillings, one
// or two guests with an animator and a mouth, the cooking and feeding view templates, a screen
// with a mentor, the ingredient table as text. Every reference of the configuration is resolved
// to its object beforehand. A game state over it and a save file in the data folder stands in for
// the one the shell starts; the inner machine then runs the turns as in the game.

#include <memory>
#include <string>
#include <vector>

#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/CafeStateData.h"
#include "games/cafe/Meal.h"
#include "games/cafe/play/CookingMiniGameCafeInformer.h"
#include "games/cafe/play/FeedingMiniGameCafeInformer.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Platform {
class AudioClip;
class Animator;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Cafe {
class CafeCharacterDescriptor;
class CookingIngredient;
class FoodItemOnConveyor;
}  // namespace Velmoor::Cafe

namespace Velmoor::Cafe::Testing {

using Platform::Ref;

// The table every test starts from: rows in this order, meals "Porridge" (base Oats) and
// "Salad" (base Carrot).
inline constexpr const char* kTable =
    "Name,IsAvailableOnStart,Usage,Other,Porridge,Salad\n"
    "Oats,true,Strength,,*,0\n"
    "Carrot,true,GoodTeeth,,2,*\n"
    "Apple,true,GoodTeeth,,3,1\n"
    "Milk,true,Strength,,1,-1\n"
    "Candy,true,BadTeeth,,-2,-3\n"
    "Cake,true,Fatty,,-1500,-4\n"
    "Cheese,false,Strength,,1,1\n"
    "Honey,false,None,,2,2\n";

// A save past the tutorial at lunch.
inline constexpr const char* kDone = R"({"IsTutorialCompleted": true, "TimeOfDay": "Lunch"})";

class CafePlayTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The loaded asset of a table name (made in SetUp for every row of kTable).
  Ref<CookingIngredient> Ingredient(const std::string& name) const;
  Ref<Meal> MealNamed(const std::string& assetName) const;
  // A guest more (SetUp makes "Bunny").
  Ref<CafeCharacterDescriptor> AddGuest(const std::string& name);
  void SetTable(const std::string& text);
  // A sound whose clip has the sound's name, so that the mentor's line is told by its clip.
  Ref<Quarn::Sound::Sound> MakeSound(const std::string& name);

  // The save is written first when `save` is given; the game starts and steps a frame.
  void StartGame(const std::string& save = {});
  std::shared_ptr<CafeStateData> Data() const { return game->Data(); }
  Ref<CookingMiniGameCafeInformer> Cooking() const;
  Ref<FeedingMiniGameCafeInformer> Feeding() const;
  // The clip name of the line the mentor says now; "" when silent.
  std::string MentorLine() const;
  Ref<Platform::Animator> GuestAnimator() const;

  // Cooking: the plate of that meal's stand is tapped.
  void ChooseMeal(const std::string& assetName);
  // The belt's item of that ingredient; none when none rides.
  Ref<FoodItemOnConveyor> ItemOf(const std::string& name) const;
  // The item is tapped (pressed and let go at once where it is).
  void Tap(const Ref<FoodItemOnConveyor>& item);
  // The ingredient goes into the pot as a tap makes it, without the flight.
  void PutInPot(const std::string& name);

  Ref<Platform::GameObject> holder;  // the switched-off parent of every template
  Ref<CafeConfig> config;
  std::shared_ptr<CafeStorage> storage;
  std::shared_ptr<CafeGameState> game;
  std::vector<Ref<CookingIngredient>> ingredients;
  std::vector<Ref<Meal>> meals;
  Ref<Platform::GameObject> cookingTemplate;
  Ref<Platform::GameObject> feedingTemplate;

 private:
  Ref<Meal> AddMeal(const std::string& assetName, const std::string& display, std::uint8_t cutlery);
  void BuildCookingView();
  void BuildFeedingView();
  void BuildScreen();
};

}  // namespace Velmoor::Cafe::Testing
