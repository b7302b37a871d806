/*
 * Keeps one process-wide table of animatable properties, each a set of functions that find, read
 * and write a value on a scene object. The first Register or Find creates the table with the
 * built-in entries. Register adds or replaces entries, and Find turns the names used in clips into
 * a pointer to an entry plus a channel index. Entries are never removed, so those pointers stay
 * valid.
 */
#include "platform/animation/AnimationBindings.h"

#include <memory>
#include <mutex>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"

namespace Platform::AnimationBindings {

namespace {

struct Table {
  std::mutex mutex;
  std::vector<std::unique_ptr<AnimatedProperty>> properties;  // stable addresses
};

void AddBuiltIns(std::vector<std::unique_ptr<AnimatedProperty>>& properties);

// AddBuiltIns fills the table directly, because going through Register would re-enter this
// initialisation. The table is never deleted, so it can still be used while other statics are
// being destroyed.
Table& Properties() {
  static Table* table = [] {
    auto* t = new Table();
    AddBuiltIns(t->properties);
    return t;
  }();
  return *table;
}

template <class T>
std::unique_ptr<AnimatedProperty> Vector3Property(std::string typeName, std::string name,
                                                  Vector3 (T::*get)() const,
                                                  void (T::*set)(const Vector3&)) {
  auto p = std::make_unique<AnimatedProperty>();
  p->typeName = std::move(typeName);
  p->name = std::move(name);
  p->channels = {"x", "y", "z"};
  p->find = [](GameObject& object) -> Object* { return object.GetComponent<T>().Get(); };
  // The cast to a reference throws std::bad_cast for a target of another type, so pass only what
  // this entry's `find` returned.
  p->read = [get](const Object& target, float* v) {
    const Vector3 value = (dynamic_cast<const T&>(target).*get)();
    v[0] = value.x;
    v[1] = value.y;
    v[2] = value.z;
  };
  // All three components are written at once; a caller that animates only y must supply x and z
  // too, for example from `read`.
  p->write = [set](Object& target, const float* v) {
    (dynamic_cast<T&>(target).*set)(Vector3(v[0], v[1], v[2]));
  };
  return p;
}

std::unique_ptr<AnimatedProperty> Vector2Property(std::string name,
                                                  Vector2 (RectTransform::*get)() const,
                                                  void (RectTransform::*set)(const Vector2&)) {
  auto p = std::make_unique<AnimatedProperty>();
  p->typeName = "RectTransform";
  p->name = std::move(name);
  p->channels = {"x", "y"};
  p->find = [](GameObject& object) -> Object* {
    return object.GetComponent<RectTransform>().Get();
  };
  p->read = [get](const Object& target, float* v) {
    const Vector2 value = (dynamic_cast<const RectTransform&>(target).*get)();
    v[0] = value.x;
    v[1] = value.y;
  };
  p->write = [set](Object& target, const float* v) {
    (dynamic_cast<RectTransform&>(target).*set)(Vector2(v[0], v[1]));
  };
  return p;
}

void AddBuiltIns(std::vector<std::unique_ptr<AnimatedProperty>>& properties) {
  // With no channels listed, this entry is found by its bare name and uses a single float.
  auto active = std::make_unique<AnimatedProperty>();
  active->typeName = "GameObject";
  active->name = "m_IsActive";
  active->discrete = true;
  active->find = [](GameObject& object) -> Object* { return &object; };
  active->read = [](const Object& target, float* v) {
    v[0] = dynamic_cast<const GameObject&>(target).ActiveSelf() ? 1.0f : 0.0f;
  };
  active->write = [](Object& target, const float* v) {
    auto& object = dynamic_cast<GameObject&>(target);
    const bool on = v[0] >= 0.5f;
    // SetActive is called only on a real change, so sampling the same state again does not trigger
    // it.
    if (object.ActiveSelf() != on) object.SetActive(on);
  };
  properties.push_back(std::move(active));
  properties.push_back(Vector3Property<Transform>(
      "Transform", "m_LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition));
  properties.push_back(Vector3Property<Transform>("Transform", "localEulerAnglesRaw",
                                                  &Transform::LocalEulerAngles,
                                                  &Transform::SetLocalEulerAngles));
  properties.push_back(Vector3Property<Transform>(
      "Transform", "m_LocalScale", &Transform::LocalScale, &Transform::SetLocalScale));
  properties.push_back(Vector2Property("m_AnchoredPosition", &RectTransform::AnchoredPosition,
                                       &RectTransform::SetAnchoredPosition));
  properties.push_back(
      Vector2Property("m_SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta));
}

}  // namespace

void Register(AnimatedProperty property) {
  Table& table = Properties();
  std::lock_guard lock(table.mutex);
  for (auto& p : table.properties) {
    // Overwriting the object in place keeps its address, so bindings handed out earlier use the
    // new functions from then on.
    if (p->typeName == property.typeName && p->name == property.name) {
      *p = std::move(property);
      return;
    }
  }
  table.properties.push_back(std::make_unique<AnimatedProperty>(std::move(property)));
}

std::optional<AnimationBinding> Find(std::string_view typeName, std::string_view propertyName) {
  Table& table = Properties();
  std::lock_guard lock(table.mutex);
  for (const auto& p : table.properties) {
    if (p->typeName != typeName) continue;
    if (p->channels.empty()) {
      if (propertyName == p->name) return AnimationBinding{p.get(), 0};
      continue;
    }
    // The name must be the property, a dot and at least one more character. "m_LocalPosition.x"
    // has 17 characters against 15 for the property, so index 15 is the dot and the channel is
    // "x". The length test comes first because it keeps that index in range.
    if (propertyName.size() <= p->name.size() + 1 || !propertyName.starts_with(p->name) ||
        propertyName[p->name.size()] != '.')
      continue;
    const std::string_view channel = propertyName.substr(p->name.size() + 1);
    for (std::size_t i = 0; i < p->channels.size(); ++i)
      if (channel == p->channels[i]) return AnimationBinding{p.get(), static_cast<int>(i)};
  }
  return std::nullopt;
}

}  // namespace Platform::AnimationBindings
