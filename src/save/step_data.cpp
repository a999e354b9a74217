#include "save/step_data.h"

std::uint8_t stepData[kStepDataBytes] = {};
