/*
 * Writes one log line for each requested conversion and leaves both records as they are.
 */
#include "play/stage_editor.h"

#include "platform/base/log.h"

void CopyGameData(int which) {
    platform::log(platform::LogLevel::Info, "StageEditor", "CopyGameData(%d): the editor's copy is not converted", which);
}

void RestoreGameData() {
    platform::log(platform::LogLevel::Info, "StageEditor", "RestoreGameData: the editor's copy is not converted");
}
