#pragma once
// The ten frame with colours on a scene built like its view template: two baskets (red, yellow)
// or three (red, green, yellow) in a row below a row of plates, each apple with its three
// pictures, its glow, its collider and its drag handle; the success and live equations, the
// guided help's container with one dot per plate, two monkeys ("Waiting_loop"), the take and put
// sounds, the monkey sounds, a mascot whose "Fun" and "Sad_no_cycle" last half a second, a
// moving-hand template and one-second phrases for every phrase id.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathMakeTenFrameWithColorsActivity.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class RichTextWorld;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Classroom::Testing {

class TenFrameWithColorsTest : public ActivityTest {
 protected:
  using Lesson = MathMakeTenFrameWithColorsActivity;
  using ResultType = ClassroomActivityResult::ResultType;

  static constexpr float kPlateSpacing = 2.0f;
  static constexpr float kPlatesY = 3.0f;
  static constexpr float kBasketsY = -3.0f;
  static constexpr float kPhraseSeconds = 1.0f;
  // Long enough for a drag-and-drop flight and its landing frame.
  static constexpr float kDropSeconds = 0.6f;

  // Builds the lesson (baskets 2 or 3) with `plates` plates; a missing basket or plate is left
  // out of the view's arrays as an empty entry.
  void Build(int baskets = 2, int plates = 4, std::vector<int> missingPlates = {});
  void Show();

  // The child's acts; each waits until the apples have landed.
  void TapBasket(int basket);
  void TapPlate(int plate);
  void DropBasketApple(int basket, int plate);
  void DropPlateApple(int from, int to);
  // Taps each basket in turn until every free plate is filled (baskets by index).
  void FillWith(const std::vector<int>& basketsInOrder);

  // The plates as letters: R, G, Y for a shown apple, _ for an empty plate, ? for a missing one.
  std::string Plates() const;
  // The alpha of each colour tag of the text, in order ("FF" ...).
  static std::vector<std::string> TermAlphas(const std::string& richText);
  static std::string Numbers(const std::string& richText);
  // The accept button as the level runner drives it: UpdateResult, its callback, and after a
  // mistake that is not the last the restart (ResetState Passed).
  ResultType Accept();
  static bool Playing(const std::string& clipName);
  // Steps frames until the condition holds; false when it did not within the time.
  bool StepUntil(const std::function<bool()>& condition, float maxSeconds);
  Platform::Ref<Platform::GameObject> MovingHand() const;

  Platform::Ref<Lesson> lesson;
  Platform::Ref<Platform::GameObject> root;
  std::vector<Platform::Ref<Apple>> baskets;
  std::vector<Platform::Ref<Apple>> plates;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> dots;
  std::vector<Platform::Ref<Platform::Animator>> monkeys;
  Platform::Ref<Platform::RichTextWorld> text;
  Platform::Ref<Platform::RichTextWorld> tutorialText;
  Platform::Ref<Platform::GameObject> tutorial;
  Platform::Ref<Quarn::Sound::AudioClipSound> takeSound;
  Platform::Ref<Quarn::Sound::AudioClipSound> putSound;
  // The dots' colours per basket.
  std::vector<Platform::Color> dotColours;
};

}  // namespace Velmoor::App::Classroom::Testing
