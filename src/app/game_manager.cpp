/*
 * Defines the one mutex that the whole process shares.
 */
#include "app/game_manager.h"

std::mutex GameManager::_mutex;
