#pragma once
// Values mirrored as custom properties of the backend: each source offers one property by key
// and announces its changes; the container, owned by the remote service, sends a changed value
// at once (SendCustomProperty). A read of the custom properties writes the received value back
// into the source without an announcement. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"

namespace Velmoor::Rarerar::Remote {

class RemoteService;

class ICustomPropertySource {
 public:
  virtual ~ICustomPropertySource() = default;
  virtual Base::Event<ICustomPropertySource&>& ValueChanged() = 0;
  virtual std::string PropertyKey() const = 0;
  // The value as JSON text.
  virtual std::string PropertyValue() = 0;
  virtual void SetPropertyValue(const std::string& value) = 0;
};

class CustomPropertySourcesContainer {
 public:
  explicit CustomPropertySourcesContainer(RemoteService& remoteService)
      : remoteService_(remoteService) {}
  ~CustomPropertySourcesContainer();
  CustomPropertySourcesContainer(const CustomPropertySourcesContainer&) = delete;
  CustomPropertySourcesContainer& operator=(const CustomPropertySourcesContainer&) = delete;

  // A key registered already keeps its first source (logged).
  void Add(std::shared_ptr<ICustomPropertySource> source);
  void Remove(const std::shared_ptr<ICustomPropertySource>& source);
  std::shared_ptr<ICustomPropertySource> TryGet(const std::string& key) const;
  std::vector<std::shared_ptr<ICustomPropertySource>> Sources() const;

 private:
  struct Entry {
    std::shared_ptr<ICustomPropertySource> source;
    Base::Subscription subscription;
  };
  RemoteService& remoteService_;
  std::map<std::string, Entry> sources_;
};

}  // namespace Velmoor::Rarerar::Remote
