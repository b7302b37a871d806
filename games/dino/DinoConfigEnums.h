#pragma once
// The dinosaur pet game's enumerations. Their numbers have gaps and are stored in saves as
// numbers, so a value never changes once shipped.

#include <cstdint>
#include <string>

namespace Velmoor::App::Dino {

// What finishing a level unlocks: a new egg or one interactive element of the world.
enum class DinoPlayerLevelAward : std::int32_t {
  None = 0,
  Dino = 1,
  Ball = 17,
  CookingPlace = 18,
  Plant = 19,
  Harp = 20,
  DirtyPool = 21,
  WaterPool = 22,
};

// What a dinosaur wants next on its growth plan.
enum class GrowthTargetType : std::int32_t {
  ToEat = 0,
  ToPlayWithBall = 1,
  ToSleep = 2,
  ChangeBody = 3,
  ToPlayWithPlant = 4,
  ToPlayWithHarp = 5,
  ToPlayWithWaterFall = 6,
  ToPlayWithDirtyPool = 7,
  ToPlayWithWaterPool = 8,
  Unknown = 255,
};

// The idle activities a dinosaur picks from (and the actions the elements make it do).
enum class DinoActivity : std::int32_t {
  Stay = 0,
  MoveToRandomPoint = 1,
  RunToRandomPoint = 2,
  Dance = 11,
  Sleep = 12,
  RoarSide = 13,
  RoarFront = 14,
  Bored = 15,
  PlayWithBall = 16,
  MoveToPoint = 17,
  LookAtPoint = 18,
  Item = 19,
  Eating = 20,
};

// The cooking mini-game's ingredients (no ingredient has the numbers 10 to 15).
enum class DinoCookingIngredient : std::int32_t {
  Apple = 0,
  Bannana = 1,
  BellPepper = 2,
  Bone = 3,
  Bread = 4,
  Cabbage = 5,
  Carrot = 6,
  Cherry = 7,
  Cucumber = 8,
  Donut = 9,
  Fish = 16,
  Grape = 17,
  Meat = 18,
  Onion = 19,
  Orange = 20,
  PineApple = 21,
  Pizza = 22,
  Tomato = 23,
};

// The name of the enumerator ("Ball"); the number as text for a value that has none.
std::string ToString(DinoPlayerLevelAward award);
std::string ToString(GrowthTargetType target);

}  // namespace Velmoor::App::Dino
