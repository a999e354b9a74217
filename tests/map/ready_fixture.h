#pragma once
// Ready-screen tests: the world map running on its stage tab, the frames of
// the ready screen, the mission list and the item shop in the sheet, wings
// and gold held, and the ready screen of a planted stage definition opened
// as the map opens it.
#include <string>

#include "app/core/price_table.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "map/map_fixture.h"
#include "map/popup_ready2.h"
#include "platform/engine/label.h"
#include "platform/engine/skeleton.h"
#include "platform/jni/bridge.h"
#include "support/stage_assets.h"

namespace testing_support {

class ReadyFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        addReadyFrames();
        setNMS(itemInfo[0], 3);
        setNMS(itemInfo[1], 5000);
        for (int s = 0; s < 6; ++s) {
            setNMS(itemInfo[11 + s], 0);
            itemCheck[11 + s] = 0;
        }
        userInfo[12] = 1;
        platform::jni::Bridge::instance().clearCalls();
        for (const char* toast : {"JniToastMessage", "JniToastCenterMessage"})
            defineJava(toast, "(Ljava/lang/String;)V");
        platform::clearLog();
    }
    void TearDown() override {
        PopupTutorialDataManager::In()->resume = 0;
        ready = nullptr;
        MapFixture::TearDown();
    }

    static void addReadyFrames() {
        for (const char* n :
             {"ready_txt_stage", "ready_img_stage_star", "ready_box_mission", "ready_txt_mission",
              "+/ready_icon_nomissson", "+/ready_txt_nomission", "ready_box_item", "ready_txt_item",
              "+/ready_icon_number", "+/ready_icon_itembuy", "+/ready_icon_check", "ready_box_extra",
              "ready_btn_extra_close", "ready_btn_extra", "ready_btn_unusual", "ready_btn_close", "inpause_box",
              "inpause_img_reward", "inpause_txt_img_reward", "inpause_gauge_box", "inpause_gauge",
              "popup_btn_close_s", "popup_box_s", "itembuy_box_image", "itembuy_btn_gold_1", "itembuy_btn_gold_10",
              "itembuy_spr_sale"})
            sized(n, 60, 40);
        for (int a = 0; a < 2; ++a) {
            for (int k = 0; k < 3; ++k) sized(name("+/ready_icon_star%d%d", a, k), 10, 10);
            sized(name("ready_btn_start0%d", a), 100, 50);
            sized(name("ready_btn_toggle0%d", a), 100, 50);
            sized(name("inpause_box_mission_reward0%d", a), 60, 60);
        }
        for (int i = 0; i < 3; ++i) {
            sized(name("ready_box_mission%d", i), 60, 60);
            sized(name("ready_box_mission_txt%d", i), 100, 30);
            sized(name("inpause_text_box%d", i), 300, 60);
            sized(name("inpause_mission%d", i), 80, 80);
            sized(name("inpause_nomission_0%d", i), 80, 80);
        }
        for (int s = 0; s < 6; ++s) {
            sized(name("ready_btn_item0%d", s), 80, 80);
            sized(name("ready_btn_item_sel0%d", s), 80, 80);
            sized(name("+/ready_spr_item0%d", s), 60, 60);
        }
        for (int k = 0; k < 30; ++k) {
            sized(name("mission_%02d", k), 40, 40);
            sized(name("mission_l_%02d", k), 60, 60);
            sized(name("+/result_icon2_%02d", k), 40, 40);
        }
    }

    // The definition of stage index `index` in the current mode: the stage
    // number and the given fields (JSON members without braces).
    static void plant(int index, const std::string& fields, bool hard) {
        std::string text = "{\"stage\":" + std::to_string(index + 1);
        if (!fields.empty()) text += "," + fields;
        plantStageDefinition((hard ? 20001 : 10001) + index, text + "}");
    }

    // The map on its stage tab with the plane on stage index `index`, and the
    // ready screen it opens there, past its pop-in.
    PopupReady2* openReady(int index, const std::string& fields = "", const std::string& hardFields = "") {
        plant(index, fields, false);
        plant(index, hardFields.empty() ? fields : hardFields, true);
        if (scoreInfo[0] < index) scoreInfo[0] = index;
        scoreInfo[2] = index;
        if (!runMap(1)) return nullptr;
        map->animatedNext(index);
        for (int i = 0; i < 5 && !topAs<PopupReady2>(); ++i) step();
        ready = topAs<PopupReady2>();
        settle();
        return ready;
    }

    CRSprite* button(int tag) const { return ready->getButton(tag); }
    // A child of the picture of the ready screen's child `tag`.
    eng::Node* inside(int tag, int child) const {
        CRSprite* b = button(tag);
        return b ? b->getChildByTag(child) : nullptr;
    }
    eng::Label* itemCount(int s) const {
        eng::Node* badge = inside(ready->itemTag(s), PopupReady2::kTagItemBadge);
        return badge ? dynamic_cast<eng::Label*>(badge->getChildByTag(PopupReady2::kTagItemCount)) : nullptr;
    }
    std::string label(int tag, int labelTag) const {
        eng::Label* l = ready->getLabel(tag, labelTag);
        return l ? l->getString() : "<none>";
    }
    // The json file of the marker's animation, "" without one.
    std::string markerAnimation() const {
        eng::Node* holder = ready->getChildByTag(ready->markerTag());
        auto* anim = holder ? dynamic_cast<eng::SkeletonAnimation*>(holder->getChildByTag(PopupReady2::kTagMarkerAnim))
                            : nullptr;
        return anim ? anim->getJsonFile() : "";
    }

    static int javaCalls(const std::string& method) {
        int n = 0;
        for (const auto& c : platform::jni::Bridge::instance().calls())
            if (c.name == method) ++n;
        return n;
    }
    static std::vector<std::string> readyCalls() {
        return recordedCalls({"FirebaseManager", "MenuMapCash", "PopupTutorialDataManager"});
    }
    static bool has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    PopupReady2* ready = nullptr;
};

}  // namespace testing_support
