#pragma once
// A small module of registered types shared by the reflection, Any and JSON tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/reflection/Attribute.h"

namespace ReflectionTest {

struct MarkAttribute : Base::Reflection::Attribute {
  explicit MarkAttribute(int v) : value(v) {}
  int value;
};
// Derives its usage (one per element, inherited) from MarkAttribute.
struct SpecialMarkAttribute : MarkAttribute {
  using MarkAttribute::MarkAttribute;
};
struct TagAttribute : Base::Reflection::Attribute {  // several per element
  explicit TagAttribute(std::string t) : tag(std::move(t)) {}
  std::string tag;
};
struct LocalAttribute : Base::Reflection::Attribute {};  // not inherited

class INamed {
 public:
  virtual ~INamed() = default;
  virtual std::string Name() const = 0;
  virtual void SetName(std::string name) = 0;
};
class ILabeled : public virtual INamed {
 public:
  virtual std::string Label() const = 0;
};
class IExtra {
 public:
  virtual ~IExtra() = default;
  virtual int Extra() const = 0;
};

class Entity : public virtual INamed {
 public:
  int id = 0;
  int secret = 7;   // registered as private
  int guarded = 8;  // registered as protected
  static int count;
  Base::Event<std::string> renamed;

  std::string Name() const override { return name_; }
  void SetName(std::string name) override {
    name_ = std::move(name);
    renamed.Raise(name_);
  }
  virtual std::string Describe() const { return "entity " + name_; }

 private:
  std::string name_;
};

class Item : public Entity, public ILabeled {
 public:
  struct Part {
    int size = 0;
  };
  Item() = default;
  Item(std::string name, double w) : weight(w) { SetName(std::move(name)); }

  double weight = 1.5;
  std::vector<std::string> tags;

  std::string Describe() const override { return "item " + Name(); }
  std::string Label() const override { return "<" + Name() + ">"; }
  double Weigh(double factor) const { return weight * factor; }
  int Count() const { return static_cast<int>(tags.size()); }
  int Count(int extra) const { return Count() + extra; }
  static std::shared_ptr<Item> Make(std::string name) { return std::make_shared<Item>(name, 2.0); }
};

// Interfaces first: Item's sub-object is not at the start of a Widget.
class Widget : public IExtra, public Item {
 public:
  int Extra() const override { return 42; }
  int ExtraValue() const { return Extra(); }
  int level = 3;
};

struct Util {
  static int level;
};

struct Alpha {};
struct Beta {};
template <class T>
struct Box {
  T value{};
};
template <class A, class B>
struct Pair {
  A first{};
  B second{};
};
struct IntBox : Box<int> {};

enum class Color { Red, Green, Blue };
enum class Style : std::uint8_t { None = 0, Bold = 1, Italic = 2, Underline = 4, Strong = 3 };
enum class Level : std::int16_t { Low = -1, Mid = 0, High = 1 };
enum class Big : std::uint64_t { Top = 0x8000000000000000ULL };
enum class Unregistered { A = 1 };

// Registers the module "Funvale.Tests.Reflection, Version=1.0" once (later calls do nothing).
void RegisterReflectionTestTypes();

}  // namespace ReflectionTest
