#pragma once
// A mixer asset: a tree of groups (Master at the root, e.g. Master -> Music, Fx) and exposed
// parameters, names bound to a group's volume (decibels) or pitch, that code sets at run time.
//
// The document (JSON):
//   {
//     "master": {"name": "Master", "volume": 0, "pitch": 1, "children": [
//       {"name": "Music"},
//       {"name": "Fx", "volume": -6, "children": [{"name": "Slow", "pitch": 0.7}]}
//     ]},
//     "exposedParameters": [
//       {"name": "masterVolume", "group": "Master", "property": "volume"},
//       {"name": "musicVolume", "group": "Master/Music", "property": "volume"},
//       {"name": "slowPitch", "group": "Master/Fx/Slow", "property": "pitch"}
//     ]
//   }
// As an asset the document is a ".mixer" file ("Main/AppMixer.mixer"), named after its stem.
// "volume" (dB, -80..20, default 0; -80 is silence) and "pitch" (0.01..10, default 1) are the
// groups' starting values; sibling groups have distinct names without "/"; parameter names are
// distinct, "group" is a full path and "property" is "volume" or "pitch".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Object.h"

namespace Platform {

class AudioMixer final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr float kMinDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 10.0f;

  // A malformed document is logged as an error (naming the mixer and the fault) and gives an
  // empty handle. Load names the mixer after the file's stem.
  static Ref<AudioMixer> Load(const std::filesystem::path& file);
  static Ref<AudioMixer> Parse(std::string name, std::string_view json);
  // As Parse, but a malformed document throws Base::FormatException (the asset loaders' way).
  static Ref<AudioMixer> ParseOrThrow(std::string name, std::string_view json);

  // Sets an exposed parameter, clamped to its property's range; reading it back gives the value
  // set. False for an unknown name or a value that is not a number.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  // Back to the document's value. False for an unknown name.
  bool ClearFloat(std::string_view name);

  // Groups whose path contains `subPath` as whole segments ("Master" is every group, "Fx" is Fx
  // and the groups below it), in tree order (parents before children, siblings in document
  // order). An empty path gives every group.
  std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

  AudioMixer(Key, std::string name);
  ~AudioMixer() override;

 private:
  struct Parameter {
    std::string name;
    Ref<AudioMixerGroup> group;
    bool pitch = false;  // else volume
    float initial = 0;
  };

  void Build(std::string_view json);
  const Parameter* Find(std::string_view name) const;

  std::vector<Ref<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace Platform
