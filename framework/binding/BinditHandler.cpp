/*
 * Gathers the target's property fields into one shared list and answers from it; a lookup searches
 * the list as it stands.
 */
#include "framework/binding/BinditHandler.h"

#include "framework/binding/Bindit.h"

namespace UIBinding::Base {

BinditHandler::BinditHandler(WeakObject target) : target_(std::move(target)) {
  // A constructor does not dispatch to a derived override, and the qualified name says so.
  BinditHandler::CollectProperties();
}

std::shared_ptr<const PropertyList> BinditHandler::GetProperties() {
  if (memberProperties_->empty()) CollectProperties();
  return memberProperties_;
}

PropertyPtr BinditHandler::GetProperty(const PropertyID& id) {
  return Bindit::FindProperty(*memberProperties_, id);
}

void BinditHandler::CollectProperties() {
  Bindit::CollectAllMemberProperties(target_, *memberProperties_);
}

}  // namespace UIBinding::Base
