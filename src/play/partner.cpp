#include "play/partner.h"

namespace {
void StayPut(int) {}
}  // namespace

MovePartnerFn MovePartner[4] = {StayPut, StayPut, StayPut, StayPut};
