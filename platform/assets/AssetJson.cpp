/*
 * Converts the engine's value types to and from JSON through converters handed to Base::Json. Most
 * composite values are read through Components, which checks the shape and passes the members one
 * by one, in a fixed order, to a small lambda that stores them; Number and Integer check the
 * leaves. Bad input throws a FormatException, so no half-read value is returned.
 * RegisterAssetJsonConverters has to run before a conversion needs these types; the code here
 * keeps no state of its own.
 */
#include "platform/assets/AssetJson.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "base/Errors.h"
#include "base/Json.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/RectOffset.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

namespace Platform {

namespace {

using Base::FormatException;
using nlohmann::json;
using ojson = nlohmann::ordered_json;  // what is written keeps its members' order

// Every numeric leaf passes through here, so strings, booleans and null are refused: {"x": null}
// is an error, while a missing x keeps its default. `what` names the member in the message.
double Number(const json& j, std::string_view what) {
  if (!j.is_number()) {
    throw FormatException("expected a number for '" + std::string(what) + "', found " +
                          (j.is_null() ? std::string("null") : std::string(j.type_name())));
  }
  double value = j.get<double>();
  if (!std::isfinite(value)) throw FormatException("'" + std::string(what) + "' is not finite");
  return value;
}

float Float(const json& j, std::string_view what) { return static_cast<float>(Number(j, what)); }

// Floats as their shortest text, as Base::Json writes them (0.1f is 0.1, not 0.100000001).
ojson F(float value) { return Base::Json::ToJson(value); }

// Goes by the value, not by how the number is spelled: 3.0 is accepted as 3, 2.5 is refused. A
// double holds every 32-bit int exactly, so the check against the default bounds loses nothing.
int Integer(const json& j, std::string_view what, double min = -2147483648.0,
            double max = 2147483647.0) {
  double value = Number(j, what);
  if (std::trunc(value) != value || value < min || value > max) {
    throw FormatException("'" + std::string(what) + "' must be an integer in [" +
                          std::to_string(static_cast<long long>(min)) + ", " +
                          std::to_string(static_cast<long long>(max)) + "], found " + j.dump());
  }
  return static_cast<int>(value);
}

// The components of an array or object form, in `names` order; missing object keys keep
// `fallback`. An array must have exactly as many elements as names.
template <class Get>
void Components(const json& j, std::initializer_list<const char*> names, Get get) {
  // `get` is called once for each name, in order, with null for a missing key. The lambdas below
  // count on that, as they keep their own index; leaving out the call for a missing key would
  // shift later members into the wrong slot.
  if (j.is_array()) {
    if (j.size() != names.size()) {
      throw FormatException("expected " + std::to_string(names.size()) + " numbers, found " +
                            std::to_string(j.size()));
    }
    std::size_t i = 0;
    for (const char* name : names) get(name, &j[i++]);
    return;
  }
  if (!j.is_object()) {
    throw FormatException("expected an array or an object, found " +
                          (j.is_null() ? std::string("null") : std::string(j.type_name())));
  }
  // Unknown keys are refused before any member is stored, so a misspelt "widht" is reported
  // instead of leaving the width at its default.
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* name : names) known = known || key == name;
    if (!known) throw FormatException("unknown member '" + key + "'");
  }
  for (const char* name : names) {
    auto it = j.find(name);
    get(name, it == j.end() ? nullptr : &*it);
  }
}

template <class V>
void Register(std::function<ojson(const V&)> write, std::function<V(const json&)> read) {
  Base::Json::RegisterConverter<V>(std::move(write), std::move(read));
}

Color ReadColor(const json& j) {
  if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    Color c;
    // The length test admits only the two hex forms, seven or nine characters with the "#",
    // whatever else TryParseHtmlString would take.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9) ||
        !ColorUtility::TryParseHtmlString(text, c)) {
      throw FormatException("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text +
                            "\"");
    }
    return c;
  }
  Color c(0, 0, 0, 1);
  float* slots[] = {&c.r, &c.g, &c.b, &c.a};
  std::size_t i = 0;
  // Three numbers leave alpha at 1: [1, 0, 0] is opaque red. Components would refuse them, as it
  // wants one element for each of the four names.
  if (j.is_array() && j.size() == 3) {
    for (const auto& v : j) *slots[i++] = Float(v, "colour");
    return c;
  }
  Components(j, {"r", "g", "b", "a"}, [&](const char* name, const json* v) {
    if (v != nullptr) *slots[i] = Float(*v, name);
    ++i;
  });
  return c;
}

}  // namespace

void RegisterAssetJsonConverters() {
  Register<Vector2>(
      [](const Vector2& v) {
        return ojson{{"x", F(v.x)}, {"y", F(v.y)}};
      },
      [](const json& j) {
        Vector2 v;
        // The slots must stand in the same order as the names given to Components. The index moves
        // on even when a key is missing: for {"y": 3} the first call gets null and only raises i
        // to 1, so the second stores 3 through s[1], which is y.
        float* s[] = {&v.x, &v.y};
        std::size_t i = 0;
        Components(j, {"x", "y"}, [&](const char* n, const json* c) {
          if (c) *s[i] = Float(*c, n);
          ++i;
        });
        return v;
      });
  Register<Vector3>(
      [](const Vector3& v) {
        return ojson{{"x", F(v.x)}, {"y", F(v.y)}, {"z", F(v.z)}};
      },
      [](const json& j) {
        Vector3 v;
        float* s[] = {&v.x, &v.y, &v.z};
        std::size_t i = 0;
        Components(j, {"x", "y", "z"}, [&](const char* n, const json* c) {
          if (c) *s[i] = Float(*c, n);
          ++i;
        });
        return v;
      });
  Register<Vector4>(
      [](const Vector4& v) {
        return ojson{{"x", F(v.x)}, {"y", F(v.y)}, {"z", F(v.z)}, {"w", F(v.w)}};
      },
      [](const json& j) {
        Vector4 v;
        float* s[] = {&v.x, &v.y, &v.z, &v.w};
        std::size_t i = 0;
        Components(j, {"x", "y", "z", "w"}, [&](const char* n, const json* c) {
          if (c) *s[i] = Float(*c, n);
          ++i;
        });
        return v;
      });
  Register<Vector2Int>(
      [](const Vector2Int& v) {
        return ojson{{"x", v.x}, {"y", v.y}};
      },
      [](const json& j) {
        Vector2Int v;
        int* s[] = {&v.x, &v.y};
        std::size_t i = 0;
        Components(j, {"x", "y"}, [&](const char* n, const json* c) {
          if (c) *s[i] = Integer(*c, n);
          ++i;
        });
        return v;
      });
  Register<Vector3Int>(
      [](const Vector3Int& v) {
        return ojson{{"x", v.x}, {"y", v.y}, {"z", v.z}};
      },
      [](const json& j) {
        Vector3Int v;
        int* s[] = {&v.x, &v.y, &v.z};
        std::size_t i = 0;
        Components(j, {"x", "y", "z"}, [&](const char* n, const json* c) {
          if (c) *s[i] = Integer(*c, n);
          ++i;
        });
        return v;
      });
  Register<Quaternion>(
      [](const Quaternion& q) {
        return ojson{{"x", F(q.x)}, {"y", F(q.y)}, {"z", F(q.z)}, {"w", F(q.w)}};
      },
      [](const json& j) {
        auto euler = [](const json& e) {
          if (!e.is_array() || e.size() != 3) {
            throw FormatException("expected Euler angles [x, y, z]");
          }
          return Quaternion::Euler(Float(e[0], "x"), Float(e[1], "y"), Float(e[2], "z"));
        };
        // The element count tells the array forms apart: three numbers are Euler angles, four are
        // the raw components. This must come before Components, which would refuse an array of
        // three.
        if (j.is_array() && j.size() == 3) return euler(j);
        if (j.is_object() && j.contains("euler")) {
          if (j.size() != 1) throw FormatException("\"euler\" stands alone in a rotation");
          return euler(j["euler"]);
        }
        // Starts from the identity, so {} gives no rotation; the components are stored as given,
        // without normalising.
        Quaternion q(0, 0, 0, 1);
        float* s[] = {&q.x, &q.y, &q.z, &q.w};
        std::size_t i = 0;
        Components(j, {"x", "y", "z", "w"}, [&](const char* n, const json* c) {
          if (c) *s[i] = Float(*c, n);
          ++i;
        });
        return q;
      });
  Register<Color>(
      [](const Color& c) {
        return ojson{{"r", F(c.r)}, {"g", F(c.g)}, {"b", F(c.b)}, {"a", F(c.a)}};
      },
      ReadColor);
  Register<Color32>(
      [](const Color32& c) {
        return ojson{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
      },
      [](const json& j) {
        // Hex text shares the parser of Color and is then converted. Arrays don't: all four
        // components are needed here, so [255, 0, 0] is refused although Color takes three
        // numbers.
        if (j.is_string()) return Color32(ReadColor(j));
        Color32 c(0, 0, 0, 255);
        std::uint8_t* s[] = {&c.r, &c.g, &c.b, &c.a};
        std::size_t i = 0;
        Components(j, {"r", "g", "b", "a"}, [&](const char* n, const json* v) {
          // Integer limits the value to 0..255 first; the cast alone would turn 256 into 0.
          if (v) *s[i] = static_cast<std::uint8_t>(Integer(*v, n, 0, 255));
          ++i;
        });
        return c;
      });
  Register<Rect>(
      [](const Rect& r) {
        return ojson{
            {"x", F(r.X())}, {"y", F(r.Y())}, {"width", F(r.Width())}, {"height", F(r.Height())}};
      },
      [](const json& j) {
        float v[4] = {0, 0, 0, 0};
        std::size_t i = 0;
        Components(j, {"x", "y", "width", "height"}, [&](const char* n, const json* c) {
          if (c) v[i] = Float(*c, n);
          ++i;
        });
        return Rect(v[0], v[1], v[2], v[3]);
      });
  Register<RectOffset>(
      [](const RectOffset& r) {
        return ojson{{"left", r.left}, {"right", r.right}, {"top", r.top}, {"bottom", r.bottom}};
      },
      [](const json& j) {
        RectOffset r;
        int* s[] = {&r.left, &r.right, &r.top, &r.bottom};
        std::size_t i = 0;
        Components(j, {"left", "right", "top", "bottom"}, [&](const char* n, const json* c) {
          if (c) *s[i] = Integer(*c, n);
          ++i;
        });
        return r;
      });
  Register<Bounds>(
      [](const Bounds& b) {
        return ojson{{"center", Base::Json::ToJson(b.Center())},
                    {"size", Base::Json::ToJson(b.Size())}};
      },
      [](const json& j) {
        Vector3 center, size;
        std::size_t i = 0;
        // Without this test Components would also take a two-element array as center and size.
        if (!j.is_object()) throw FormatException("expected {\"center\": .., \"size\": ..}");
        Components(j, {"center", "size"}, [&](const char*, const json* c) {
          // i is 0 for "center" and 1 for "size". Each goes through the Vector3 converter, so the
          // two may use different forms, as in {"center": [0, 1, 0], "size": {"x": 2}}.
          if (c) (i == 0 ? center : size) = Base::Json::FromJson<Vector3>(*c);
          ++i;
        });
        return Bounds(center, size);
      });
  Register<LayerMask>(
      [](const LayerMask& m) {
        return ojson{{"value", m.value}};
      },
      [](const json& j) {
        LayerMask mask;
        if (j.is_number()) {
          // The mask is a signed int, so one with all 32 bits set is given as -1; 4294967295 is
          // out of range and throws.
          mask.value = Integer(j, "layer mask");
        } else if (j.is_array()) {
          for (const auto& name : j) {
            if (!name.is_string()) throw FormatException("expected layer names");
            int layer = LayerMask::NameToLayer(name.get<std::string>());
            if (layer < 0) {
              throw FormatException("unknown layer '" + name.get<std::string>() + "'");
            }
            // Layers 0 and 5 give 1 | 32 = 33; a repeated name changes nothing. The check above
            // must come first, as shifting by a negative count is undefined.
            mask.value |= 1 << layer;
          }
        } else if (j.is_object() && j.size() == 1 && j.contains("value")) {
          // Reads back what the writer above makes. The contains test is needed because operator[]
          // on a const json must not be given a missing key.
          mask.value = Integer(j["value"], "value");
        } else {
          throw FormatException("expected a layer mask number or layer names");
        }
        return mask;
      });
}

}  // namespace Platform
