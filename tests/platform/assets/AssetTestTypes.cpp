/*
 * Registers the test types with the global reflection registry and implements the fixture's file
 * helpers. Registration happens once per process, although each test suite asks for it, and the
 * registered names are the ones that test documents use as types and keys. Before each test the
 * fixture sets up the engine and empties the shared probe log; a test then writes its files below
 * the resources folder and loads them.
 */
#include "tests/platform/assets/AssetTestTypes.h"

#include <fstream>

#include "base/reflection/Builder.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"

namespace Platform::Testing {

// The log is created on first use and lives until the process ends, so entries carry over between
// tests unless SetUp clears them.
std::vector<std::string>& ProbeLog() {
  static std::vector<std::string> log;
  return log;
}

void AssetsTest::SetUpTestSuite() {
  auto& registry = Base::Reflection::Registry::Global();
  RegisterAssetTypes(registry);
  // Probe stands for the whole module: once it is found, an earlier suite has registered the rest
  // too, and a second AddModule is avoided.
  if (registry.FindType("AssetTests.Probe") != nullptr) return;
  auto m = registry.AddModule({.fullName = "AssetTests"});
  m.Enum<Mood>("AssetTests.Mood")
      .Value(Mood::Calm, "Calm")
      .Value(Mood::Happy, "Happy")
      .Value(Mood::Grumpy, "Grumpy");
  m.Struct<Slot>("AssetTests.Slot")
      .Field("label", &Slot::label)
      .Field("item", &Slot::item)
      .Field("onPick", &Slot::onPick);
  m.Interface<IMark>("AssetTests.IMark");
  m.Class<Marked>("AssetTests.Marked").Base<Component>().Interface<IMark>().DefaultConstructor();
  // awakes and awakeCount are left out on purpose of the field list: they record what Awake did,
  // and a document has no key to set them.
  m.Class<Probe>("AssetTests.Probe")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("label", &Probe::label)
      .Field("flag", &Probe::flag)
      .Field("mood", &Probe::mood)
      .Field("tint", &Probe::tint)
      .Field("offset", &Probe::offset)
      .Field("turn", &Probe::turn)
      .Field("numbers", &Probe::numbers)
      .Field("target", &Probe::target)
      .Field("buddy", &Probe::buddy)
      .Field("anchor", &Probe::anchor)
      .Field("icon", &Probe::icon)
      .Field("text", &Probe::text)
      .Field("mark", &Probe::mark)
      .Field("frames", &Probe::frames)
      .Field("slots", &Probe::slots)
      .Field("onClick", &Probe::onClick)
      .Field("onValue", &Probe::onValue)
      .Field("onTriple", &Probe::onTriple)
      .Field("steps", &Probe::steps)
      .Method("Ping", &Probe::Ping)
      .Method("TakeInt", &Probe::TakeInt)
      .Method("TakeFloat", &Probe::TakeFloat)
      .Method("TakeString", &Probe::TakeString)
      .Method("TakeBool", &Probe::TakeBool)
      .Method("TakeObject", &Probe::TakeObject)
      .Method("TakeTriple", &Probe::TakeTriple);
  m.Class<Plain>("AssetTests.Plain")
      .Base<Component>()
      .DefaultConstructor()
      .Field("value", &Plain::value);
  // awakeLevel and enabled stay unregistered, since the callbacks write them.
  m.Class<Settings>("AssetTests.Settings")
      .Base<ScriptableObject>()
      .DefaultConstructor()
      .Field("level", &Settings::level)
      .Field("title", &Settings::title)
      .Field("names", &Settings::names)
      .Field("icon", &Settings::icon)
      .Field("mood", &Settings::mood)
      .Field("extras", &Settings::extras)
      .Field("parts", &Settings::parts);
}

// Clearing comes last, so that a test starts with an empty log whatever was noted before.
void AssetsTest::SetUp() {
  EngineTest::SetUp();
  ProbeLog().clear();
}

std::filesystem::path AssetsTest::ResourcesFolder() const {
  return Application::DataPath() / "Resources";
}

// Binary mode keeps line ends and image bytes as given, and trunc replaces an existing file. The
// stream closes on return, so the caller can load the file at once.
void AssetsTest::WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void AssetsTest::Write(std::string_view relative, std::string_view text) const {
  WriteFile(ResourcesFolder() / std::string(relative), text);
}

// The length is passed along with the pointer, so zero bytes inside an image do not cut it short.
void AssetsTest::WriteBytes(std::string_view relative,
                            const std::vector<std::uint8_t>& bytes) const {
  WriteFile(ResourcesFolder() / std::string(relative),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The colour tells where a pixel came from: (3, 1) is (30, 10, 100, 255). The cast wraps from 26
// on, where 260 becomes 4.
std::vector<std::uint8_t> AssetsTest::Png(int width, int height) {
  Texture2D texture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture.SetPixel(
          x, y,
          Color32(static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 100, 255));
  return texture.EncodeToPNG();
}

}  // namespace Platform::Testing
