/*
 * Sets up a row of draggable choices facing a row of drop points, and drives a choice set by
 * calling the drag events directly. MakeChoices comes before either Initialize method, because
 * both pass on the choices that exist at that moment. The set's callbacks write to `journal`, so a
 * test can check which choice was lifted, placed or sent home, and in what order.
 */
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"

#include "base/DateTime.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/TextMesh.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;

// The margin allows for rounding after a flight; a distance of exactly 0.01 no longer counts as
// near.
bool NearPosition(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 0.01f; }

void ChoiceSetTest::MakeChoices(int count) {
  for (int i = 0; i < count; ++i) {
    const auto choice = CreateObject("Choice" + std::to_string(i));
    choice->Transform()->SetPosition({2.0f * static_cast<float>(i), -3.0f, 0.0f});
    choice->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    choice->AddComponent<Platform::SpriteRenderer>()->SetSortingOrder(3);
    choice->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    // The text sorts one above its sprite's 3, so it draws in front.
    CreateWith<Platform::TextMesh>("Text", choice->Transform())->SetSortingOrder(4);
    choices.push_back(choice);
  }
}

void ChoiceSetTest::MakeDropPoints(int count) {
  for (int p = 0; p < count; ++p) {
    const auto point = CreateObject("Point" + std::to_string(p))->Transform();
    // Point p stands 6 units straight above choice p: choice 2 is at (4, −3) and point 2 at (4,
    // 3).
    point->SetPosition({2.0f * static_cast<float>(p), 3.0f, 0.0f});
    points.push_back(point);
  }
  set.SetDropPoints(points);
}

std::vector<Ref<Platform::Component>> ChoiceSetTest::Objects() const {
  std::vector<Ref<Platform::Component>> objects;
  for (const auto& choice : choices) objects.push_back(choice->Transform());
  return objects;
}

// Entries carry the choice's index, such as "lift 0" or "home 2". The callbacks capture the
// fixture, so they must not run after it is gone.
void ChoiceSetTest::InitializePlain(bool resetScaleOnEndDrag) {
  const auto objects = Objects();
  set.InitializeChoices(
      objects, [this](std::int32_t i, auto) { journal.push_back("lift " + std::to_string(i)); },
      [this](std::int32_t i, auto) { journal.push_back("correct " + std::to_string(i)); },
      [this](std::int32_t i, auto) { journal.push_back("home " + std::to_string(i)); }, {}, 1.0f,
      resetScaleOnEndDrag);
}

// Writes the same journal words as InitializePlain, so both kinds of set can be checked against
// the same expectations.
void ChoiceSetTest::InitializeSwappable(bool resetScaleOnEndDrag) {
  const auto objects = Objects();
  MathChooseVariantActivity::InitializeSwappableChoices(
      set, objects, [this](std::int32_t i, auto) { journal.push_back("lift " + std::to_string(i)); },
      [this](std::int32_t i, auto) { journal.push_back("correct " + std::to_string(i)); },
      [this](std::int32_t i, auto) { journal.push_back("home " + std::to_string(i)); }, {},
      resetScaleOnEndDrag);
}

// Begins a drag without moving the choice; `index` must be one made by MakeChoices, as it is not
// checked.
void ChoiceSetTest::Lift(int index) {
  choices[static_cast<std::size_t>(index)]
      ->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>()
      ->CallBeginDrag(Base::DateTime::Now());
}

// Moves the choice first, so the drag ends at `at`. No frame is stepped, which leaves any flight
// for the caller to run.
void ChoiceSetTest::Release(int index, const Vector3& at) {
  const auto& choice = choices[static_cast<std::size_t>(index)];
  choice->Transform()->SetPosition(at);
  choice->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>()->CallEndDrag(
      Base::DateTime::Now());
}

Vector3 ChoiceSetTest::PositionOf(int index) const {
  return choices[static_cast<std::size_t>(index)]->Transform()->Position();
}

// Inactive children are searched too; a missing text and an empty one both give an empty string.
std::string ChoiceSetTest::TextOf(int index) const {
  const auto text =
      choices[static_cast<std::size_t>(index)]->GetComponentInChildren<Platform::TextMesh>(true);
  return text ? std::string(text->Text()) : std::string();
}

}  // namespace Velmoor::App::Classroom::Testing
