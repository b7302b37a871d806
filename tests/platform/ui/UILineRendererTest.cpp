/*
 * Checks the mesh a line renderer writes into a vertex helper, first without points and then for a
 * right-angled path.
 */
#include "platform/ui/graphics/UILineRenderer.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

class UILineRendererTest : public UiTest {};

TEST_F(UILineRendererTest, EachSegmentIsABandOfTheLineThickness) {
  Ref<UILineRenderer> line = MakeWith<UILineRenderer>("Line", MakeCanvas()->Transform());
  VertexHelper vh;
  line->OnPopulateMesh(vh);
  EXPECT_EQ(vh.CurrentVertCount(), 0) << "no points";
  line->SetPoints({{0, 0}, {10, 0}, {10, 10}});
  line->SetLineThickness(4);
  EXPECT_TRUE(line->VerticesDirty());
  line->OnPopulateMesh(vh);
  // Two segments with 4 vertices and 6 indices each give 8 and 12. Half the thickness, 2, offsets
  // the vertices sideways, so the upward segment starts at x = 10 + 2.
  ASSERT_EQ(vh.CurrentVertCount(), 8);
  EXPECT_EQ(vh.Vertices()[0].position, Vector3(0, -2, 0));
  EXPECT_EQ(vh.Vertices()[1].position, Vector3(0, 2, 0));
  EXPECT_EQ(vh.Vertices()[2].position, Vector3(10, 2, 0));
  EXPECT_EQ(vh.Vertices()[4].position, Vector3(12, 0, 0));
  EXPECT_EQ(vh.CurrentIndexCount(), 12);
}

}  // namespace
}  // namespace Platform::Testing
