// The placement test's colouring by number: judging and details (read by the real colouring
// analyzer), the picture's animations, the sparkles and the colouring hint.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/placement/MathPreassesmentColoringActivity.h"
#include "classroom/activities/placement/PaintNumber.h"
#include "classroom/level/PreassesmentActivityAnalyzerBase.h"
#include "classroom/numbers/MixedNumber.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/widgets/painting/FillPainter.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"
#include "tests/classroom/level/LevelRunnerFakes.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using ColoringLesson = MathPreassesmentColoringActivity;

// The picture's animator: "Right" plays "Action" and "Wrong" plays "Wrong", half a second each.
const char* const kColoringPictureController = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Right", "type": "Trigger"},
                 {"name": "Wrong", "type": "Trigger"}],
  "clips": [{"name": "Still", "length": 1, "wrapMode": "Loop"}, {"name": "Action", "length": 0.5},
            {"name": "Wrong", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Still", "motion": "Still", "transitions": [
      {"to": "Action", "conditions": [{"mode": "If", "parameter": "Right"}]},
      {"to": "Wrong", "conditions": [{"mode": "If", "parameter": "Wrong"}]}]},
    {"name": "Action", "motion": "Action", "transitions": [{"to": "Still", "exitTime": 1}]},
    {"name": "Wrong", "motion": "Wrong", "transitions": [{"to": "Still", "exitTime": 1}]}]}]})";

// 100 × 60: three boxes side by side (x 10..30, 40..60, 70..90; y 20..40). With the background
// seed at (0, 0) the boxes are zones 2, 3 and 4.
bool ColoringBoxes(int x, int y) {
  // A box is only its outline: (10, 30) lies on the left edge and counts, (20, 30) lies inside and
  // does not. Each outline is closed, which keeps the three insides apart from each other and from
  // the background.
  auto box = [&](int x0, int x1) {
    return x >= x0 && x <= x1 && y >= 20 && y <= 40 && (x == x0 || x == x1 || y == 20 || y == 40);
  };
  return box(10, 30) || box(40, 60) || box(70, 90);
}

// The world point over texture pixel (x, y) of the picture centred at the origin.
Vector3 ColoringPixel(float x, float y) { return {x + 0.5f - 50.0f, y + 0.5f - 30.0f, 0.0f}; }

// Draws a small picture with three outlined boxes, puts number labels over it and pots under it,
// and plays the lesson by picking pots and tapping pixels. Build must come before Show, and a test
// may call it again for a new lesson, switching off the old root first. Pots are picked by index,
// not by number, and taps are given in texture pixels.
class ColoringTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    paintCamera = CreateWith<Platform::Camera>("PaintCamera");
    paintCamera->SetOrthographic(true);
    // The orthographic size is half the height of the view, so 1080 world units fit from top to
    // bottom, far more than the 60 of the picture. The camera stands at z -10, in front of the
    // picture at z 0.
    paintCamera->SetOrthographicSize(540);
    paintCamera->Transform()->SetPosition({0, 0, -10});
  }

  // The lesson with labels (number, texture pixel) and pots (number); not yet started.
  void Build(const std::vector<std::pair<int, Platform::Vector2>>& labels,
             const std::vector<int>& pots, int maxParticles = 1000) {
    root = CreateObject("Colouring lesson");
    root->SetActive(false);
    lesson = root->AddComponent<ColoringLesson>();
    lesson->_camera = paintCamera;
    lesson->_mossel = Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController,
                               "Mossel");
    lesson->_coloring = Animated(CreateObject("Picture", root->Transform()),
                                 kColoringPictureController, "Picture");
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_wall = CreateObject("Wall", root->Transform());

    auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(100, 60);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x)
        texture->SetPixel(x, y, Platform::Color32(0, 0, 0, ColoringBoxes(x, y) ? 255 : 0));
    texture->Apply();
    lesson->_borders = CreateWith<Platform::SpriteRenderer>("Borders", root->Transform());
    // One pixel per unit and a centred pivot make texture pixels and world units the same size,
    // which ColoringPixel relies on: it takes off 50 and 30, half the texture's width and height,
    // and adds 0.5 to reach the pixel's centre.
    lesson->_borders->SetSprite(Platform::Sprite::Create(texture, Platform::Rect(0, 0, 100, 60),
                                                         {0.5f, 0.5f}, 1.0f, 0,
                                                         Platform::SpriteMeshType::FullRect));
    area = CreateWith<Quarn::Components::Events::PointerEventProxyComponent>("TouchArea",
                                                                             root->Transform());
    lesson->_drawingZone = area;
    lesson->_backgroundZones = {{0, 0}};
    particles = CreateWith<Platform::ParticleSystem>("Sparkles", root->Transform());
    particles->Main().maxParticles = maxParticles;
    lesson->_disappearParticleSystem = particles;

    for (const auto& [number, pixel] : labels) {
      auto label = CreateWith<MixedNumber>(Base::Format("Label{0}", number), root->Transform());
      auto text = CreateWith<TextNumber>("Number", label->Transform());
      text->_text = CreateWith<Platform::RichTextWorld>("Text", text->Transform());
      label->_simpleNumber = text;
      label->SetInfo(MixedNumber::Type::Number, number);
      // The position ties a label to a zone. Pixel (20, 30) becomes world (-29.5, 0.5), inside the
      // first box, so a label there numbers zone 2.
      label->Transform()->SetPosition(ColoringPixel(pixel.x, pixel.y));
      lesson->_numbers.push_back(label);
    }
    for (std::size_t i = 0; i < pots.size(); ++i) {
      auto pot = CreateWith<PaintNumber>(Base::Format("Pot{0}", pots[i]), root->Transform());
      pot->_text = CreateWith<Platform::RichTextWorld>("Text", pot->Transform());
      pot->_paint = CreateWith<Platform::SpriteRenderer>("Paint", pot->Transform());
      pot->_paint->SetColor(i == 0 ? Platform::Color::Red() : Platform::Color::Blue());
      pot->_number = pots[i];
      pot->Transform()->SetPosition({static_cast<float>(i) * 3.0f, -40.0f, 0.0f});
      lesson->_paints.push_back(pot);
    }
    root->SetActive(true);
  }
  void Show() {
    lesson->Show(screen, {}, DataWith());
    Step();
  }
  void Tap(float x, float y) {
    // The pixel goes through the same camera that the lesson holds, so the lesson can turn the
    // screen point back into that pixel. The event is then handed straight to the touch area.
    const Vector3 screenPoint = paintCamera->WorldToScreenPoint(ColoringPixel(x, y));
    Platform::PointerEventData data({});
    data.SetPosition({screenPoint.x, screenPoint.y});
    area->OnPointerDown(data);
    Step();
  }
  void Pick(int pot) {
    lesson->_paints[static_cast<std::size_t>(pot)]->ButtonClickHandler();
    Step();
  }
  std::map<std::string, bool> Details() const {
    std::map<std::string, bool> flags;
    if (!lesson->Result().Details) return flags;
    for (const auto& [key, value] : *lesson->Result().Details) flags[key] = value.Cast<bool>();
    return flags;
  }
  bool Accept() {
    bool done = false;
    lesson->UpdateResult([&done] { done = true; });
    // Gives up after 900 steps, fifteen seconds at 60 steps a second, so a callback that never
    // comes fails the test instead of hanging it.
    for (int i = 0; i < 900 && !done; ++i) Step();
    return done;
  }

  Ref<Platform::Camera> paintCamera;
  Ref<Platform::GameObject> root;
  Ref<ColoringLesson> lesson;
  Ref<Quarn::Components::Events::PointerEventProxyComponent> area;
  Ref<Platform::ParticleSystem> particles;
};

TEST_F(ColoringTest, LabelsMapToTheirZonesAndTheFirstPotIsSelected) {
  Build({{3, {20, 30}}, {5, {50, 30}}}, {3, 5});
  Show();
  // Keys are zone ids and values are the label numbers: the 3 lies in zone 2 and the 5 in zone 3.
  // The third box has no label and so no entry.
  EXPECT_EQ(lesson->NumberZones(), (std::map<int, std::int32_t>{{2, 3}, {3, 5}}));
  EXPECT_EQ(lesson->SelectedPaint(), lesson->_paints[0]);
  EXPECT_TRUE(lesson->_paints[0]->IsSelected());
  EXPECT_EQ(lesson->_paints[1]->CurrentNumber(), 5) << "a pot shows its number";
}

// The result and the details can differ. Filling the unlabelled third box makes the result Failed,
// yet both numbers stay true, and the analyzer still gives winLevel because it goes by the
// details. With both numbers false it picks L3, the level of the first listed result, and not L5.
TEST_F(ColoringTest, JudgingAndDetailsDriveTheColouringAnalyzer) {
  struct Case {
    const char* name;
    // (pot index, pixel x) taps in order, all at y 30.
    std::vector<std::pair<int, float>> taps;
    ResultType result;
    std::map<std::string, bool> details;
    const char* level;
  };
  const std::vector<Case> cases = {
      {"right", {{0, 20}, {1, 50}}, ResultType::Completed, {{"3", true}, {"5", true}}, "LW"},
      {"an unlabelled zone too",
       {{0, 20}, {1, 50}, {1, 80}},
       ResultType::Failed,
       {{"3", true}, {"5", true}},
       "LW"},
      {"swapped paints", {{1, 20}, {0, 50}}, ResultType::Failed, {{"3", false}, {"5", false}}, "L3"},
      {"the last fill counts", {{1, 20}, {0, 20}, {1, 50}}, ResultType::Completed,
       {{"3", true}, {"5", true}}, "LW"},
      {"nothing filled", {}, ResultType::Failed, {{"3", false}, {"5", false}}, "L3"},
  };
  for (const Case& c : cases) {
    Build({{3, {20, 30}}, {5, {50, 30}}}, {3, 5});
    Show();
    for (const auto& [pot, x] : c.taps) {
      Pick(pot);
      Tap(x, 30);
    }
    EXPECT_EQ(lesson->CheckResult(), c.result) << c.name;
    EXPECT_TRUE(Accept()) << c.name;
    EXPECT_EQ(lesson->Result().Result, c.result) << c.name;
    EXPECT_EQ(Details(), c.details) << c.name;
    // The wall goes away only with a completed result; after a failed one it stays active.
    EXPECT_EQ(lesson->_wall->ActiveSelf(), c.result != ResultType::Completed) << c.name;

    FakeNeighbours neighbours;
    FakeActivity accepted(neighbours, "Any");
    accepted.className = "Velmoor.App.Classroom.MathPreassesmentColoringActivity";
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"resultsCount", "2"},
                                                          {"result1", "3"},
                                                          {"result1level", "L3"},
                                                          {"result2", "5"},
                                                          {"result2level", "L5"},
                                                          {"winLevel", "LW"},
                                                          {"failGoals", "*|f"},
                                                          {"winGoals", "*|w"}})
      accepted.data.Properties.Set(key, value);
    accepted.result = lesson->Result();
    auto analyzer = PreassesmentActivityAnalyzerBase::Create(accepted);
    analyzer->Analyze(accepted);
    EXPECT_EQ(analyzer->Level, std::optional<std::string>(c.level)) << c.name;
    // The next Build makes a second scene beside this one, so the old lesson is switched off and
    // no longer runs next to the new one.
    root->SetActive(false);
  }
}

TEST_F(ColoringTest, TwoZonesOfOneNumberAreFalseWhenEitherIsWrongInAnyOrder) {
  for (const bool wrongFirst : {true, false}) {
    Build({{3, {20, 30}}, {3, {50, 30}}}, {3, 5});
    Show();
    Pick(wrongFirst ? 1 : 0);
    Tap(20, 30);
    Pick(wrongFirst ? 0 : 1);
    Tap(50, 30);
    // Both zones share the number 3, and the details have one entry for it. One zone gets the 5
    // and the other the 3, in either order, so a right zone judged later must not turn the false
    // back to true.
    EXPECT_TRUE(Accept());
    EXPECT_EQ(Details(), (std::map<std::string, bool>{{"3", false}})) << wrongFirst;
    root->SetActive(false);
  }
}

TEST_F(ColoringTest, ASecondShowBlanksTheCanvasAndKeepsThePot) {
  Build({{3, {20, 30}}, {5, {50, 30}}}, {3, 5});
  Show();
  Pick(1);
  Tap(50, 30);
  EXPECT_EQ(lesson->ColoringZones(), (std::map<int, std::int32_t>{{3, 5}}));
  EXPECT_FALSE(lesson->Painter()->GetDrawnZones().empty());
  EXPECT_TRUE(Accept());
  Show();
  EXPECT_TRUE(lesson->ColoringZones().empty());
  EXPECT_TRUE(lesson->Painter()->GetDrawnZones().empty());
  // Only the colouring starts over. The pot picked in the first round stays selected, where a
  // first showing selects pot 0, and the label zones are neither lost nor doubled.
  EXPECT_EQ(lesson->SelectedPaint(), lesson->_paints[1]);
  EXPECT_TRUE(lesson->_wall->ActiveSelf());
  EXPECT_EQ(lesson->NumberZones().size(), 2u);
}

TEST_F(ColoringTest, SparklesTakeEveryNthPointAndEveryPointWithoutAMaximum) {
  struct Case {
    std::size_t points;
    int maximum;
    int stride;
  };
  for (const Case& c : {Case{10, 5, 3}, Case{10, 1000, 1}, Case{10, 0, 1}, Case{10, -1, 1},
                        Case{400, 100, 5}}) {
    // The table fits points / maximum + 1 in whole numbers: 10 / 5 + 1 is 3, which takes 4 of the
    // 10 points, and 400 / 100 + 1 is 5, which takes 80. Both stay within the maximum. At zero or
    // below there is no limit and the stride is 1.
    EXPECT_EQ(ColoringLesson::SparkleStride(c.points, c.maximum), c.stride) << c.points << " " << c.maximum;
  }
  // A particle maximum of 0 sparkles over every filled point rather than dividing by zero.
  Build({{3, {20, 30}}}, {3}, 0);
  Show();
  Tap(20, 30);
  // Zone 2 is the box under the tap. With a stride of 1, one sparkle is emitted for each of its
  // points.
  EXPECT_EQ(static_cast<std::size_t>(lesson->SparklesEmitted()),
            lesson->Painter()->GetZoneWorldPoints(2).size());
}

TEST_F(ColoringTest, APictureWithoutItsStatesOrAnimatorDoesNotHoldUpTheTest) {
  struct Case {
    const char* controller;  // none: no animator at all
    int pot;                 // 0 right, 1 wrong
    const char* log;
  };
  const std::vector<Case> cases = {
      {kNumberGatesController, 0, "The picture has no state Action; the lesson goes on."},
      {kNumberGatesController, 1, "The picture has no state Wrong; the lesson goes on."},
      {nullptr, 0, "The picture's animator is missing for its \"Right\"."},
  };
  for (const Case& c : cases) {
    Build({{3, {20, 30}}}, {3, 5});
    if (c.controller) {
      // The picture that Build made is replaced before the lesson is shown. The gates' controller
      // has neither an "Action" nor a "Wrong" state, so the reaction asked for can never be
      // reached.
      lesson->_coloring =
          Animated(CreateObject("Still picture", root->Transform()), c.controller, "Still");
    } else {
      lesson->_coloring = {};
    }
    Show();
    Pick(c.pot);
    Tap(20, 30);
    bool done = false;
    lesson->UpdateResult([&done] { done = true; });
    // The time is fixed at 1.2 s because Accept would go on for up to fifteen and so let a long
    // wait for the picture pass.
    StepSeconds(1.2f);  // the mascot's half-second reaction and no more
    EXPECT_TRUE(done) << c.log;
    EXPECT_TRUE(ExpectLog(c.log, Platform::LogType::Error)) << c.log;
    root->SetActive(false);
  }
}

TEST_F(ColoringTest, TheHintPointsAtTheSelectedPotsLabelUntilTheFirstFill) {
  Build({{3, {20, 30}}, {5, {50, 30}}}, {3, 5});
  Show();
  std::vector<std::string> log;
  bool hand = false;
  bool next = false;
  for (int frame = 1; frame <= 30 * 60; ++frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    // Pick and Tap each run a step of their own, so the lesson's clock is one step ahead of t from
    // here and two steps ahead after the tap. At 1/60 s a step that is small beside the tenths in
    // the log.
    if (frame == 9 * 60) Pick(1);       // the next hint points at the 5
    if (frame == 14 * 60) Tap(50, 30);  // the first fill ends the hint
    Step();
    // The template was created outside the lesson, so this finds nothing until the lesson has put
    // a hand of that name among its children.
    const auto clone = lesson->Transform()->Find("HelpHand");
    const bool shown = clone && clone->GameObject()->ActiveSelf();
    if (shown != hand) {
      hand = shown;
      const Vector3 at = clone->Position();
      log.push_back(shown ? Base::Format("{0:0.0} hand at {1:0.0} {2:0.0}", t, at.x, at.y)
                          : Base::Format("{0:0.0} hand off", t));
    }
    if (NextHandShown() != next) {
      next = !next;
      log.push_back(Base::Format("{0:0.0} accept hand {1}", t, next ? "on" : "off"));
    }
  }
  // The labels lie over pixels (20, 30) and (50, 30) of the picture centred at the origin.
  const std::vector<std::string> expected = {"5.0 hand at -29.5 0.5", "6.5 hand off",
                                             "11.5 hand at 0.5 0.5", "13.0 hand off",
                                             "24.0 accept hand on", "25.5 accept hand off"};
  // A hint comes after 5 s and stays for 1.5 s, then the wait starts again: 6.5 + 5 gives 11.5,
  // now at the 5 because pot 1 was picked at 9 s. By the same count another would follow at about
  // 18 s, but the fill at 14 s ends them. The accept hand comes ten seconds after that fill.
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
