// Parameterised tests named by their cases: each test takes its case's `name`.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace vxtest
