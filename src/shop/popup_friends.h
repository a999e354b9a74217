#pragma once
// The friends popups of the world map (its children 10101 and 10102).
// PopupFriendInfo is one friend's profile: picture, name, ranking number and
// flag. PopupFriends is the top three friends at one stage: picture, name,
// stars, score and flag; nothing opens it, but the answers still reach it
// when it is there. Both show what the friend store holds when they are
// built and ask the social network for each shown friend's profile; the
// profile and picture answers then reach them through the two change
// operations. Engine thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "online/app_friend.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

namespace shop {

// The tag of a friend's picture on its holder.
inline constexpr int kTagFriendPicture = 141;
// The tag of a flag on its holder.
inline constexpr int kTagFriendFlag = 142;

// A friend's picture made from bytes under key, scaled by 100 / its longer
// side; null when the bytes are no picture.
eng::Sprite* friendPicture(const std::vector<std::uint8_t>& bytes, long long key);
// Hangs picture on the holder (z -1, tag 141) in place of the one there; a
// null picture changes nothing.
void hangFriendPicture(eng::Node* holder, eng::Sprite* picture);
// Hangs the flag of a country code word on the holder in place of the one
// there; the "zz" flag when the country's picture does not exist.
void hangFriendFlag(eng::Node* holder, int country);

}  // namespace shop

class PopupFriends : public MenuLayer {
  public:
    static constexpr int kLayerId = 10101;
    static constexpr int kRows = 3;

    ~PopupFriends() override;
    using MenuLayer::init;
    // The stage index is 0-based.
    bool init(int stage) override;
    void onEnterTransitionDidFinish() override;

    void initFriends();
    void changeFriendLocale(long long id, std::string& name, int country);
    void changeFriendPicture(long long id, const std::vector<std::uint8_t>& bytes);

    // The friends chosen by their index in the friend store, best first; -1 an empty row.
    static std::array<int, kRows> topThree(int stage);

    int stage() const { return m_nStage; }
    int rowFriend(int row) const { return m_aFriend[std::size_t(row)]; }
    int rowTag(int row) const { return m_aRow[std::size_t(row)].box; }
    int nameLabel(int row) const { return m_aRow[std::size_t(row)].name; }
    int pictureTag(int row) const { return m_aRow[std::size_t(row)].picture; }
    int flagTag(int row) const { return m_aRow[std::size_t(row)].flag; }

  private:
    struct Row {
        int box = 0, name = 0, picture = 0, flag = 0;
    };
    // The row showing the friend id, -1 none.
    int rowOf(long long id) const;

    int m_nStage = 0;
    std::array<Row, kRows> m_aRow{};
    std::array<int, kRows> m_aFriend{-1, -1, -1};
    // The shown friends, held so that a renewed store does not take them away.
    std::array<eng::RefPtr<AppFriend>, kRows> m_aShown{};
    bool m_bBuilt = false;
    bool m_bSheet = false;
};

class PopupFriendInfo : public MenuLayer {
  public:
    static constexpr int kLayerId = 10102;

    ~PopupFriendInfo() override;
    using MenuLayer::init;
    // Fails for an index outside the friend store's list.
    bool init(int index) override;
    void onEnterTransitionDidFinish() override;

    void initFriendInfo();
    void changeFriendLocale(long long id, std::string& name, int country);
    void changeFriendPicture(long long id, const std::vector<std::uint8_t>& bytes);

    const AppFriend* shown() const { return m_pFriend.get(); }
    int nameBoxTag() const { return m_nNameBox; }
    int nameLabel() const { return m_nName; }
    int pictureTag() const { return m_nPicture; }
    int flagTag() const { return m_nFlag; }
    int rankingTag() const { return m_nRanking; }

  private:
    eng::RefPtr<AppFriend> m_pFriend;
    int m_nNameBox = 0, m_nName = 0, m_nPicture = 0, m_nFlag = 0, m_nRanking = 0;
    bool m_bBuilt = false;
    bool m_bSheet = false;
};
