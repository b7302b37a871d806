/*
 * Builds the scene a trays lesson needs, plays the child's hand on it and reads back what the
 * lesson shows. SetUp registers the phrases and makes the inactive template parent; MakeLesson
 * then creates `root` and hands the new lesson to Fill. Monkey, Point and Place hang their objects
 * under that same `root`, so they belong after MakeLesson. Drop releases a tray, Listen steps the
 * frames and collects the phrases, and the other helpers look at trays, outlines and the moving
 * hand.
 */
#include "tests/classroom/activities/manipulatives/TraysFixture.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;

// Idle has no transitions, so firing any of the three triggers leaves the monkey in its looping
// state.
const char* const kTraysMonkeyController = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "WantEat", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

std::string TraysNumber(int n) { return "classroom_number_" + std::to_string(n); }

void TraysTest::SetUp() {
  ActivityTest::SetUp();
  Phrases({kTraysTask, config->NowTryToSolveItYourselfAudioName()});
  // Zero is included: 21 spoken numbers, each 0.2 s against the 0.5 s of a phrase, so counting
  // stays short.
  for (int n = 0; n <= 20; ++n) Phrase(TraysNumber(n), kTraysNumberSeconds);
  templates = CreateObject("Templates");
  // Whatever hangs below an inactive parent is inactive in the scene, so the template tray and
  // apple never show up as live objects themselves.
  templates->SetActive(false);
}

// Empty names are skipped, so a config without a try-it-yourself phrase needs no special case in
// SetUp.
void TraysTest::Phrases(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (!name.empty()) Phrase(name, kTraysPhraseSeconds);
}

Ref<Platform::Animator> TraysTest::Monkey(const std::string& name) {
  return Animated(CreateObject(name, root->Transform()), kTraysMonkeyController, "Monkey");
}

Ref<Platform::Transform> TraysTest::Point(const std::string& name, const Vector3& at) {
  const auto point = CreateObject(name, root->Transform())->Transform();
  point->SetPosition(at);
  return point;
}

Ref<Platform::Transform> TraysTest::Place(const std::string& name, const Vector3& at) {
  const auto place = Point(name, at);
  // The glow starts switched off, so one found active later was turned on after the place was
  // built.
  const auto glow = CreateObject("Glow", place);
  glow->AddComponent<Platform::SpriteRenderer>();
  glow->SetActive(false);
  return place;
}

// MakeLesson calls this while `root` is still inactive, so the fields are filled before the lesson
// goes active.
void TraysTest::Fill(MathChooseTraysBase& lesson, int trays) {
  lesson._camera = camera;
  lesson.TaskExplanationPhrase = kTraysTask;
  lesson._mossel =
      Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
  lesson._helpHand = CreateObject("HelpHand");
  lesson._helpHand->SetActive(false);
  // Created without a parent, so the search for "MovingHand" under the lesson does not find this
  // template.
  lesson._movingHelpHand = CreateObject("MovingHand");
  lesson._movingHelpHand->SetActive(false);

  const auto apple = CreateObject("Apple", templates->Transform());
  apple->AddComponent<Platform::SpriteRenderer>();
  const auto appleOutline = CreateObject("Outline", apple->Transform());
  appleOutline->AddComponent<Platform::SpriteRenderer>();
  appleOutline->SetActive(false);
  lesson._tray = CreateWith<Dice>("Tray", templates->Transform());
  lesson._tray->_prefab = apple;
  lesson._tray->_sizeX = 0.3f;
  lesson._tray->_sizeY = 0.3f;
  lesson._tray->GameObject()->AddComponent<Velmoor::Lib::Util::DraggableObject>();
  lesson._tray->GameObject()->AddComponent<Platform::SpriteRenderer>();
  // OutlineShown looks this child up by its name; TextOf finds the text below by its component
  // type instead.
  const auto outline = CreateObject("Outline", lesson._tray->Transform());
  outline->AddComponent<Platform::SpriteRenderer>();
  outline->SetActive(false);
  CreateWith<Platform::TextMesh>("Text", lesson._tray->Transform());

  // With three trays the places stand at x −6, −3 and 0.
  for (int i = 0; i < trays; ++i)
    lesson._trayPlaces.push_back(
        Point(Base::Format("TrayStart{0}", i), {3.0f * static_cast<float>(i) - 6.0f, -3.0f, 0.0f}));

  const auto strip = CreateObject("Mathpath", root->Transform());
  lesson._mathPath = strip->AddComponent<Mathpath>();
  for (int i = 0; i < 10; ++i) {
    const auto tile = CreateObject(Base::Format("Tile{0}", i), strip->Transform());
    CreateWith<Platform::RichTextWorld>("Label", tile->Transform())->SetText(std::to_string(i + 1));
    CreateWith<Platform::SpriteRenderer>("Back", tile->Transform());
    lesson._mathPath->_numbers.push_back(tile);
  }
  lesson._handStartLeft = Point("HandStartLeft", {-9.0f, -6.0f, 0.0f});
  lesson._handStartRight = Point("HandStartRight", {9.0f, -6.0f, 0.0f});
}

// The assertion leaves only this helper, not the calling test. No frame is stepped here, so the
// caller has to let the tray land.
void TraysTest::Drop(const Ref<MathChooseTraysBase::Draggable>& tray) {
  ASSERT_TRUE(tray);
  tray->CallBeginDrag(Base::DateTime::Now());
  tray->Transform()->SetPosition({20.0f, 20.0f, 0.0f});
  tray->CallEndDrag(Base::DateTime::Now());
}

Ref<MathChooseTraysBase::Draggable> TraysTest::TrayWith(const MathChooseTraysBase& lesson,
                                                        int value, bool with) {
  // Values and trays pair up by index, and the shorter list ends the search. With values 3, 5, 4,
  // asking for 3 gives tray 0, and asking for "not 3" gives tray 1; no match gives null.
  const auto& values = lesson.Choice().ChoiceVariants;
  for (std::size_t i = 0; i < lesson.Trays().size() && i < values.size(); ++i) {
    if ((values[i] == value) == with) return lesson.Trays()[i];
  }
  return nullptr;
}

std::string TraysTest::TextOf(const Ref<MathChooseTraysBase::Draggable>& tray) {
  // The search takes in inactive children, and "-" marks a missing tray or text, which keeps it
  // apart from a text that is empty.
  const auto text = tray ? tray->GetComponentInChildren<Platform::TextMesh>(true) : nullptr;
  return text ? text->Text() : std::string("-");
}

bool TraysTest::OutlineShown(const Ref<Platform::Transform>& object) {
  const auto outline = object ? object->Find("Outline") : nullptr;
  // Only the outline's own switch is read, so it counts as shown even under an inactive parent.
  return outline && outline->GameObject()->ActiveSelf();
}

bool TraysTest::MovingHandShown(const MathChooseTraysBase& lesson) const {
  const auto hand = lesson.Transform()->Find("MovingHand");
  return hand && hand->GameObject()->ActiveSelf();
}

// Without a hand this gives the origin, which a real hand could also occupy; MovingHandShown tells
// the two apart.
Vector3 TraysTest::MovingHandPosition(const MathChooseTraysBase& lesson) const {
  const auto hand = lesson.Transform()->Find("MovingHand");
  return hand ? hand->Position() : Vector3{};
}

std::vector<std::string> TraysTest::Listen(float seconds, const Base::Func<bool>& until) {
  std::vector<std::string> heard;
  const int frames = static_cast<int>(seconds * 60.0f);
  for (int frame = 0; frame < frames; ++frame) {
    // Sampling comes before the stop test and the step, so a phrase already playing is caught, as
    // is one that starts on the stopping frame. Silence does not reset the comparison: A, silence,
    // A is heard as one A, while A, B, A gives three entries.
    const std::string now = Speaking();
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    if (until && until()) break;
    Step();
  }
  return heard;
}

}  // namespace Velmoor::App::Classroom::Testing
