// A generator's instance as the host's allocation makes it, before any object holds it: checked for its
// class and destroyed again with the test, as the host destroys an instance it no longer needs.
#pragma once

#include "host/node_data.h"

namespace verdanix::testing {

template <typename Instance>
class FreshInstance {
 public:
  FreshInstance() : data_(Instance::Alloc()) {}
  ~FreshInstance() {
    if (data_ != nullptr) data_->Destroy(host::HOST_DESTROY_FREE_MEMORY);
  }
  FreshInstance(const FreshInstance&) = delete;
  FreshInstance& operator=(const FreshInstance&) = delete;

  // The instance as its own class; nullptr when the allocation failed or made another class.
  Instance* Get() const { return dynamic_cast<Instance*>(data_); }

 private:
  host::NodeData* data_;
};

}  // namespace verdanix::testing
