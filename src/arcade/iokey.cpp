/*
 * Holds the input request bytes, zeroed so that no player starts with a request.
 */
#include "arcade/iokey.h"

std::uint8_t IOKey[4] = {};
