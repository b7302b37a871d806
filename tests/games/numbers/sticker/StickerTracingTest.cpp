// Tracing a number sticker: segments completing by their marked control points, the spoken
// numbers, strokes that fade or break, numbering across outlines, restoring saved marks, and each
// outline completing exactly once. Marks are set on the points themselves and the strokes run far
// from the contour, so only the counting under test decides.

#include <gtest/gtest.h>

#include <numeric>

#include "games/numbers/sticker/ControlPointController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "tests/games/numbers/sticker/StickerTracingFixture.h"

namespace Velmoor::App::Numbers::TracingTesting {
namespace {

// Lists first to last with both ends included, so Range(0, 14) has 15 entries. Last must not be
// below first - 1, or the size wraps round to a huge value.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> list(static_cast<std::size_t>(last - first + 1));
  std::iota(list.begin(), list.end(), first);
  return list;
}

class StickerTracing : public StickerTracingTest {
 protected:
  // A fresh sticker for the next case of a table.
  void Restart(std::vector<OutlineSpec> outlines = {OutlineSpec{}}) {
    if (sticker) sticker->Close();
    sticker.reset();
    // One frame passes between closing the old sticker and building the new one, so delayed
    // removals can finish.
    Step();
    // Without this reset, Start would restore the marks saved by the previous case.
    records->Get(kLevelId)->ResetStickerDataList();
    Start(BuildView(std::move(outlines)));
  }
  void MarkList(const std::vector<std::int32_t>& list) {
    for (std::int32_t i : list) Mark(i, i);
  }
  // Everything but one point, which the completing stroke then marks itself: a stroke that marks
  // nothing is dropped.
  void MarkAllBut(std::int32_t spared) {
    // Works for four-dot outlines, whose last control point is 4 * 20 = 80. A spared point of 0 is
    // fine, because Mark(0, -1) does nothing.
    Mark(0, spared - 1);
    Mark(spared + 1, 80);
  }
  bool Marked(std::int32_t i) const {
    return sticker->ControlPoints()[static_cast<std::size_t>(i)]->State() == DrawPointState::Marked;
  }
};

TEST_F(StickerTracing, ContourSamplesFollowTheOutlineAndItsDirection) {
  struct Case {
    bool inverted;
    Platform::Vector3 dot1;
  };
  for (const Case c : {Case{false, {2, -2, 1}}, Case{true, {-2, 2, 1}}}) {
    SCOPED_TRACE(c.inverted);
    Restart({OutlineSpec{{0.0f, 0.25f, 0.5f, 0.75f}, c.inverted}});
    const auto& samples = sticker->ContourPoints();
    // Four segments of 20 steps make 80 steps with 3 contour samples each, plus the closing
    // sample: 241. Control point i therefore sits on sample 3 * i, and dot 1, which is point 20,
    // on sample 60.
    ASSERT_EQ(samples.size(), 3u * 80u + 1u);
    EXPECT_NEAR((samples.front() - samples.back()).Magnitude(), 0.0f, 1e-4f);
    ASSERT_EQ(sticker->ControlPoints().size(), 81u);
    const auto& dot1 = sticker->ControlPoints()[20];
    EXPECT_EQ(dot1->CountourPointIndex(), 60);
    EXPECT_NEAR((dot1->Position() - c.dot1).Magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(Marked(0));
  }
}

TEST_F(StickerTracing, WithTheArrowTipTheFirstDotStartsMarked) {
  level->ShowMarkerArrowTip = true;
  Restart();
  EXPECT_TRUE(Marked(0));
  EXPECT_FALSE(Marked(20));
}

// A segment counts both of its dots, so segment 0 is points 0 to 20. It needs 16 marked points,
// and one of them must be 18, 19 or 20. The table keeps the count at 16 while moving the last
// mark, then lowers the count to 15.
TEST_F(StickerTracing, ASegmentCompletesAtSixteenOfItsTwentyOnePointsWithOneOfItsLastThree) {
  struct Case {
    std::vector<std::int32_t> marked;
    bool completes;
  };
  auto with = [](std::vector<std::int32_t> list, std::int32_t extra) {
    list.push_back(extra);
    return list;
  };
  const Case cases[] = {
      {with(Range(0, 14), 18), true},   // 16 with the point before the end's neighbour
      {with(Range(0, 14), 20), true},   // 16 with the next dot itself
      {Range(0, 15), false},            // 16, none of the last three
      {with(Range(0, 14), 17), false},  // 16, one short of the last three
      {with(Range(0, 13), 19), false},  // 15
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.marked.size() << " marked, last " << c.marked.back());
    Restart();
    MarkList(c.marked);
    // The stroke is left open, so completion is seen to happen without the pointer being released.
    StrokeAway(false);
    EXPECT_EQ(sticker->CurrentSegmentIndex(), c.completes ? 1 : 0);
    if (c.completes) {
      // Completing fills the gaps: with 16 points marked beforehand, the stroke marks the other 21
      // - 16 = 5 and records them as its own.
      for (std::int32_t i = 0; i <= kM; ++i) EXPECT_TRUE(Marked(i)) << i;
      EXPECT_EQ(sticker->CurrentDrawingState()->MarkedControlPoints.size(),
                static_cast<std::size_t>(kM + 1) - c.marked.size());
    }
  }
}

// Two dots make 41 points, and the last segment is 20 to 40. Marks up to 35 give it 16 points,
// which is enough although 38 to 40 are unmarked; marks up to 34 give 15. One stroke can complete
// both segments in a row, hence the index of 2.
TEST_F(StickerTracing, TheLastSegmentCompletesByCountAlone) {
  const OutlineSpec twoDots{{0.0f, 0.5f}};
  for (const auto& [last, completes] : {std::pair{35, true}, std::pair{34, false}}) {
    SCOPED_TRACE(last);
    Restart({twoDots});
    Mark(0, last);  // segment 0 whole, then 21..last of the last one, its end not reached
    StrokeAway(false);
    EXPECT_EQ(sticker->CurrentSegmentIndex(), completes ? 2 : 1);
  }
}

TEST_F(StickerTracing, TheLastSegmentPlaysNoSoundAndNoNumber) {
  Restart({OutlineSpec{{0.0f, 0.5f}}});
  // Dot 20 is left for the stroke to mark, so the stroke isn't dropped on release.
  Mark(0, kM - 1);
  StrokeAway();
  ASSERT_EQ(sticker->CurrentSegmentIndex(), 1);
  // Longer than the 0.5 s number clip, so whatever is heard later can't come from the first
  // segment.
  StepSeconds(1.0f);
  ASSERT_FALSE(numbersAudio->IsPlaying());
  Mark(kM + 1, kM + 16);
  StrokeAway(false);
  EXPECT_EQ(sticker->CurrentSegmentIndex(), 2);
  // A frame passes first, so a sound started with a delay of one frame would also be noticed.
  Step();
  EXPECT_FALSE(numbersAudio->IsPlaying());
  EXPECT_EQ(Heard(), 0.0f);
}

TEST_F(StickerTracing, AReachedDotsNumberIsSpokenInTheFirstLanguageThenTheSecond) {
  struct Case {
    std::vector<std::string> languages;
    float later;  // heard after the first clip's 0.5 s
  };
  // The second language is heard only when the list holds exactly two; with three names, silence
  // is expected after the first clip.
  const Case cases[] = {{{"English"}, 0.0f},
                        {{"English", "Deutsch"}, 0.5f},
                        {{"English", "Deutsch", "English"}, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languages.size());
    languages = c.languages;
    Restart();
    // Lets the previous case's second clip run out; about 0.3 s of it may remain after the last
    // check.
    StepSeconds(1.0f);
    Mark(0, kM);
    StrokeAway(false);
    ASSERT_EQ(sticker->CurrentSegmentIndex(), 1);
    Step();
    EXPECT_EQ(Heard(), 0.375f);  // the dot's sound with the first language's number
    // The dot's clip lasts 0.1 s, so by now only the number is left in the mix.
    StepSeconds(0.25f);
    EXPECT_EQ(Heard(), 0.25f);
    // About 0.7 s after the start: the first clip ended at 0.5 s, and a second one would play
    // until about 1 s.
    StepSeconds(0.45f);
    EXPECT_EQ(Heard(), c.later);
  }
}

TEST_F(StickerTracing, TheNextOutlineStartsAtStartingNumberPlusItsPartsTimesTheIncrement) {
  level->StartingNumber = 3;
  level->StartingNumberIncrement = 10;
  Restart({OutlineSpec{}, OutlineSpec{{0.1f, 0.35f, 0.6f, 0.85f}}});
  // The stroke marks point 19, which completes segment 0; the other three are already full, so the
  // whole outline finishes in this one stroke.
  MarkAllBut(19);
  StrokeAway();
  EXPECT_EQ(Record().CompletedCount, 1);
  // After an outline completes, its marks are cleared and the start number is -1 until the next
  // outline saves its own.
  EXPECT_EQ(Record().StartNumber, -1);
  EXPECT_TRUE(Record().MarkedControlPoints.empty());
  // The next outline is set up only after the completion has played out. Its points are new, so
  // point 5 is unmarked again.
  StepSeconds(3.2f);
  ASSERT_EQ(sticker->CompletedOutlines(), 1);
  ASSERT_EQ(sticker->ControlPoints().size(), 81u);
  EXPECT_EQ(sticker->CurrentSegmentIndex(), 0);
  EXPECT_FALSE(Marked(5));

  // 17 marks including 18 are enough for segment 0; the stroke fills in 16, 17, 19 and 20.
  MarkList(Range(0, 15));
  Mark(18, 18);
  StrokeAway();
  // One outline is completed, so numbering starts at 3 + 1 * 10 = 13.
  EXPECT_EQ(Record().StartNumber, 3 + 1 * 10);
  EXPECT_EQ(Record().MarkedControlPoints, Range(0, 20));
}

TEST_F(StickerTracing, PointersOfIdOneAndAboveAreIgnored) {
  for (const auto& [id, drawn] :
       {std::pair{-1, true}, std::pair{0, true}, std::pair{1, false}, std::pair{2, false}}) {
    SCOPED_TRACE(id);
    Restart();
    // The segment is one stroke away from completing, so an accepted pointer shows up in the index
    // and an ignored one leaves it at 0.
    Mark(0, kM - 1);
    Press({6.0f, 4.0f}, id);
    MoveTo({6.5f, 4.0f}, id);
    Release({6.5f, 4.0f}, id);
    EXPECT_EQ(sticker->CurrentDrawingState() != nullptr, drawn);
    EXPECT_EQ(sticker->CurrentSegmentIndex(), drawn ? 1 : 0);
    EXPECT_EQ(sticker->DrawingStates().size(), drawn ? 1u : 0u);
  }
  // A second finger during a stroke adds nothing to it.
  Restart();
  Press({6.0f, 4.0f});
  const auto points = sticker->CurrentDrawingState()->Points.size();
  // This drag crosses the whole sticker, so it would add many points if the second pointer were
  // accepted.
  MoveTo({-6.0f, -4.0f}, 1);
  Release({-6.0f, -4.0f}, 1);
  EXPECT_EQ(sticker->CurrentDrawingState()->Points.size(), points);
  MoveTo({6.5f, 4.0f});
  EXPECT_GT(sticker->CurrentDrawingState()->Points.size(), points);
}

TEST_F(StickerTracing, AStrokeThatMarksNothingFadesAndLeavesTheSegmentWhereItWas) {
  Restart();
  Mark(0, kM - 1);
  // The first stroke marks dot 20 and is kept. The next one finds segment 1 with only its starting
  // dot marked, so it has nothing to mark and is dropped.
  StrokeAway();
  ASSERT_EQ(sticker->CurrentSegmentIndex(), 1);
  StepSeconds(1.0f);

  StrokeAway();
  const auto stroke = sticker->CurrentDrawingState();
  // The reference turns false once the line is destroyed, so it is taken while the line still
  // exists. The stroke itself is held too, so its marks can be read after it was dropped.
  const Ref<Platform::ParticleSystem> line = stroke->DrawingLine;
  ASSERT_TRUE(line);
  EXPECT_TRUE(stroke->MarkedControlPoints.empty());
  EXPECT_EQ(sticker->CurrentSegmentIndex(), 1);
  EXPECT_EQ(sticker->DrawingStates().size(), 1u);
  // The fade is checked half-way, with alpha strictly between 0 and 255, and again after 0.65 s in
  // all, when the line must be gone.
  StepSeconds(0.25f);
  ASSERT_TRUE(line);
  ASSERT_GT(line->ParticleCount(), 0);
  const auto alpha = line->Particles().front().startColor.a;
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 255);
  StepSeconds(0.4f);
  EXPECT_FALSE(line);
  EXPECT_EQ(Record().MarkedControlPoints, Range(0, kM));
}

TEST_F(StickerTracing, AStrokeThatLeavesTheContourTurnsRedAndStopsCounting) {
  Restart();
  Press({-2.0f, -2.0f});
  MoveTo({-1.0f, -2.0f});
  ASSERT_TRUE(sticker->CurrentDrawingState()->OnContour);
  EXPECT_FALSE(sticker->CurrentDrawingState()->DrawIsBroken());
  // This point is inside the square, 1 unit from both the left and the top side, which is too far
  // for the stroke to stay on the contour.
  MoveTo({-1.0f, 1.0f});
  const auto& stroke = *sticker->CurrentDrawingState();
  EXPECT_TRUE(stroke.DrawIsBroken());
  // The whole stroke is recoloured, including the points that were drawn on the contour.
  for (const auto& color : stroke.Colors) EXPECT_EQ(color, (Platform::Color32{255, 0, 0, 255}));
  // These marks would complete segment 0 for an unbroken stroke, so the unchanged index shows that
  // counting has stopped.
  Mark(0, kM);
  MoveTo({-1.5f, 1.0f});
  EXPECT_EQ(sticker->CurrentSegmentIndex(), 0);
}

// The limit is a squared distance. For side 4 it is 16 / 240 / 20 = 0.00333, a step of about
// 0.0577, so a swipe of 1 needs 17.3 steps, rounded up to 18. For side 8 it is 0.00667, a step of
// about 0.0816, so 12.2 becomes 13. The press adds one point to each.
TEST_F(StickerTracing, AFastSwipeInsertsEvenlySpacedPointsByTheStickersOwnSegmentLength) {
  // Squares of 4 and 8: the allowed squared step is L / (3T) / M of each.
  struct Case {
    float side;
    std::size_t points;  // the press, then ceil(sqrt(1 / max)) points for a swipe of 1
  };
  std::vector<std::shared_ptr<NumbersStickerController>> kept;
  for (const Case c : {Case{4.0f, 1 + 18}, Case{8.0f, 1 + 13}}) {
    SCOPED_TRACE(c.side);
    Start(BuildView({OutlineSpec{}}, c.side));
    // Start replaces the fixture's pointer, so this list keeps the first controller alive to be
    // read again after the second has worked out its own limit.
    kept.push_back(sticker);
    EXPECT_NEAR(sticker->MaxContourSegmentLenght(), 4.0f * c.side / 240.0f / 20.0f, 1e-6f);
    Press({6.0f, 4.0f});
    MoveTo({7.0f, 4.0f});
    const auto& points = sticker->CurrentDrawingState()->Points;
    ASSERT_EQ(points.size(), c.points);
    const float step = 1.0f / static_cast<float>(c.points - 1);
    for (std::size_t i = 0; i < points.size(); ++i)
      EXPECT_NEAR(points[i].x, 6.0f + step * static_cast<float>(i), 2e-3f) << i;
  }
  // Each sticker kept its own; the shared configuration is as it was.
  EXPECT_NEAR(kept[0]->MaxContourSegmentLenght(), 16.0f / 240.0f / 20.0f, 1e-6f);
  EXPECT_FLOAT_EQ(difficulty.GameConfig.MaxContourSegmentLenght, 0.005f);
  // TearDown closes only the second controller, which is still the current one.
  kept[0]->Close();
}

TEST_F(StickerTracing, TheMovingHandRunsAlongTheFirstSegmentWhileZoomedIn) {
  level->ShowHandTip = true;
  Restart();
  Step(2);
  // The search runs under the view, so it finds the sticker's copy and not the template, which is
  // a root object.
  const auto hand = view->Transform()->Find("MoveHand");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->GameObject()->ActiveSelf());
  StepSeconds(0.3f);
  EXPECT_GT(hand->Position().x, sticker->ContourPoints().front().x + 0.1f);
  // The first segment is the bottom side, so the hand moves in x while y stays at -2.
  EXPECT_NEAR(hand->Position().y, -2.0f, 1e-3f);
  EXPECT_NEAR(hand->GetChild(0)->LocalScale().x, 0.4f, 1e-6f);
  sticker->SetMaximized(false);
  Step();
  // Leaving the zoom destroys the hand rather than hiding it, which is why the reference itself is
  // tested.
  EXPECT_FALSE(hand);
}

// Extra strokes come right after the completion and then at about 0.2 s, 1.2 s and 3.7 s. None of
// them may count the outline again. With two outlines the last stroke meets the second one, which
// must still be at its first segment.
TEST_F(StickerTracing, AnOutlineCompletesOnceWhatEverStrokesEndWhileItsCompletionIsPending) {
  for (const std::size_t outlines : {1u, 2u}) {
    SCOPED_TRACE(outlines);
    Restart(std::vector<OutlineSpec>(outlines));
    MarkAllBut(19);
    StrokeAway();
    ASSERT_EQ(sticker->CompletedOutlines(), 1);
    StrokeAway();  // while the stroke glides onto the contour
    StepSeconds(0.2f);
    StrokeAway();
    StepSeconds(1.0f);
    StrokeAway();  // after the completion, before the next outline
    StepSeconds(2.5f);
    StrokeAway();
    EXPECT_EQ(sticker->CompletedOutlines(), 1);
    if (outlines == 1) {
      EXPECT_TRUE(sticker->IsCompleted());
    } else {
      EXPECT_FALSE(sticker->IsCompleted());
      EXPECT_EQ(Record().CompletedCount, 1);
      EXPECT_EQ(sticker->CurrentSegmentIndex(), 0);
    }
  }
}

TEST_F(StickerTracing, RestoredMarksPutTheStrokeBackAndAFullyTracedOutlineCompletesOnce) {
  struct Case {
    std::size_t outlines;
    bool savedCompleted;
    std::int32_t savedCompletedCount;
    bool completed;
  };
  // Full marks finish a single outline whether or not completion was saved. With two outlines they
  // finish the sticker only if one is already counted; otherwise they finish the first and leave
  // the second to trace.
  const Case cases[] = {
      {1, false, 0, true}, {1, true, 0, true}, {2, false, 0, false}, {2, true, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.outlines << " outlines, saved completed " << c.savedCompleted);
    // The steps of Restart are repeated here because the record has to be filled between its reset
    // and Start.
    if (sticker) sticker->Close();
    sticker.reset();
    Step();
    records->Get(kLevelId)->ResetStickerDataList();
    // Entries from earlier cases are removed, so the later count covers this case alone.
    ClearLog();
    Record().MarkedControlPoints = Range(0, 80);
    Record().StartNumber = 1;
    Record().Completed = c.savedCompleted;
    Record().CompletedCount = c.savedCompletedCount;
    Start(BuildView(std::vector<OutlineSpec>(c.outlines)));
    EXPECT_EQ(sticker->DrawingStates().size(), 1u);
    // Restoring completes the outline over the following frames, so the result is read only after
    // some time has passed.
    StepSeconds(0.5f);
    EXPECT_EQ(sticker->IsCompleted(), c.completed);
    EXPECT_EQ(sticker->CompletedOutlines(),
              c.completed ? static_cast<std::int32_t>(c.outlines) : 1);
    EXPECT_EQ(CountLog("OnLevelCompletedPrevTime"), c.completed ? 1 : 0);
    if (c.completed) {
      EXPECT_EQ(Record().MarkedControlPoints, Range(0, 80));
    } else {
      EXPECT_EQ(Record().CompletedCount, 1);
      EXPECT_TRUE(Record().MarkedControlPoints.empty());
      EXPECT_EQ(sticker->CurrentSegmentIndex(), 0);
      EXPECT_FALSE(Marked(1));
    }
  }
}

TEST_F(StickerTracing, RestoredMarksThatDoNotFitTheOutlineLoseItsLastSegment) {
  // Points 0 to 25 complete segment 0 and begin segment 1, while 62 and 80 belong to the last
  // segment, 60 to 80. Those two are dropped from the record and from the points, and the rest
  // stay.
  auto saved = Range(0, 25);
  saved.push_back(62);
  saved.push_back(80);  // the closing point, marked early by its nearness to dot 0
  Record().MarkedControlPoints = saved;
  Record().StartNumber = 1;
  Start(BuildView());
  EXPECT_EQ(Record().MarkedControlPoints, Range(0, 25));
  EXPECT_EQ(sticker->CurrentSegmentIndex(), 1);
  EXPECT_TRUE(Marked(25));
  EXPECT_FALSE(Marked(62));
  EXPECT_FALSE(Marked(80));
  // The restored stroke gets five points for each of the 26 marks kept, 130 in all.
  EXPECT_EQ(sticker->CurrentDrawingState()->Points.size(), 26u * 5u);
}

}  // namespace
}  // namespace Velmoor::App::Numbers::TracingTesting
