/*
 * Defines the one shared options record, starting with its header's defaults.
 */
#include "save/option_info.h"

OptionInfo optionInfo;
