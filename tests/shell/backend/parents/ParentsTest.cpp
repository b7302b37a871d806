#include "tests/shell/backend/parents/ParentsTest.h"

#include "framework/core/services/ServiceContainer.h"
#include "shell/app/entry/PermanentServicesCreator.h"

namespace Velmoor::Rarerar::Testing {

void ParentsTest::SetUp() {
  ShellAppTest::SetUp();
  // Made by the entry, once the storage its settings need is there.
  App::PermanentServicesCreator::AccountFactory = [this] {
    account = std::make_shared<ParentsAccount>();
    return account;
  };
  auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  callParents = std::make_shared<RecordingCallParents>(journal);
  layer->Add<CallParents::CallParentsService>(callParents);
  analytics = std::make_shared<RecordingParentsAnalytics>(journal);
  layer->Add<CallParents::IGateAnalytics>(analytics,
                                          Base::Reflection::TypeOf<Account::ILoginAnalytics>());
  AddServices();
  LoadEntry();
}

void ParentsTest::TearDown() {
  App::PermanentServicesCreator::AccountFactory = nullptr;
  ShellAppTest::TearDown();
}

}  // namespace Velmoor::Rarerar::Testing
