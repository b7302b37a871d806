#pragma once
// The trays lessons' fixture: a tray template (a Dice of apples with a draggable, an inactive
// "Outline" sprite child and a "Text" child; each apple has an inactive "Outline" child), tray
// places in a row, a ten-tile number strip, the help-hand templates, the mascot, and monkeys whose
// controller knows "Fun", "Sad" and "WantEat". Phrases and spoken numbers are silent clips.

#include <string>
#include <vector>

#include "classroom/activities/manipulatives/MathChooseTraysBase.h"
#include "platform/engine/math/Vector3.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {

extern const char* const kTraysMonkeyController;
constexpr float kTraysPhraseSeconds = 0.5f;
constexpr float kTraysNumberSeconds = 0.2f;
constexpr const char* kTraysTask = "Trays_Task";

std::string TraysNumber(int n);

class TraysTest : public ActivityTest {
 protected:
  void SetUp() override;

  // A lesson root (inactive until Activate) with the common fields filled and `trays` tray places
  // at (3i − 6, −3, 0).
  template <class L>
  Platform::Ref<L> MakeLesson(int trays) {
    root = CreateObject("Trays lesson");
    root->SetActive(false);
    auto lesson = root->AddComponent<L>();
    Fill(*lesson, trays);
    return lesson;
  }
  void Fill(MathChooseTraysBase& lesson, int trays);
  Platform::Ref<Platform::Animator> Monkey(const std::string& name);
  Platform::Ref<Platform::Transform> Point(const std::string& name, const Platform::Vector3& at);
  // A place with a glow sprite child.
  Platform::Ref<Platform::Transform> Place(const std::string& name, const Platform::Vector3& at);
  void Phrases(const std::vector<std::string>& names);

  // A drag released far off (the set puts a tray from its start on the first free place).
  static void Drop(const Platform::Ref<MathChooseTraysBase::Draggable>& tray);
  // The first tray with (or without) `value`.
  static Platform::Ref<MathChooseTraysBase::Draggable> TrayWith(const MathChooseTraysBase& lesson,
                                                                int value, bool with = true);
  static std::string TextOf(const Platform::Ref<MathChooseTraysBase::Draggable>& tray);
  static bool OutlineShown(const Platform::Ref<Platform::Transform>& object);
  // Whether the moving hand is out, and where.
  bool MovingHandShown(const MathChooseTraysBase& lesson) const;
  Platform::Vector3 MovingHandPosition(const MathChooseTraysBase& lesson) const;
  // The phrases heard from now on, collapsed, until `until` holds or `seconds` pass.
  std::vector<std::string> Listen(float seconds, const Base::Func<bool>& until = {});

  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<Platform::GameObject> templates;
};

}  // namespace Velmoor::App::Classroom::Testing
