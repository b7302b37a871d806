/*
 * Assembles a ten-frame number lesson around the gates and mascot of the number gates' fixture and
 * drives it in frame steps. BuildScene stores the lesson and fills its fields; showing, turning,
 * accepting and reading the drum all go through that stored lesson, so it has to run first. The
 * speech helpers look at the current phrase once per frame, so their answers are as fine as one
 * frame.
 */
#include "tests/classroom/activities/numbers/TenFrameNumberLessonFixture.h"

#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;

// Lays ten cells in two rows of five, the second row one unit lower, and adds them to the frame in
// that order. Cell 7 of a frame at (-8, 4) has column 7 % 5 = 2 and row 7 / 5 = 1, so it stands at
// (-6, 3). Sprites and outlines start switched off.
Ref<TenFrame> TenFrameNumberLessonTest::Frame(const std::string& name,
                                              const Ref<Platform::GameObject>& root, float x,
                                              float y) {
  auto object = CreateObject(name, root->Transform());
  object->Transform()->SetPosition({x, y, 0.0f});
  auto frame = object->AddComponent<TenFrame>();
  for (int i = 0; i < 10; ++i) {
    auto cell = CreateObject(name + "Cell" + std::to_string(i), object->Transform());
    cell->Transform()->SetPosition(
        {x + static_cast<float>(i % 5), y - static_cast<float>(i / 5), 0.0f});
    // OutlinesShown finds this child by its name, so the two have to agree.
    CreateObject("Outline", cell->Transform())->SetActive(false);
    auto sprite = cell->AddComponent<Platform::SpriteRenderer>();
    sprite->SetEnabled(false);
    frame->_items.push_back(sprite);
  }
  return frame;
}

void TenFrameNumberLessonTest::BuildScene(const Ref<MathChooseNumberByTenFrameActivity>& target,
                                          const Ref<Platform::GameObject>& root) {
  lesson = target;
  lesson->_camera = camera;
  // The number gates' fixture lends its gates and mascot.
  lesson->_gates = gates->_gates;
  // Gates and mascot are borrowed, so the number gates' SetUp must have run before this.
  lesson->_mossel = gates->_mossel;
  lesson->TaskExplanationPhrase = kTask;
  lesson->_parrots = Frame("Parrots", root, -8.0f, 4.0f);
  lesson->_monkeys = Frame("Monkeys", root, 2.0f, 4.0f);
  // The highlight frames take the same positions as the frames they belong to, so their cells
  // coincide one to one.
  lesson->_parrotsHighlight = Frame("ParrotsHighlight", root, -8.0f, 4.0f);
  lesson->_monkeysHighlight = Frame("MonkeysHighlight", root, 2.0f, 4.0f);
  auto cross = CreateObject("Cross", root->Transform());
  cross->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
  cross->AddComponent<Platform::SpriteRenderer>();
  lesson->_crossTemplate = cross;
  lesson->_gatesHighlight = CreateObject("GatesHighlight", root->Transform());

  auto drum = CreateObject("Drum", root->Transform());
  // Centred on the drum, this spans x from -3 to 3, wider than the three tiles at -1, 0 and 1.
  drum->AddComponent<Platform::BoxCollider2D>()->SetSize({6.0f, 2.0f});
  auto scroll = drum->AddComponent<Scroll2D>();
  scroll->_horizontal = true;
  scroll->_centering = true;
  auto stripObject = CreateObject("Strip", drum->Transform());
  auto strip = stripObject->AddComponent<HorizontalLoopLayoutGroup2D>();
  strip->_scroll = scroll;
  strip->_step = 1.0f;
  strip->_maxDelta = 1.5f;
  strip->_startX = -1.0f;
  scroll->_content = stripObject->Transform();
  lesson->_numbersScroll = scroll;
  lesson->_numbersLayout = strip;

  auto tile = CreateObject("NumberTile", root->Transform());
  tile->Transform()->SetPosition({100.0f, -100.0f, 0.0f});
  auto number = tile->AddComponent<LightableTextNumber>();
  number->_text = tile->AddComponent<Platform::RichTextWorld>();
  // The two materials share a shader but must be separate objects: LitDrumNumbers tells a lit tile
  // by which material it holds, not by how it looks.
  number->_textDefaultMaterial =
      Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
  number->_textHighlightedMaterial =
      Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
  // Starts the template on the default material, so it does not count as lit.
  number->_text->SetSharedMaterial(number->_textDefaultMaterial);
  lesson->_numberTemplate = tile;

  Phrase(kTask, 1.0f);
  Phrase(kTryYourself, kPhraseSeconds);
  for (const char* phrase : {"Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1",
                             "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_2",
                             "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_3",
                             "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_4",
                             "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_5",
                             "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis1_2",
                             "Classroom_Math_Block1_Choose_Number_Sum_ByTenFrame_Mis2"}) {
    Phrase(phrase, kPhraseSeconds);
  }
  // Differences run from 0 to 10, eleven phrases, while the spoken numbers below start at 1.
  for (int n = 0; n <= 10; ++n) {
    Phrase(
        "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_" + std::to_string(n) + "more",
        kPhraseSeconds);
  }
  for (int n = 1; n <= 20; ++n) Phrase(Number(n), kPhraseSeconds);
}

Ref<Platform::RichTextWorld> TenFrameNumberLessonTest::Equation(
    const Ref<Platform::GameObject>& root) {
  return CreateObject("Equation", root->Transform())->AddComponent<Platform::RichTextWorld>();
}

// Tile i shows i + 1, so index 0 carries 1 and index 19 carries 20.
Ref<Mathpath> TenFrameNumberLessonTest::Strip(const Ref<Platform::GameObject>& root) {
  auto object = CreateObject("Mathpath", root->Transform());
  auto path = object->AddComponent<Mathpath>();
  for (int i = 0; i < 20; ++i) {
    auto tile = CreateObject("PathTile" + std::to_string(i), object->Transform());
    tile->AddComponent<Platform::RichTextWorld>()->SetText(std::to_string(i + 1));
    CreateObject("Backing", tile->Transform())->AddComponent<Platform::SpriteRenderer>();
    path->_numbers.push_back(tile);
  }
  return path;
}

void TenFrameNumberLessonTest::ShowLesson(int number, int number2, int maxNumber) {
  lesson->Show(screen, {},
               DataWith({{"number", std::to_string(number)},
                         {"number2", std::to_string(number2)},
                         {"maxNumber", std::to_string(maxNumber)}}));
}

// Steps a fixed two seconds without checking for rest, so a turn has to fit into that time.
void TenFrameNumberLessonTest::TurnDrumTo(int number) {
  lesson->MoveToNumber(number);
  StepSeconds(2.0f);
}

// The result is read before UpdateResult runs, so the later choice rests on the answer as it was
// given. The callback must come within the mascot's time plus 0.3 s. Any result but Completed then
// resets the lesson for another try; a failed assertion returns before that.
void TenFrameNumberLessonTest::Accept() {
  const bool right = lesson->CheckResult() == ClassroomActivityResult::ResultType::Completed;
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  StepSeconds(kMascotSeconds + 0.3f);
  ASSERT_TRUE(ended);
  if (!right) lesson->ResetState(ClassroomActivityResult::ResultType::Passed);
}

// Looks before each step, so a phrase already being spoken is found without moving time. The last
// check covers the frame stepped at the end of the loop.
bool TenFrameNumberLessonTest::StepUntilSpeaking(const std::string& phrase, float seconds) {
  for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
    if (Speaking() == phrase) return true;
    Step();
  }
  return Speaking() == phrase;
}

// Notes a phrase when it differs from the frame before, beginning with one already running.
// Silence is remembered but not listed, so frames of A, A, silence, A give A twice, whereas A
// repeated with no silent frame between counts once.
std::vector<std::string> TenFrameNumberLessonTest::SpokenFor(float seconds) {
  std::vector<std::string> spoken;
  std::string last = Speaking();
  if (!last.empty()) spoken.push_back(last);
  for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
    Step();
    const std::string now = Speaking();
    if (now != last && !now.empty()) spoken.push_back(now);
    last = now;
  }
  return spoken;
}

int TenFrameNumberLessonTest::OutlinesShown(const Ref<TenFrame>& frame) {
  int shown = 0;
  for (const auto& cell : frame->Items()) {
    if (cell->Transform()->Find("Outline")->GameObject()->ActiveSelf()) ++shown;
  }
  return shown;
}

// An empty slot becomes -1, so each number keeps the index of its tile.
std::vector<int> TenFrameNumberLessonTest::DrumNumbers() const {
  std::vector<int> numbers;
  for (const auto& tile : lesson->Numbers()) numbers.push_back(tile ? tile->CurrentNumber() : -1);
  return numbers;
}

// Compares the shared material by identity and skips empty slots, so positions here do not match
// those of DrumNumbers.
std::vector<int> TenFrameNumberLessonTest::LitDrumNumbers() const {
  std::vector<int> lit;
  for (const auto& tile : lesson->Numbers()) {
    if (tile && tile->_text->SharedMaterial() == tile->_textHighlightedMaterial) {
      lit.push_back(tile->CurrentNumber());
    }
  }
  return lit;
}

}  // namespace Velmoor::App::Classroom::Testing
