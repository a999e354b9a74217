#include "play/main_submenu.h"

#include "platform/base/log.h"

void MainSubmenu::onBackPressed() { platform::log(platform::LogLevel::Debug, "MainSubmenu", "onBackPressed"); }

void MainSubmenu::setTutorial(int frame) {
    platform::log(platform::LogLevel::Debug, "MainSubmenu", "setTutorial %d", frame);
}
