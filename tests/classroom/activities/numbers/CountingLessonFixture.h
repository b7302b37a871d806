#pragma once
// The counting lessons' fixture: the activity fixture's level screen and phrase service, an
// orthographic camera at (0, 0, -10) showing 10 units of height (108 px a unit, the world origin
// at the screen centre) with a 2D physics raycaster and an event system fed by the scripted
// pointer, so taps land on world points. It builds the scene parts the three lessons' view
// templates share: gates and mascot animators, a number drum (scroller, looping strip with tiles
// 2 units apart, a tile template whose button taps its lit number), ten frames of sprite cells,
// sprites, silent phrases. Run steps frame by frame and records every phrase the queue starts.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class Animator;
class Sprite;
}  // namespace Platform

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Classroom {
class HorizontalLoopLayoutGroup2D;
class LightableTextNumber;
class Scroll2D;
class TenFrame;
}  // namespace Velmoor::App::Classroom

namespace Velmoor::App::Classroom::Testing {

class CountingLessonTest : public ActivityTest {
 protected:
  using Vector2 = Platform::Vector2;
  using Vector3 = Platform::Vector3;
  template <class T>
  using Ref = Platform::Ref<T>;

  static constexpr float kPhraseSeconds = 0.5f;
  static constexpr float kPixelsPerUnit = 108.0f;
  static constexpr float kTileStep = 2.0f;

  struct DrumParts {
    Ref<Scroll2D> scroll;
    Ref<HorizontalLoopLayoutGroup2D> layout;
    Ref<Platform::GameObject> tile;
  };

  void SetUp() override;

  static Vector2 Screen(const Vector3& world) {
    return {960.0f + world.x * kPixelsPerUnit, 540.0f + world.y * kPixelsPerUnit};
  }
  // A press and release on the world point, and two frames.
  void TapAt(const Vector3& world);
  // A drag across the drum from `from` to `to` (world points) in a few frames.
  void DragAt(const Vector3& from, const Vector3& to);
  // Steps `seconds` frame by frame; every phrase the queue starts is added to `spoken`.
  void Run(float seconds);
  // Runs until the predicate holds, at most `seconds`; whether it held.
  template <class F>
  bool RunUntil(F predicate, float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      if (predicate()) return true;
      Run(1.0f / 60.0f);
    }
    return predicate();
  }
  // Silent phrases of kPhraseSeconds under these names, and the spoken numbers 0 .. upTo.
  void Phrases(std::initializer_list<std::string> names);
  void NumberPhrases(int upTo);
  static std::string NumberPhrase(int number) {
    return "classroom_number_" + std::to_string(number);
  }
  // How often the phrase was started since `spoken` was last cleared.
  int SpokenCount(const std::string& phrase) const;

  // The gates ("Idle", "Right", "Wrong") and the mascot (whose "Fun" and "Sad_no_cycle" last
  // 0.5 s) under the parent.
  Ref<Platform::Animator> Gates(const Ref<Platform::Transform>& parent);
  Ref<Platform::Animator> Mascot(const Ref<Platform::Transform>& parent);
  // A drum at `at`: its collider 6 x 2, tiles from x −2 every kTileStep, wrapping past 3 units.
  DrumParts MakeDrum(const Ref<Platform::Transform>& parent, const Vector3& at);
  // A ten frame of `cells` sprite cells (off) in a row at height y.
  Ref<TenFrame> MakeTenFrame(const Ref<Platform::Transform>& parent, const std::string& name,
                             int cells, float y);
  static Ref<Platform::Sprite> Picture(const std::string& name);
  // A hand template, hidden ("HelpHand" for the static hand, "MovingHand" for the moving one).
  Ref<Platform::GameObject> HelpHandTemplate(const Ref<Platform::Transform>& parent,
                                             const std::string& name = "HelpHand");
  // The lesson's shown clone of the hand of that name, or none.
  static Ref<Platform::GameObject> ShownHelpHand(const Ref<Platform::Transform>& lesson,
                                                 const std::string& name = "HelpHand");

  // The numbers of the tiles from left to right.
  static std::vector<int> DrumReading(const std::vector<Ref<LightableTextNumber>>& tiles);
  // The number of the tile nearest the scroller's centre; −1 without tiles.
  static int CentredNumber(const std::vector<Ref<LightableTextNumber>>& tiles,
                           const Ref<Scroll2D>& scroll);
  // Taps the tile that shows `number` (by its button, as the child's finger would).
  static bool TapTile(const std::vector<Ref<LightableTextNumber>>& tiles, int number);
  // Turns the drum to `number` by tapping tiles and lets it come to rest.
  void TurnDrumTo(const std::vector<Ref<LightableTextNumber>>& tiles, const Ref<Scroll2D>& scroll,
                  int number);
  std::vector<std::string> spoken;

 private:
  std::string lastSpoken_;
};

}  // namespace Velmoor::App::Classroom::Testing
