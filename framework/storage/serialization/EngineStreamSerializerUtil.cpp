#include "framework/storage/serialization/EngineStreamSerializerUtil.h"

#include "base/Errors.h"

namespace Quarn::Serialization {

EngineStreamSerializerUtil::Service& EngineStreamSerializerUtil::Instance() {
  Service* service = Service::Instance();
  if (service == nullptr) {
    throw Base::InvalidOperationException(
        "No StreamSerializerService<EngineStreamSerializer> has been initialised.");
  }
  return *service;
}

}  // namespace Quarn::Serialization
