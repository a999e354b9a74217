// Until the operator and plane lists exist, no card can be given: every id is
// refused as one without a row. Their own code replaces these.
#include "platform/base/log.h"

int fOperatorAddInfo(int id) {
    platform::log(platform::LogLevel::Debug, "purse", "fOperatorAddInfo %d", id);
    return -1;
}

int fPlaneAddInfo(int id) {
    platform::log(platform::LogLevel::Debug, "purse", "fPlaneAddInfo %d", id);
    return -1;
}
