/*
 * Checks how JSON text becomes engine value types and back. Each read goes through one helper that
 * parses the text and hands the result to Base::Json::FromJson, and the outcome is compared with a
 * value built directly in C++. One test covers accepted forms and written output, the other the
 * inputs that must end in a FormatException.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Json.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/RectOffset.h"
#include "platform/engine/math/Vector2Int.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

using AssetJsonTest = AssetsTest;
using nlohmann::json;

// Syntax errors would surface from json::parse, so the inputs here are well-formed JSON and a
// FormatException comes from the conversion.
template <class T>
T Read(const char* text) {
  return Base::Json::FromJson<T>(json::parse(text));
}

TEST_F(AssetJsonTest, ValueTypesReadTheirArrayAndObjectForms) {
  EXPECT_EQ(Read<Vector2>("[1, 2]"), Vector2(1, 2));
  // A member left out reads as 0, here y.
  EXPECT_EQ(Read<Vector3>(R"({"x": 1, "z": 3})"), Vector3(1, 0, 3));
  EXPECT_EQ(Read<Vector4>("[1, 2, 3, 4]"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(Read<Vector2Int>("[3, -4]"), Vector2Int(3, -4));
  EXPECT_EQ(Read<Quaternion>("[0, 0, 0, 1]"), Quaternion::Identity());
  EXPECT_EQ(Read<Quaternion>(R"({"x": 0, "y": 0, "z": 0, "w": 1})"), Quaternion::Identity());
  // The length of the array decides its meaning: four numbers are x, y, z, w, three are Euler
  // angles.
  EXPECT_EQ(Read<Quaternion>("[0, 90, 0]"), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(Read<Quaternion>(R"({"euler": [10, 20, 30]})"), Quaternion::Euler(10, 20, 30));
  // Comparing as Color32 avoids float rounding. Six digits leave alpha at 255.
  EXPECT_EQ(Color32(Read<Color>(R"("#336699")")), Color32(0x33, 0x66, 0x99, 255));
  EXPECT_EQ(Color32(Read<Color>(R"("#33669980")")), Color32(0x33, 0x66, 0x99, 0x80));
  EXPECT_EQ(Read<Color>(R"({"r": 1, "g": 0.5, "b": 0})"), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(Read<Color32>(R"({"r": 1, "g": 2, "b": 3, "a": 4})"), Color32(1, 2, 3, 4));
  EXPECT_EQ(Read<Rect>("[1, 2, 3, 4]"), Rect(1, 2, 3, 4));
  EXPECT_EQ(Read<Rect>(R"({"width": 5, "height": 6})"), Rect(0, 0, 5, 6));
  EXPECT_EQ(Read<RectOffset>(R"({"left": 1, "bottom": 4})"), RectOffset(1, 0, 0, 4));
  // Names turn into bits, layers 0 and 5 giving 1 | 32 = 33, while a plain number is the mask
  // itself.
  EXPECT_EQ(Read<LayerMask>(R"(["Default", "UI"])").value, (1 << 0) | (1 << 5));
  EXPECT_EQ(Read<LayerMask>("6").value, 6);

  // Written forms are objects, and read back.
  const Rect rect(1, 2, 3, 4);
  // Compared as parsed values, so 1 equals 1.0 and member order does not count.
  EXPECT_EQ(json(Base::Json::ToJson(rect)), json::parse(R"({"x":1,"y":2,"width":3,"height":4})"));
  EXPECT_EQ(Base::Json::FromJson<Rect>(Base::Json::ToJson(rect)), rect);
  // Compared as text: 0.1f must print in its short form, and whole floats keep their ".0".
  EXPECT_EQ(Base::Json::Dump(Base::Json::ToJson(Vector3(0.1f, 2, 0))),
            R"({"x":0.1,"y":2.0,"z":0.0})");
  EXPECT_EQ(Base::Json::Dump(Base::Json::ToJson(Vector2Int(3, 4))), R"({"x":3,"y":4})");
  const Color color(0.25f, 0.5f, 0.75f, 1);
  EXPECT_EQ(Base::Json::FromJson<Color>(Base::Json::ToJson(color)), color);
}

TEST_F(AssetJsonTest, MalformedValuesAreFormatErrors) {
  const std::pair<const char*, const char*> vector3Cases[] = {
      {"[1, 2]", "expected 3 numbers"},
      {R"({"x": 1, "w": 2})", "unknown member 'w'"},
      {R"({"x": "1"})", "expected a number for 'x'"},
      {"true", "expected an array or an object"},
  };
  for (const auto& [text, message] : vector3Cases) {
    SCOPED_TRACE(text);
    try {
      Read<Vector3>(text);
      // Reached when nothing was thrown.
      ADD_FAILURE() << "read";
    } catch (const Base::FormatException& e) {
      EXPECT_NE(e.Message().find(message), std::string::npos) << e.Message();
    }
  }
  EXPECT_THROW(Read<Color>(R"("red")"), Base::FormatException);
  EXPECT_THROW(Read<Color>(R"("#12345")"), Base::FormatException);
  // 256 is one past what an 8-bit channel holds.
  EXPECT_THROW(Read<Color32>(R"({"r": 256})"), Base::FormatException);
  EXPECT_THROW(Read<Vector2Int>("[1.5, 2]"), Base::FormatException);
  EXPECT_THROW(Read<LayerMask>(R"(["NoSuchLayer"])"), Base::FormatException);
  EXPECT_THROW(Read<Quaternion>(R"({"euler": [1, 2], "w": 1})"), Base::FormatException);
}

}  // namespace
}  // namespace Platform::Testing
