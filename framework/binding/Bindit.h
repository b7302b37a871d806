#pragma once
// Binding sources. Bindit is the base of the app's view models: it collects the property fields of
// its class and its base classes (declared with PropertyField in the module's types file; most
// derived class first, each class in declaration order), names each unnamed property after its
// field, makes itself the property's owner, and finds a property by PropertyID. A name that no
// property has is tried as a public accessor of the source's class (int, text, float, bool or
// sprite), wrapped in a new property on every call that holds the accessor's value at that moment
// and follows nothing.
//
// Make sources with Create, which collects once the object exists; a source made otherwise
// collects at its first lookup. Nothing here logs or throws for a lookup that finds nothing.

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "base/Sequence.h"
#include "base/reflection/Type.h"
#include "framework/binding/IBindit.h"
#include "framework/binding/WeakObject.h"

namespace UIBinding::Base {

class Bindit : public IBindit, public std::enable_shared_from_this<Bindit> {
 public:
  using Type = ::Base::Reflection::Type;

  // A new source of type T with its properties collected.
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    static_assert(std::is_base_of_v<Bindit, T>, "T is a Bindit");
    auto source = std::make_shared<T>(std::forward<Args>(args)...);
    source->CollectProperties();
    return source;
  }

  ~Bindit() override = default;
  Bindit(const Bindit&) = delete;
  Bindit& operator=(const Bindit&) = delete;

  // The member list itself.
  std::shared_ptr<const PropertyList> GetProperties() override;
  // The first member that matches; else, for a named id, a wrapped public accessor; else none.
  PropertyPtr GetProperty(const PropertyID& id) override;
  // Refills the member list from the current field values.
  virtual void CollectProperties();

  // Fills `list` with the properties held by the object's property fields (an object that is
  // gone gives an empty list), naming the unnamed ones and owning them to the object. Only the
  // classes the registry knows are read: an object of an unregistered class logs that once.
  static void CollectAllMemberProperties(const WeakObject& object, PropertyList& list);
  // Logs once per class that objects of `type` are of no registered class.
  static void CheckRegistered(const std::type_info& type);
  static PropertyPtr FindProperty(const PropertyList& properties, const PropertyID& id);
  // A property for an int, text, float, bool or sprite type, named `name`, holding the default
  // value; none for other types.
  static PropertyPtr CreatePropertyForSimplePropertyType(const Type* type, std::string name);
  // A property of the given property type named `name`: the five simple ones directly, others
  // through their registered default constructor; none when it cannot be made.
  static PropertyPtr CreatePropertyForBindingPropertyType(const Type* type, std::string name);
  // Stand-alone properties describing what a source of `type` offers (for authoring tools): one
  // per property field, then, with `includeBasic`, one per accessor of a simple type.
  static ::Base::Sequence<PropertyPtr> CreateMockMemberProperties(const Type* type,
                                                                  bool includeBasic);

 protected:
  Bindit() = default;

  // Collects the fields of `self`, the view of this object the registry knows: a class derived
  // from a generic instantiation passes itself as its registered base.
  void CollectPropertiesOf(const WeakObject& self);
  PropertyList& MemberProperties() noexcept { return *memberProperties_; }

 private:
  void EnsureCollected() {
    if (!collected_) CollectProperties();
  }
  // A new property holding the value of the public accessor `name`, or none.
  PropertyPtr WrapAccessor(const std::string& name);

  std::shared_ptr<PropertyList> memberProperties_ = std::make_shared<PropertyList>();
  bool collected_ = false;
};

}  // namespace UIBinding::Base
