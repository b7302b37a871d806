#pragma once
// The buoys lesson's fixture: the lesson built in code as its view template would be, on the
// activity fixture's level screen. Rows of path buoys 2.5 units apart (row r at height −4 r),
// loose buoys well above them with 1×1 colliders and buttons, a mascot whose jump, fall and
// landing states last kJumpSeconds and whose clips call the lesson's animation-event handlers, a
// gull, a galago, a ten-tile number path, a finish point and the sounds. Phrases (numbers 1 to 20
// included) are short silent clips; what the queue speaks is recorded frame by frame.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathMoveBuoysRightPlaceActivity.h"
#include "platform/engine/MonoBehaviour.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Classroom::Testing {

// Forwards the mascot's clip events to the lesson (events reach the animator's own object).
class BuoysMascotEvents : public Platform::MonoBehaviour {
 public:
  void JumpHandler();
  void JumpWrongHandler();
  void HappyHandler();

  Platform::Ref<MathMoveBuoysRightPlaceActivity> lesson;
  std::vector<std::string>* journal = nullptr;
};

// Records each phrase the shared queue starts, and the mascot's height every frame.
class BuoysRecorder : public Platform::MonoBehaviour {
 public:
  void LateUpdate() override;

  std::vector<std::string> spoken;
  std::vector<Platform::Vector3> mascotPath;
  Platform::Ref<Platform::Transform> mascot;

 private:
  std::string last_;
};

class BuoysTest : public ActivityTest {
 protected:
  static constexpr float kJumpSeconds = 0.3f;
  static constexpr float kSpacing = 2.5f;
  static constexpr float kRowDrop = 4.0f;

  void SetUp() override;
  // Builds the lesson: rows × places path buoys, rows × loose loose buoys.
  void Build(int rows, int places, int loose);
  void Show(std::vector<std::pair<std::string, std::string>> properties = {});

  // Path place i's number as shown: -1 for an empty place, the buoy's number when one sits on it.
  std::int32_t Shown(std::size_t i) const;
  std::vector<std::int32_t> ShownRow(int row) const;
  // Drags loose buoy i and lets it go at `at`, then lets it land.
  void Release(std::size_t i, const Platform::Vector3& at);
  // Drags loose buoy i onto the empty place of path position `pathIndex`.
  void DropOn(std::size_t i, std::size_t pathIndex);
  // The loose buoy carrying n; -1 when none does.
  int LooseWith(std::int32_t n) const;
  // Fills every empty place with its right buoy.
  void FillRight();
  static bool Playing(const std::string& clipName);
  static Platform::Ref<Quarn::Sound::AudioClipSound> ClipSound(const std::string& name);

  Platform::Ref<MathMoveBuoysRightPlaceActivity> lesson;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<BuoysRecorder> recorder;
  Platform::Ref<BuoysMascotEvents> mascotEvents;
  std::vector<std::string> events;
  int rows = 0;
  int places = 0;
  int loose = 0;
};

}  // namespace Velmoor::App::Classroom::Testing
