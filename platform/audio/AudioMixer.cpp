/*
 * Turns a JSON document into a tree of group assets plus a table of named parameters, then reads
 * and writes group values through that table. Load and Parse both end in ParseOrThrow, which
 * creates the mixer and has Build fill it. The groups come first, because each parameter is bound
 * to one by its full path. SetFloat, GetFloat and ClearFloat look a name up with Find and work on
 * the bound group directly, so a group's own fields are the only copy of the current value.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/Errors.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Json.h"
#include "platform/audio/detail/AudioWorld.h"
#include "platform/engine/Debug.h"

namespace Platform {

namespace {

using nlohmann::json;

// A missing key gives the fallback. A key that is present must hold a number within min..max, both
// ends included, so an explicit null or a quoted "3" throws instead of falling back.
float ReadNumber(const json& object, const char* key, float fallback, float min, float max,
                 const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number())
    throw Base::FormatException("\"" + std::string(key) + "\" of " + where + " is not a number");
  const double value = it->get<double>();
  if (!std::isfinite(value) || value < min || value > max)
    throw Base::FormatException("\"" + std::string(key) + "\" of " + where + " is outside " +
                                Base::ToString(min) + ".." + Base::ToString(max));
  return static_cast<float>(value);
}

// There is no fallback here: a missing key, a value of another type and an empty string all throw.
std::string ReadText(const json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
    throw Base::FormatException(where + " has no \"" + std::string(key) + "\" text");
  return it->get<std::string>();
}

}  // namespace

AudioMixer::AudioMixer(Key, std::string name) : Object(std::move(name)) {}
AudioMixer::~AudioMixer() = default;

Ref<AudioMixer> AudioMixer::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = Base::File::ReadAllText(file);
  if (!text) {
    Debug::LogError("Cannot load the audio mixer '" + file.string() +
                    "': the file cannot be read.");
    return {};
  }
  return Parse(file.stem().string(), *text);
}

Ref<AudioMixer> AudioMixer::Parse(std::string name, std::string_view json) {
  try {
    // The name is copied, not moved, because the handler below still needs it for the message.
    // Only Base::Exception becomes a log entry; something like std::bad_alloc goes on to the
    // caller.
    return ParseOrThrow(name, json);
  } catch (const Base::Exception& error) {
    Debug::LogError("Cannot load the audio mixer '" + name + "': " + error.Message());
    return {};
  }
}

Ref<AudioMixer> AudioMixer::ParseOrThrow(std::string name, std::string_view json) {
  Ref<AudioMixer> mixer = CreateAsset<AudioMixer>(Key{}, std::move(name));
  try {
    mixer->Build(json);
  } catch (...) {
    // Build may fail after creating some groups. They are assets of their own, so each is
    // destroyed here, and before the mixer, whose list is being walked.
    for (auto& group : mixer->groups_) Object::DestroyImmediate(group);
    Object::DestroyImmediate(mixer);
    throw;
  }
  return mixer;
}

void AudioMixer::Build(std::string_view text) {
  const json document = Base::Json::Parse(text);
  if (!document.is_object()) throw Base::FormatException("the document is not a JSON object");
  auto master = document.find("master");
  if (master == document.end() || !master->is_object())
    throw Base::FormatException("the document has no \"master\" group");

  // Depth first: a group is stored before its children are visited, which gives groups_ the
  // parents-first order that FindMatchingGroups returns. It is a std::function so that the lambda
  // can call itself by name.
  std::function<void(const json&, Ref<AudioMixerGroup>, const std::string&)> add =
      [&](const json& node, Ref<AudioMixerGroup> parent, const std::string& parentPath) {
        const std::string where =
            parentPath.empty() ? std::string("the master group") : "a group under " + parentPath;
        if (!node.is_object()) throw Base::FormatException(where + " is not a JSON object");
        std::string groupName = ReadText(node, "name", where);
        // A slash in a name would make paths ambiguous: "A/B" under Master would read the same as
        // B under A under Master.
        if (groupName.find('/') != std::string::npos)
          throw Base::FormatException("the group name \"" + groupName + "\" contains '/'");
        const std::string path = parentPath.empty() ? groupName : parentPath + "/" + groupName;
        // Comparing whole paths rejects only siblings of the same name; Master/A/Slow and
        // Master/B/Slow can exist together.
        for (const auto& g : groups_)
          if (g->Path() == path) throw Base::FormatException("two groups are named " + path);
        const float volume = ReadNumber(node, "volume", 0.0f, kMinDecibels, kMaxDecibels, path);
        const float pitch = ReadNumber(node, "pitch", 1.0f, kMinPitch, kMaxPitch, path);
        Ref<AudioMixerGroup> group = CreateAsset<AudioMixerGroup>(
            AudioMixerGroup::Key{}, groupName, Ref<AudioMixer>(this), parent, volume, pitch);
        groups_.push_back(group);
        auto children = node.find("children");
        if (children == node.end()) return;
        if (!children->is_array())
          throw Base::FormatException("\"children\" of " + path + " is not an array");
        for (const json& child : *children) add(child, group, path);
      };
  add(*master, {}, {});

  auto exposed = document.find("exposedParameters");
  if (exposed == document.end()) return;
  if (!exposed->is_array()) throw Base::FormatException("\"exposedParameters\" is not an array");
  for (const json& entry : *exposed) {
    const std::string where = "an exposed parameter";
    if (!entry.is_object()) throw Base::FormatException(where + " is not a JSON object");
    Parameter parameter;
    parameter.name = ReadText(entry, "name", where);
    // Find sees the parameters added so far, so the second use of a name is the one that throws.
    if (Find(parameter.name) != nullptr)
      throw Base::FormatException("two exposed parameters are named " + parameter.name);
    const std::string path = ReadText(entry, "group", parameter.name);
    auto group = std::find_if(groups_.begin(), groups_.end(),
                              [&](const auto& g) { return g->Path() == path; });
    if (group == groups_.end())
      throw Base::FormatException("the group " + path + " of " + parameter.name +
                                  " does not exist");
    const std::string property = ReadText(entry, "property", parameter.name);
    if (property != "volume" && property != "pitch")
      throw Base::FormatException("the property \"" + property + "\" of " + parameter.name +
                                  " is neither \"volume\" nor \"pitch\"");
    parameter.group = *group;
    parameter.pitch = property == "pitch";
    // The group still holds its document value at this point, and ClearFloat later returns to this
    // copy. Two parameters may share one group property; both then remember the same starting
    // value.
    parameter.initial = parameter.pitch ? (*group)->pitch_ : (*group)->volume_;
    parameters_.push_back(std::move(parameter));
  }
}

// Gives null for an unknown name. The pointer refers into parameters_, so it must not be kept
// across a change to that vector.
const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  const Parameter* parameter = Find(name);
  // NaN has to be turned away before the clamp, which would let it through into the group.
  // Infinities are refused too, not clamped.
  if (parameter == nullptr || !std::isfinite(value)) return false;
  AudioMixerGroup* group = parameter->group.Get();
  if (group == nullptr) return false;
  // Out-of-range values are accepted and limited: 30 dB is stored as 20, a pitch of 0 as 0.01.
  if (parameter->pitch)
    group->pitch_ = std::clamp(value, kMinPitch, kMaxPitch);
  else
    group->volume_ = std::clamp(value, kMinDecibels, kMaxDecibels);
  detail::AudioWorld::RefreshIfRunning();
  return true;
}

// On false, `value` is left as the caller had it.
bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Parameter* parameter = Find(name);
  if (parameter == nullptr) return false;
  const AudioMixerGroup* group = parameter->group.Get();
  if (group == nullptr) return false;
  value = parameter->pitch ? group->pitch_ : group->volume_;
  return true;
}

// Goes through SetFloat, so it also gives false when the parameter's group has been destroyed.
bool AudioMixer::ClearFloat(std::string_view name) {
  const Parameter* parameter = Find(name);
  return parameter != nullptr && SetFloat(name, parameter->initial);
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  while (!subPath.empty() && subPath.front() == '/') subPath.remove_prefix(1);
  while (!subPath.empty() && subPath.back() == '/') subPath.remove_suffix(1);
  // Slashes around both strings make only whole segments match: "/Fx/" occurs in
  // "/Master/Fx/Slow/" but not in "/Master/FxLoud/".
  const std::string needle = "/" + std::string(subPath) + "/";
  std::vector<Ref<AudioMixerGroup>> found;
  for (const auto& group : groups_) {
    if (!group) continue;
    // An empty subPath needs its own test, since its needle "//" occurs in no path.
    if (subPath.empty() || ("/" + group->Path() + "/").find(needle) != std::string::npos)
      found.push_back(group);
  }
  return found;
}

}  // namespace Platform
