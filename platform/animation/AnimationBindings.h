#pragma once
// The properties that animation clips can animate, by the names clips use: a component type name
// ("Transform") and a property ("m_LocalPosition.x"). A property is a group of one to four float
// channels read and written together (a position, a colour), so that a frame writes each target
// once. Built in:
//   GameObject     m_IsActive                                  (discrete: on at >= 0.5)
//   Transform      m_LocalPosition.x/y/z, localEulerAnglesRaw.x/y/z (degrees), m_LocalScale.x/y/z
//   RectTransform  m_AnchoredPosition.x/y, m_SizeDelta.x/y
// Other modules add theirs at start-up with their types, e.g. the sprite renderer's colour:
//   AnimationBindings::RegisterComponent<SpriteRenderer>("SpriteRenderer", "m_Color", {"r", "g",
//       "b", "a"}, false, readColour, writeColour);
// The render module adds SpriteRenderer m_Color.r/g/b/a and m_Enabled (discrete); the UI module
// Image m_Color.r/g/b/a and m_FillAmount, and CanvasGroup m_Alpha.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Platform {

struct AnimatedProperty {
  std::string typeName;  // as clips name it
  std::string name;      // without the channel suffix
  // The channel suffixes ("x", "y", "z"); empty for a single float named `name` itself.
  std::vector<std::string> channels;
  // Bools and other stepped values: blends pick the heavier side instead of mixing.
  bool discrete = false;
  // The animated object on a scene object (the object itself, or one of its components), or
  // null when it has none.
  std::function<Object*(Platform::GameObject& object)> find;
  // All channels at once; `values` has at least ChannelCount() floats.
  std::function<void(const Object& target, float* values)> read;
  std::function<void(Object& target, const float* values)> write;

  int ChannelCount() const noexcept {
    return channels.empty() ? 1 : static_cast<int>(channels.size());
  }
};

// One channel of one property.
struct AnimationBinding {
  const AnimatedProperty* property = nullptr;
  int channel = 0;
};

namespace AnimationBindings {

// Start-up work; replaces a property of the same type and name.
void Register(AnimatedProperty property);

template <class T>
void RegisterComponent(std::string typeName, std::string name, std::vector<std::string> channels,
                       bool discrete, std::function<void(const T&, float*)> read,
                       std::function<void(T&, const float*)> write) {
  AnimatedProperty p;
  p.typeName = std::move(typeName);
  p.name = std::move(name);
  p.channels = std::move(channels);
  p.discrete = discrete;
  p.find = [](Platform::GameObject& object) -> Object* { return object.GetComponent<T>().Get(); };
  p.read = [read](const Object& target, float* values) {
    read(dynamic_cast<const T&>(target), values);
  };
  p.write = [write](Object& target, const float* values) {
    write(dynamic_cast<T&>(target), values);
  };
  Register(std::move(p));
}

// "m_LocalPosition.x" of "Transform"; nullopt when nothing of that name is registered.
std::optional<AnimationBinding> Find(std::string_view typeName, std::string_view propertyName);

}  // namespace AnimationBindings
}  // namespace Platform
