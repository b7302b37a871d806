#pragma once
// Components and configuration assets for the asset tests, registered under "AssetTests", and
// the fixture: a fresh engine whose resources folder is a temporary folder the test writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/InspectorEvent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {

enum class Mood { Calm, Happy, Grumpy };

struct Slot {
  std::string label;
  Ref<Platform::GameObject> item;
  InspectorEvent<> onPick;
};

// What happened to probes, in order ("<object>.<what>").
std::vector<std::string>& ProbeLog();

// An interface a component implements; a field may refer to it.
class IMark {
 public:
  virtual ~IMark() = default;
  virtual int Mark() const = 0;
};

class Marked : public Component, public IMark {
 public:
  int Mark() const override { return 42; }
};

class Probe : public MonoBehaviour {
 public:
  int count = 0;
  float speed = 0;
  std::string label;
  bool flag = false;
  Mood mood = Mood::Calm;
  Color tint;
  Vector3 offset;
  Quaternion turn;
  std::vector<int> numbers;
  Ref<Platform::GameObject> target;
  Ref<Probe> buddy;
  Ref<Platform::Transform> anchor;
  Ref<Sprite> icon;
  Ref<TextAsset> text;
  Ref<IMark> mark;
  std::vector<Ref<Sprite>> frames;
  std::vector<Slot> slots;
  InspectorEvent<> onClick;
  InspectorEvent<int> onValue;
  InspectorEvent<int, std::string, bool> onTriple;
  std::vector<InspectorEvent<>> steps;

  int awakes = 0;
  int awakeCount = -1;  // count as Awake saw it

  // Registered public methods that data may call.
  void Ping() { Note("Ping"); }
  void TakeInt(int v) { Note("TakeInt " + std::to_string(v)); }
  void TakeFloat(float v) { Note("TakeFloat " + std::to_string(v)); }
  void TakeString(std::string v) { Note("TakeString " + v); }
  void TakeBool(bool v) { Note(std::string("TakeBool ") + (v ? "true" : "false")); }
  void TakeObject(Ref<Platform::GameObject> v) { Note("TakeObject " + (v ? v->Name() : "none")); }
  void TakeTriple(int a, std::string b, bool c) {
    Note("TakeTriple " + std::to_string(a) + " " + b + " " + (c ? "true" : "false"));
  }
  // Public in C++ but not registered: data cannot reach it.
  void Secret() { Note("Secret"); }

  void Note(const std::string& what) { ProbeLog().push_back(Name() + "." + what); }

 protected:
  void Awake() override {
    ++awakes;
    awakeCount = count;
    Note("Awake");
  }
};

class Plain : public Component {
 public:
  int value = 0;
};

class Settings : public ScriptableObject {
 public:
  int level = 1;
  std::string title;
  std::vector<std::string> names;
  Ref<Sprite> icon;
  Mood mood = Mood::Calm;
  std::optional<std::vector<Ref<Sprite>>> extras;
  std::vector<Ref<Settings>> parts;
  int awakeLevel = -1;
  bool enabled = false;

 protected:
  void Awake() override { awakeLevel = level; }
  void OnEnable() override { enabled = true; }
};

class AssetsTest : public EngineTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  // The resources folder of this test (Application::DataPath() / "Resources").
  std::filesystem::path ResourcesFolder() const;
  // Writes a file below the resources folder (or below `base`), making folders on the way.
  void Write(std::string_view relative, std::string_view text) const;
  void WriteBytes(std::string_view relative, const std::vector<std::uint8_t>& bytes) const;
  static void WriteFile(const std::filesystem::path& file, std::string_view bytes);
  // A PNG of w x h pixels, each (x * 10, y * 10, 100, 255).
  static std::vector<std::uint8_t> Png(int width, int height);
};

}  // namespace Platform::Testing
