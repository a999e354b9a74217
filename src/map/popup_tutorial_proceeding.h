#pragma once
// The tutorial prompt (31900) on the home tab: the first offer of the course,
// or, after a restart, the offer to resume an unfinished basic course. OK
// starts or resumes it; Cancel and the back key decline the whole tutorial
// for good.
#include "ui/menu_layer.h"

class PopupTutorialProceeding : public MenuLayer {
public:
    static constexpr int kId = 31900;
    static constexpr const char* kSheet = "ihd/41_popup";
    // Message texts: the first offer, the resume offer, the reward note.
    static constexpr int kAskFirst = 155, kAskResume = 163, kRewardNote = 164;

    ~PopupTutorialProceeding() override;
    using MenuLayer::init;
    // firstOffer: the course has not been started yet.
    bool init(bool firstOffer);
    void onEnterTransitionDidFinish() override;
    // Acts as Cancel.
    void onBackPressed() override;

    // Both buttons' release: Cancel (index 0) or OK (1).
    void onTutorialSkip_B(CRSprite* sprite);

    int cancelTag() const { return m_nCancel; }
    int okTag() const { return m_nCancel + 1; }
    int boxTag() const { return m_nBox; }
    int firstLabel() const { return m_nLabel; }
    bool firstOffer() const { return m_bFirstOffer; }

private:
    int m_nCancel = 0;  // the OK button follows it
    bool m_bFirstOffer = false;
    int m_nBox = 0;
    int m_nLabel = 0;
    bool m_bSheet = false;

    void initTutorialProceeding();
    void startCourse();
    void resumeCourse();
    void declineCourse();
};
