#pragma once
// The id of every content: the key of saves, server settings and analytics per game, stored as
// its number. There is no member 14; Unknown is 255.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoor::App {

enum class GameContentId : std::int32_t {
  Train = 0,
  Puzzles = 1,
  Trekwood = 2,
  Alphabet = 3,
  Bamboo = 4,
  Numbers = 5,
  Rockband = 6,
  Chemistry = 7,
  Artgame = 8,
  Dino = 9,
  CityLife = 10,
  Space = 11,
  Cafe = 12,
  Cartoons = 13,
  Songs = 15,
  Classroom = 16,
  Marwen = 17,
  LearningPlan = 18,
  BedtimeStories = 19,
  Wordvale = 20,
  Unknown = 255
};

struct GameContentIds {
  // Every member in ascending number (Unknown last).
  static const std::vector<GameContentId>& All();
  static std::string_view Name(GameContentId id);
  // An exact member name, or a decimal number that is a member's; none otherwise.
  static std::optional<GameContentId> Parse(std::string_view text);
};

}  // namespace Velmoor::App
