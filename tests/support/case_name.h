// Names each case of a parameterised test after the case's own name member, so that a failure
// reads as the case it is rather than as a number.
#pragma once

#include <string>

namespace testing_support {

struct CaseName {
    template <typename ParamInfo> std::string operator()(const ParamInfo& info) const {
        return std::string(info.param.name);
    }
};

} // namespace testing_support
