#pragma once
// The friends popup of the home tab (layer id 10104). Signed out of the
// social network it offers the sign-in; signed in, the invite and share
// buttons and the player's friends, the player included, ranked by the
// stars they hold over all stages. A tapped friend opens that friend's
// profile. Sign-in and sign-out results reach it through
// changeFacebookButton. Engine thread only.
#include <vector>

#include "online/app_friend.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupHomeFriend : public MenuLayer {
  public:
    static constexpr int kLayerId = 10104;
    static constexpr int kScrollZ = 391;
    // The row's background among the row's children.
    static constexpr int kTagRowBox = 2;
    // The labels on a row's background.
    static constexpr int kTagName = 1, kTagRank = 2, kTagStars = 3;

    ~PopupHomeFriend() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void initFriend();
    void onFacebookSign_B(CRSprite*);
    void onFacebookInvite_B(CRSprite*);
    void onFacebookShare_B(CRSprite*);
    // A sign-in result; without force nothing while the popup is being built or closed.
    void changeFacebookButton(bool force);
    void makeFriends();
    void updateFriendScroll();

    // The list's callbacks: a tap in content units (y down from the top), a
    // row coming into view, a row leaving it.
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* row, int index);
    void destroyItem(eng::Node* row);

    // The friends in ranking order.
    const std::vector<eng::RefPtr<AppFriend>>& ranked() const { return m_aFriends; }
    int loginTag() const { return m_nLogin; }
    int inviteTag() const { return m_nInvite; }
    int shareTag() const { return m_nShare; }

  private:
    std::vector<eng::RefPtr<AppFriend>> m_aFriends;
    int m_nLogin = 0, m_nInvite = 0, m_nShare = 0;
    bool m_bSheets = false;
    bool m_bBuilt = false;
};
