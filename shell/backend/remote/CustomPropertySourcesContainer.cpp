/*
 * Keeps one source per property key together with the subscription that forwards its changes to
 * the remote service. Add makes the subscription, and Remove and the destructor end it, so an
 * entry and its forwarding live and die together.
 */
#include "shell/backend/remote/CustomPropertySourcesContainer.h"

#include "base/Any.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Remote {

// Sources are shared and may outlive the container, while their handlers hold a plain this; a
// change announced later must not reach a destroyed container.
CustomPropertySourcesContainer::~CustomPropertySourcesContainer() {
  for (auto& [key, entry] : sources_) entry.subscription.Dispose();
}

void CustomPropertySourcesContainer::Add(std::shared_ptr<ICustomPropertySource> source) {
  const std::string key = source->PropertyKey();
  // Checked before subscribing, so that a rejected source never sends anything.
  if (sources_.contains(key)) {
    Quarn::LogUtil::LogError("[RemoteService] a second custom property source for " + key);
    return;
  }
  Base::Subscription subscription =
      source->ValueChanged().Subscribe([this](ICustomPropertySource& changed) {
        remoteService_.SendCustomProperty(changed.PropertyKey(),
                                          Base::Any::From(changed.PropertyValue()));
      });
  sources_.emplace(key, Entry{std::move(source), std::move(subscription)});
}

void CustomPropertySourcesContainer::Remove(const std::shared_ptr<ICustomPropertySource>& source) {
  const auto found = sources_.find(source->PropertyKey());
  // Compares the object as well as the key: removing a source that Add rejected must not drop the
  // registered one with the same key.
  if (found == sources_.end() || found->second.source != source) return;
  found->second.subscription.Dispose();
  sources_.erase(found);
}

std::shared_ptr<ICustomPropertySource> CustomPropertySourcesContainer::TryGet(
    const std::string& key) const {
  const auto found = sources_.find(key);
  return found == sources_.end() ? nullptr : found->second.source;
}

std::vector<std::shared_ptr<ICustomPropertySource>> CustomPropertySourcesContainer::Sources()
    const {
  // A copy in key order; the caller may add or remove sources while going through it.
  std::vector<std::shared_ptr<ICustomPropertySource>> all;
  for (const auto& [key, entry] : sources_) all.push_back(entry.source);
  return all;
}

}  // namespace Velmoor::Rarerar::Remote
