/*
 * Describes the engine's basic types to the reflection registry, so that they can be found and
 * filled in by name. One function does it all through a single module builder: first the object
 * classes with their base links, then the value types with their fields, then the enumerations
 * with a name for each value. The strings are kept apart from the C++ identifiers, so renaming a
 * member here or in its header does not rename what documents and lookups use. A registry that
 * already holds these types is left as it is.
 */
#include "platform/PlatformTypes.h"

#include <string>

#include "base/reflection/Builder.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"
#include "platform/tween/Ease.h"

namespace Platform {

void RegisterPlatformTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // Platform.Object stands for the whole set: it is the first type registered below, so finding it
  // means an earlier call has already run. The test must precede AddModule, or a repeated call
  // would add the module again. If that type's name changes, this string has to change with it.
  if (registry.FindType("Platform.Object") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});

  // ---- engine objects ----
  m.Class<Object>("Platform.Object").Abstract();
  // Down this list each derived class comes after the class it names as its base, so a base is
  // already registered when it is referred to. Keep that order when adding a class.
  m.Class<Component>("Platform.Component").Base<Object>().Abstract();
  m.Class<Behaviour>("Platform.Behaviour").Base<Component>().Abstract();
  m.Class<MonoBehaviour>("Platform.MonoBehaviour").Base<Behaviour>().Abstract();
  // From here the scene classes drop the Abstract mark that their bases carry: Transform,
  // RectTransform and GameObject are registered as concrete types.
  m.Class<Transform>("Platform.Transform").Base<Component>();
  m.Class<RectTransform>("Platform.RectTransform").Base<Transform>();
  m.Class<GameObject>("Platform.GameObject").Base<Object>();
  // Starts a second hierarchy with no link to Platform.Object, so a search through Object's
  // descendants does not find AsyncOperation.
  m.Class<YieldInstruction>("Platform.YieldInstruction").Abstract();
  m.Class<AsyncOperation>("Platform.AsyncOperation").Base<YieldInstruction>();

  // ---- value types ----
  m.Struct<Vector2>("Platform.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
  // Each field pairs a name with a member pointer, so reflection reaches the member itself and no
  // accessor runs.
  m.Struct<Vector3>("Platform.Vector3")
      .Field("x", &Vector3::x)
      .Field("y", &Vector3::y)
      .Field("z", &Vector3::z);
  m.Struct<Vector4>("Platform.Vector4")
      .Field("x", &Vector4::x)
      .Field("y", &Vector4::y)
      .Field("z", &Vector4::z)
      .Field("w", &Vector4::w);
  m.Struct<Vector2Int>("Platform.Vector2Int").Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
  m.Struct<Vector3Int>("Platform.Vector3Int")
      .Field("x", &Vector3Int::x)
      .Field("y", &Vector3Int::y)
      .Field("z", &Vector3Int::z);
  // These are the quaternion's raw components, not angles: no rotation is x 0, y 0, z 0, w 1, and
  // changing one component alone generally leaves it without unit length.
  m.Struct<Quaternion>("Platform.Quaternion")
      .Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w);
  m.Struct<Color>("Platform.Color")
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a);
  // Uses the same four names as Color but points at Color32's own members; the two are separate
  // registered types, and neither is declared as a base of the other.
  m.Struct<Color32>("Platform.Color32")
      .Field("r", &Color32::r)
      .Field("g", &Color32::g)
      .Field("b", &Color32::b)
      .Field("a", &Color32::a);
  // Unlike the structs above, Rect is exposed through getter and setter pairs, so a reflected
  // write to width goes through SetWidth and not straight to a member.
  m.Struct<Rect>("Platform.Rect")
      .Property("x", &Rect::X, &Rect::SetX)
      .Property("y", &Rect::Y, &Rect::SetY)
      .Property("width", &Rect::Width, &Rect::SetWidth)
      .Property("height", &Rect::Height, &Rect::SetHeight);
  // The mask is a struct with one field, so its number is reached as "value" and not as the
  // LayerMask itself.
  m.Struct<LayerMask>("Platform.LayerMask").Field("value", &LayerMask::value);

  // ---- enumerations ----
  m.Enum<Space>("Platform.Space").Value(Space::World, "World").Value(Space::Self, "Self");
  // Enumerations list their values by hand: an enumerator added to the header has no name in
  // reflection until a Value line is added here as well.
  m.Enum<LoadSceneMode>("Platform.LoadSceneMode")
      .Value(LoadSceneMode::Single, "Single")
      .Value(LoadSceneMode::Additive, "Additive");
  // The tweens' easings, by name in documents ("OutQuad").
  m.Enum<Ease>("Platform.Ease")
      .Value(Ease::Linear, "Linear")
      .Value(Ease::InSine, "InSine")
      .Value(Ease::OutSine, "OutSine")
      .Value(Ease::InOutSine, "InOutSine")
      .Value(Ease::InQuad, "InQuad")
      .Value(Ease::OutQuad, "OutQuad")
      .Value(Ease::InOutQuad, "InOutQuad")
      .Value(Ease::InCubic, "InCubic")
      .Value(Ease::OutCubic, "OutCubic")
      .Value(Ease::InOutCubic, "InOutCubic")
      .Value(Ease::InQuart, "InQuart")
      .Value(Ease::OutQuart, "OutQuart")
      .Value(Ease::InOutQuart, "InOutQuart")
      .Value(Ease::InQuint, "InQuint")
      .Value(Ease::OutQuint, "OutQuint")
      .Value(Ease::InOutQuint, "InOutQuint")
      .Value(Ease::InExpo, "InExpo")
      .Value(Ease::OutExpo, "OutExpo")
      .Value(Ease::InOutExpo, "InOutExpo")
      .Value(Ease::InCirc, "InCirc")
      .Value(Ease::OutCirc, "OutCirc")
      .Value(Ease::InOutCirc, "InOutCirc")
      .Value(Ease::InElastic, "InElastic")
      .Value(Ease::OutElastic, "OutElastic")
      .Value(Ease::InOutElastic, "InOutElastic")
      .Value(Ease::InBack, "InBack")
      .Value(Ease::OutBack, "OutBack")
      .Value(Ease::InOutBack, "InOutBack")
      .Value(Ease::InBounce, "InBounce")
      .Value(Ease::OutBounce, "OutBounce")
      .Value(Ease::InOutBounce, "InOutBounce");
  // The number behind each name comes from the C++ constant, so the order of these lines does not
  // affect which value a name stands for.
  m.Enum<LogType>("Platform.LogType")
      .Value(LogType::Error, "Error")
      .Value(LogType::Assert, "Assert")
      .Value(LogType::Warning, "Warning")
      .Value(LogType::Log, "Log")
      .Value(LogType::Exception, "Exception");
  // Editor and player are separate values for the three desktop systems, so a check for one system
  // must accept both. Android is the one device entry without the Player suffix; names have to be
  // written exactly as here.
  m.Enum<RuntimePlatform>("Platform.RuntimePlatform")
      .Value(RuntimePlatform::OSXEditor, "OSXEditor")
      .Value(RuntimePlatform::OSXPlayer, "OSXPlayer")
      .Value(RuntimePlatform::WindowsPlayer, "WindowsPlayer")
      .Value(RuntimePlatform::WindowsEditor, "WindowsEditor")
      .Value(RuntimePlatform::IPhonePlayer, "IPhonePlayer")
      .Value(RuntimePlatform::Android, "Android")
      .Value(RuntimePlatform::LinuxPlayer, "LinuxPlayer")
      .Value(RuntimePlatform::LinuxEditor, "LinuxEditor")
      .Value(RuntimePlatform::WebGLPlayer, "WebGLPlayer");
  // Two of the values mean that a network can be reached, so a test for being online should
  // compare against NotReachable and not against a single connection kind.
  m.Enum<NetworkReachability>("Platform.NetworkReachability")
      .Value(NetworkReachability::NotReachable, "NotReachable")
      .Value(NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork")
      .Value(NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork");
  // Unknown and AutoRotation name no fixed position, so code that turns an orientation into an
  // angle needs its own case for both.
  m.Enum<ScreenOrientation>("Platform.ScreenOrientation")
      .Value(ScreenOrientation::Unknown, "Unknown")
      .Value(ScreenOrientation::Portrait, "Portrait")
      .Value(ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown")
      .Value(ScreenOrientation::LandscapeLeft, "LandscapeLeft")
      .Value(ScreenOrientation::LandscapeRight, "LandscapeRight")
      .Value(ScreenOrientation::AutoRotation, "AutoRotation");
  // A nested enumeration carries its owner twice, in the dotted name and in NestedIn; the two must
  // agree. RectTransform itself is registered further up.
  m.Enum<RectTransform::Axis>("Platform.RectTransform.Axis")
      .NestedIn<RectTransform>()
      .Value(RectTransform::Axis::Horizontal, "Horizontal")
      .Value(RectTransform::Axis::Vertical, "Vertical");
  m.Enum<RectTransform::Edge>("Platform.RectTransform.Edge")
      .NestedIn<RectTransform>()
      .Value(RectTransform::Edge::Left, "Left")
      .Value(RectTransform::Edge::Right, "Right")
      .Value(RectTransform::Edge::Top, "Top")
      .Value(RectTransform::Edge::Bottom, "Bottom");
  // Position is meaning here: the entry at index i must name the SystemLanguage whose number is i.
  // There are 43 entries, 0 to 42, with Unknown last. A language put into the enumeration but not
  // here would shift the names after it and make the loop read past the end of the array.
  static const char* const kLanguages[] = {"Afrikaans",
                                           "Arabic",
                                           "Basque",
                                           "Belarusian",
                                           "Bulgarian",
                                           "Catalan",
                                           "Chinese",
                                           "Czech",
                                           "Danish",
                                           "Dutch",
                                           "English",
                                           "Estonian",
                                           "Faroese",
                                           "Finnish",
                                           "French",
                                           "German",
                                           "Greek",
                                           "Hebrew",
                                           "Hungarian",
                                           "Icelandic",
                                           "Indonesian",
                                           "Italian",
                                           "Japanese",
                                           "Korean",
                                           "Latvian",
                                           "Lithuanian",
                                           "Norwegian",
                                           "Polish",
                                           "Portuguese",
                                           "Romanian",
                                           "Russian",
                                           "SerboCroatian",
                                           "Slovak",
                                           "Slovenian",
                                           "Spanish",
                                           "Swedish",
                                           "Thai",
                                           "Turkish",
                                           "Ukrainian",
                                           "Vietnamese",
                                           "ChineseSimplified",
                                           "ChineseTraditional",
                                           "Unknown"};
  // The enum's builder is kept in a variable so that the loop can go on adding values to the same
  // enumeration.
  auto languages = m.Enum<SystemLanguage>("Platform.SystemLanguage");
  // The bound is inclusive, so Unknown gets a name too. For example, i = 10 registers the value 10
  // as "English". This relies on the enumeration running from 0 without gaps and ending with
  // Unknown.
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i)
    languages.Value(static_cast<SystemLanguage>(i), kLanguages[i]);
}

}  // namespace Platform
