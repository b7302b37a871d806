/*
 * Builds the scene objects the ten-frame lesson tests need and wires them straight into the
 * lessons' fields, with no template loaded. SetUp must run first: it registers the probe classes
 * and creates the cross template that the Make methods hand to each lesson. The Make methods put
 * frames, paths and sprites under one lesson root and activate that root after the fields are set.
 * The remaining helpers read back what a lesson did to a frame, through its cells and its child
 * objects.
 */
#include "tests/classroom/activities/numbers/MathChooseByTenFrameFixture.h"

#include <string>

#include "base/Format.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;

namespace ten_frame_fixture {

void RegisterTenFrameTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is global and outlives a single test, while SetUp calls this for each one, so a
  // second call must find the module and leave it alone.
  if (registry.FindModule("Tests.ClassroomTenFrameChoice") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Tests.ClassroomTenFrameChoice", .references = {"Classroom_Game_Assembly"}});
  // Each probe is registered with its lesson class as base and with a default constructor, so
  // reflection can relate it to the lesson and create it.
  m.Class<SumByTenFrameProbe>("Tests.ClassroomTenFrameChoice.SumByTenFrameProbe")
      .Base<MathChooseNumberByTenFrameActivity>()
      .DefaultConstructor();
  m.Class<BiggestSmallestProbe>("Tests.ClassroomTenFrameChoice.BiggestSmallestProbe")
      .Base<MathChooseBiggestSmallestByTenFrameActivity>()
      .DefaultConstructor();
}

}  // namespace ten_frame_fixture

void TenFrameLessonTest::SetUp() {
  NumberDrumTest::SetUp();
  ten_frame_fixture::RegisterTenFrameTestTypes();
  // Created without a parent, so Crosses(), which looks at a frame's own children, does not count
  // the template itself.
  crossTemplate = CreateObject("Cross");
  crossTemplate->SetActive(false);
  // This loop gives clips to 1 through 10; zero and sums above ten get none from it.
  for (int i = 1; i <= 10; ++i) Phrase(Base::Format("classroom_number_{0}", i), kNumberSeconds);
}

Ref<TenFrame> TenFrameLessonTest::Frame(const Ref<Platform::Transform>& parent,
                                        const std::string& name, float x) {
  auto frame = CreateWith<TenFrame>(name, parent);
  for (int i = 0; i < 10; ++i) {
    auto cell =
        CreateWith<Platform::SpriteRenderer>(Base::Format("Cell{0}", i), frame->Transform());
    // Two rows of five: with x = -6, cell 0 is at (-6, 2), cell 4 at (-2, 2), cell 5 at (-6, 1)
    // and cell 9 at (-2, 1).
    cell->Transform()->SetPosition({x + static_cast<float>(i % 5), i < 5 ? 2.0f : 1.0f, 0.0f});
    // The renderer is turned off rather than the object, so the Outline child can still be
    // switched on by itself.
    cell->SetEnabled(false);
    CreateWith<Platform::SpriteRenderer>("Outline", cell->Transform())
        ->GameObject()
        ->SetActive(false);
    // The push order is the cell index that OutlineShown and CellAlpha take.
    frame->_items.push_back(cell);
  }
  return frame;
}

Ref<Mathpath> TenFrameLessonTest::Path(const Ref<Platform::Transform>& parent,
                                       const std::string& name) {
  auto object = CreateObject(name, parent);
  // Kept inactive until _numbers holds all ten tiles, so activation comes after the list is
  // complete.
  object->SetActive(false);
  auto path = object->AddComponent<Mathpath>();
  for (int i = 0; i < 10; ++i) {
    auto tile = CreateObject(Base::Format("Tile{0}", i), object->Transform());
    // Tile index and label differ by one: index 0 reads "1" and index 9 reads "10".
    CreateWith<Platform::RichTextWorld>("Label", tile->Transform())->SetText(std::to_string(i + 1));
    CreateWith<Platform::SpriteRenderer>("Back", tile->Transform());
    path->_numbers.push_back(tile);
  }
  object->SetActive(true);
  return path;
}

Ref<Platform::SpriteRenderer> TenFrameLessonTest::Sprite(const Ref<Platform::Transform>& parent,
                                                         const std::string& name,
                                                         const Platform::Vector3& position) {
  auto sprite = CreateWith<Platform::SpriteRenderer>(name, parent);
  sprite->Transform()->SetPosition(position);
  sprite->GameObject()->SetActive(false);
  return sprite;
}

Ref<SumByTenFrameProbe> TenFrameLessonTest::MakeNumberLesson() {
  auto lesson = MakeDrumLesson<SumByTenFrameProbe>("Ten frame lesson");
  const auto root = lesson->Transform();
  lesson->_parrots = Frame(root, "Parrots", -6.0f);
  lesson->_monkeys = Frame(root, "Monkeys", 2.0f);
  // The highlight frames use the same x as the frames they belong to, so each highlight cell lies
  // exactly on its counterpart.
  lesson->_parrotsHighlight = Frame(root, "ParrotsHighlight", -6.0f);
  lesson->_monkeysHighlight = Frame(root, "MonkeysHighlight", 2.0f);
  lesson->_crossTemplate = crossTemplate;
  lesson->GameObject()->SetActive(true);
  return lesson;
}

Ref<BiggestSmallestProbe> TenFrameLessonTest::MakeBiggestSmallestLesson(bool withSecondPath) {
  const auto rootObject = LessonRoot("Biggest or smallest lesson");
  auto lesson = rootObject->AddComponent<BiggestSmallestProbe>();
  const auto root = rootObject->Transform();
  lesson->_camera = camera;
  lesson->_gates = Gates(rootObject);
  lesson->_mossel = Mascot(rootObject);
  lesson->_helpHand = helpHand;
  lesson->_movingHelpHand = movingHelpHand;
  lesson->_parrots = Frame(root, "Parrots", -6.0f);
  lesson->_monkeys = Frame(root, "Monkeys", 2.0f);
  lesson->_crossTemplate = crossTemplate;
  lesson->_moreOrLess = Sprite(root, "MoreOrLess", {0.0f, 1.5f, 0.0f});
  lesson->_mathpath = Path(root, "Mathpath");
  // Without the second path _mathpath2 is left unset, which gives a test the lesson with a single
  // strip.
  if (withSecondPath) lesson->_mathpath2 = Path(root, "Mathpath2");
  lesson->_parrotsButtonHighlight = Sprite(root, "ParrotsButtonHighlight", {-4.0f, -3.0f, 0.0f});
  lesson->_monkeysButtonHighlight = Sprite(root, "MonkeysButtonHighlight", {4.0f, -3.0f, 0.0f});
  rootObject->SetActive(true);
  return lesson;
}

ClassroomActivityData TenFrameLessonTest::Data(std::int32_t number, std::int32_t number2,
                                               const std::string& config, std::int32_t maxNumber) {
  ClassroomActivityData data = DataWith({{"number", std::to_string(number)},
                                         {"number2", std::to_string(number2)},
                                         {"maxNumber", std::to_string(maxNumber)}});
  data.Config = config;
  return data;
}

bool TenFrameLessonTest::OutlineShown(const Ref<TenFrame>& frame, std::int32_t cell) {
  // The cell must be 0 to 9; the index is not checked here.
  const auto outline = frame->Items()[static_cast<std::size_t>(cell)]->Transform()->Find("Outline");
  // Reads the outline's own switch, so it can be true under an inactive parent; a cell without an
  // outline gives false.
  return outline && outline->GameObject()->ActiveSelf();
}

float TenFrameLessonTest::CellAlpha(const Ref<TenFrame>& frame, std::int32_t cell) {
  return frame->Items()[static_cast<std::size_t>(cell)].As<Platform::SpriteRenderer>()->Color().a;
}

std::vector<Ref<Platform::Transform>> TenFrameLessonTest::Crosses(const Ref<TenFrame>& frame) {
  std::vector<Ref<Platform::Transform>> crosses;
  const auto transform = frame->Transform();
  // Looks at direct children whose name is exactly "Cross", in child order.
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const auto child = transform->GetChild(i);
    if (child->GameObject()->Name() == "Cross") crosses.push_back(child);
  }
  return crosses;
}

}  // namespace Velmoor::App::Classroom::Testing
