/*
 * Takes a run into a stage and reports how its play went. Entry selects the plane, loads the stage
 * definition and only then switches to the play scene. From then on the watch reads the frame
 * trace after each frame, counts from the first frame that has the in-play layer, and keeps player
 * 0's score, lives and flags as they stood at the first GameEnd entry.
 */
#include "host/stage_route.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "app/core/values.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "arcade/game/frame_trace.h"
#include "arcade/player/player.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/event.h"
#include "platform/engine/touch_input.h"
#include "play/main_layer.h"
#include "play/popup_pause.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "ui/menu_load.h"

namespace {

constexpr int kPlayScene = 2;
// The warning loadRealStep leaves when it keeps the defaults.
constexpr char kDefinitionWarning[] = "stage definition ";

void enterPlay() { eng::Director::getInstance()->replaceScene(MenuLoad::scene(kPlayScene)); }

}  // namespace

bool usePlaneOfCode(int code) {
    if (!fPlaneInfoToData(code)) return false;
    const auto& list = SaveManager::In()->planeList;
    int at = -1;
    for (std::size_t i = 0; i < list.size() && at < 0; ++i)
        if (list[i] && list[i]->id == code) at = int(i);
    // A plane not yet in the list is added; a negative index from that means failure.
    if (at < 0) at = fPlaneAddInfo(code);
    if (at < 0) return false;
    fPlaneMakeToUse(at, kUseCockpit);
    // Reads the cockpit choice back, so a selection that did not take returns false.
    return fPlaneFindForUse(kUseCockpit) == at;
}

bool routeIntoStage(int stage, int planeCode, std::string* fault) {
    if (planeCode >= 0 && !usePlaneOfCode(planeCode)) return false;
    // The log length before the load keeps earlier stages' warnings out of `fault`; of several new
    // ones the last wins.
    const std::size_t before = platform::logLines().size();
    SaveManager::In()->loadRealStep(stage);
    if (fault) {
        fault->clear();
        const std::vector<platform::LogLine> lines = platform::logLines();
        for (std::size_t i = before; i < lines.size(); ++i)
            if (lines[i].level == platform::LogLevel::Warn && lines[i].text.rfind(kDefinitionWarning, 0) == 0)
                *fault = lines[i].text;
    }
    // A definition fault does not stop the entry: the result is still true, so callers must look
    // at `fault`.
    enterPlay();
    return true;
}

std::string outcomeLine(const StageOutcome& o) {
    return "outcome: frames " + std::to_string(o.frames) + ", score " + std::to_string(o.score) + ", lives " +
           std::to_string(o.lives) + ", PlayFlags " + std::to_string(o.playFlags) + ", GameEnd " +
           (o.gameEnded ? "yes" : "no");
}

void closeMissionIntro() {
    // The popups are searched again before each press, so Back is not sent once no intro is open.
    for (int press = 0; press < 2; ++press) {
        bool open = false;
        for (const auto& popup : MenuLayer::popupArray) {
            auto* pause = dynamic_cast<PopupPause*>(popup.get());
            open = open || (pause && pause->intro);
        }
        if (!open) return;
        eng::input::keyPressed(eng::KeyCode::Back);
        eng::input::keyReleased(eng::KeyCode::Back);
    }
}

void StageWatch::afterFrame(std::int64_t loopFrame) {
    if (!begun()) {
        FrameTraceOn = true;
        // What ran before the in-play layer is not the stage's.
        if (!dynamic_cast<MainLayer*>(MenuLayer::getLayer())) return FrameTraceClear();
        start_ = loopFrame;
    }
    // The first in-play frame is 0: begun at loop frame 125, loop frame 130 gives 5.
    frame_ = loopFrame - start_;
    for (int i = 0; i < FrameTraceCnt; ++i) {
        if (std::strcmp(FrameTraceBuf[i].name, "GameEnd") != 0) continue;
        // Later GameEnd entries are counted but leave the latched values alone.
        if (gameEnds_++ == 0) {
            gameEndFrame_ = frame_;
            latch();
        }
    }
    if (FrameTraceDropped) overflowed_ = true;
    // Without clearing, the next call would count the same entries again.
    FrameTraceClear();
}

void StageWatch::latch() {
    const PlayerRec& p = Player[0];
    atEnd_ = {frame_, getNMS(p.ScoreSlot), getNMS(p.LivesSlot), p.PlayFlags, true};
}

StageOutcome StageWatch::outcome() const {
    // The frame count runs on after GameEnd; the other values are the latched ones.
    if (gameEnds_ > 0) return {frame_, atEnd_.score, atEnd_.lives, atEnd_.playFlags, true};
    const PlayerRec& p = Player[0];
    return {frame_, getNMS(p.ScoreSlot), getNMS(p.LivesSlot), p.PlayFlags, false};
}
