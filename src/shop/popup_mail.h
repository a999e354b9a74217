#pragma once
// The mailbox (layer 10061): the mails of mailInfo, newest first, each with
// its goods to receive one at a time or all at once. Opened from the map's
// home and stage-map tabs and from the first gift. Engine thread only.
#include <cstdint>
#include <string>

#include "app/rules/mail.h"
#include "ui/menu_layer.h"

class PopupMail : public MenuLayer {
public:
    static constexpr int kLayerId = 10061;
    // Children of a row, by tag.
    static constexpr int kTagMessage = 1, kTagReward = 2, kTagCountBox = 3, kTagReceive = 4, kTagNew = 5;
    static constexpr int kTagCount = 1;  // the label inside the count box

    // The skill kinds of an operator mail's option, each 1 + a skill row + 1.
    static constexpr std::int16_t idxAttackSkill[14] = {1, 11, 23, 33, 44, 55, 67, 78, 88, 98, 110, 121, 131, 147};
    static constexpr std::int16_t idxMakeSkill[6] = {1, 11, 21, 31, 41, 51};

    ~PopupMail() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void checkSendTime();
    void initMail();
    void initMailScroll();
    void onAll_B(CRSprite* sprite);

    // The list's callbacks: a tap in content units (y down from the top), a
    // row coming into view, a row leaving it.
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* row, int index);
    void destroyItem(eng::Node* row);

    // The message of a mail: table text msg with the sender for its first
    // "%s"; the empty text for a number outside the table.
    static std::string messageText(int msg, const std::string& sender);
    // Gives the mail's goods and, for an operator with an option, its preset
    // skills; false when the goods were refused.
    static bool grant(const MailInfo& mail);

    std::int64_t lastSeen() const { return m_nLastTime; }
    int rows() const { return m_nRows; }
    int receiveAllTag() const { return m_nAllTag; }

private:
    std::int64_t m_nLastTime = 0;  // "mail_last" when the popup opened
    int m_nRows = 0;
    int m_nAllTag = 0;
    bool m_bSheets = false;
};
