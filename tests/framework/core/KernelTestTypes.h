#pragma once
// Registered types for the kernel tests: module "Quarn.Tests.Kinds" (one type of each kind),
// module "Quarn.Tests.Kernel" (hierarchies, marked members, generics, field walks, services) and
// module "GoogleTest.Fixtures" (a test-framework module the app-module filter leaves out).

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/reflection/Attribute.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceBase.h"

namespace Quarn::KernelTestTypes {

inline constexpr const char* kKindsModule = "Quarn.Tests.Kinds";
inline constexpr const char* kKernelModule = "Quarn.Tests.Kernel";
inline constexpr const char* kTestFrameworkModule = "GoogleTest.Fixtures";
inline constexpr const char* kEditorPluginModule = "Quarn.Tests.EditorPlugin";

// Registers the modules once (later calls do nothing).
void Register();

struct MarkAttribute : Base::Reflection::Attribute {
  explicit MarkAttribute(int v) : value(v) {}
  int value;
};
struct LocalMarkAttribute : Base::Reflection::Attribute {};  // not inherited
struct TagAttribute : Base::Reflection::Attribute {          // several per element
  explicit TagAttribute(std::string t) : tag(std::move(t)) {}
  std::string tag;
};

// ---- one of each kind ----
class KindInterface {
 public:
  virtual ~KindInterface() = default;
};
class KindAbstract {
 public:
  virtual ~KindAbstract() = default;
  virtual void Run() = 0;
};
template <class T>
class KindGeneric {
 public:
  T value{};
};
class KindConcrete {};

// ---- hierarchies ----
class IShape {
 public:
  virtual ~IShape() = default;
};
class IColored {
 public:
  virtual ~IColored() = default;
};
class AbstractShape {
 public:
  virtual ~AbstractShape() = default;
  virtual double Area() const = 0;
};
class Circle : public AbstractShape, public IShape, public IColored {
 public:
  double Area() const override { return 3.0; }
};
class Square : public Circle {};
class Plain {};

// Only the second property is marked.
class IShapeLabel {
 public:
  virtual ~IShapeLabel() = default;
  virtual int Size() const = 0;
  virtual std::string Label() const = 0;
};
class Labelled : public IShapeLabel {
 public:
  int Size() const override { return 1; }
  std::string Label() const override { return "label"; }
};

class Middle {
 public:
  int middleValue = 1;  // registered private
};
class Derived : public Middle {
 public:
  Derived() = default;
  int derivedValue = 2;  // registered private
  int publicValue = 3;
  int Count() const { return count; }
  void SetCount(int value) { count = value; }
  void Reset() { count = 0; }
  void Tagged() {}
  int count = 0;
};

struct Alpha {};
struct Beta {};
template <class T>
struct Box {
  T value{};
};
template <class A, class B>
struct TestPair {
  A first{};
  B second{};
};
struct IntBox : Box<int> {};

class NoDefault {
 public:
  explicit NoDefault(int v) : value(v) {}
  int value;
};
class Throwing {
 public:
  Throwing() { throw std::runtime_error("no"); }
};

struct Item {
  std::string name;
};
class Holder {
 public:
  std::vector<std::shared_ptr<Item>> items;
  std::map<std::string, std::shared_ptr<Item>> byName;
  std::map<std::string, int> counts;
  std::shared_ptr<Item> single;
  std::shared_ptr<Item> missing;
  int number = 5;
};

// ---- services ----
class IMusicService : public virtual Service::IService {};
class IEffectsService : public virtual Service::IService {};
class MusicService : public Service::ServiceBase, public virtual IMusicService {};
class EffectsService : public Service::ServiceBase, public virtual IEffectsService {};
// Registered under two keys by the tests: reset once per key.
class ResettableService : public Service::ServiceBase,
                          public virtual IMusicService,
                          public Service::IResettableService {
 public:
  void Reset() override { ++resets; }
  int resets = 0;
};

}  // namespace Quarn::KernelTestTypes
