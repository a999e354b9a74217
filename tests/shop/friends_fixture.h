#pragma once
// Friends popups tests: the mailbox fixture's world map with a friend store
// filled in code, the popups' frames in the sheet, two flag pictures (Korea's
// and the unknown "zz"), and the social network's Java methods defined, its
// session answering `signedIn`.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "online/app_friend.h"
#include "online/jni_helpers.h"
#include "online/store_manager.h"
#include "platform/base/files.h"
#include "platform/engine/engine_fixture.h"
#include "platform/jni/bridge.h"
#include "shop/mail_fixture.h"

namespace testing_support {

class FriendsFixture : public MailFixture {
protected:
    static constexpr std::int32_t kKorea = 'k' + 256 * 'r';

    void SetUp() override {
        MailFixture::SetUp();
        signedIn = true;
        StoreManager::renewFriends();
        java().defineActivity();
        java().react(
            ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z",
            [](const platform::jni::Call&) -> platform::jni::Answer { return signedIn; }, true);
        for (const char* name : {"JniFacebookSignIn", "JniFacebookSignOut", "JniFacebookInvite"})
            defineJava(name, "()V");
        defineJava("JniFacebookFetchUser", "(J)V");
        defineJava("JniFacebookSharing", "(Ljava/lang/String;Ljava/lang/String;I)V");
        auto& files = platform::Files::instance();
        files.registerAsset("flag/f_kr.png", engine_test::pngHeader(8, 6));
        files.registerAsset("flag/f_zz.png", engine_test::pngHeader(10, 6));
        for (const char* frame :
             {"friendinfo_box", "friendinfo_txt_title", "friendinfo_lst_box", "friendinfo_spr_profile",
              "friendinfo_txt_ranking", "friendinfo_spr_ranking", "friendinfo_spr_flag", "friends_box",
              "friends_txt_stage", "friends_lst_box", "friends_spr_profile", "friends_spr_score", "friends_spr_flag",
              "friends_btn_close", "friend_box_article", "friend_btn_login", "friend_btn_invite", "friend_btn_share",
              "friend_lst_box", "en/friend_txt_title", "en/friend_txt_invite", "en/friend_txt_share"})
            addFrame(frame, {200, 400}, {100, 60});
        for (int k = 0; k < 3; ++k)
            for (int lit = 0; lit < 2; ++lit)
                addFrame("+/friends_icon_star" + std::to_string(k) + std::to_string(lit), {0, 0}, {10, 10});
        java().clearCalls();
        platform::clearLog();
    }
    void TearDown() override {
        StoreManager::renewFriends();
        MailFixture::TearDown();
    }

    // Picture bytes of a w x h picture.
    static std::vector<std::uint8_t> picture(std::uint32_t w = 64, std::uint32_t h = 32) {
        const platform::Bytes png = engine_test::pngHeader(w, h);
        return std::vector<std::uint8_t>(png.begin(), png.end());
    }
    // A friend at the end of the store's list.
    static AppFriend* addFriend(long long id, const std::string& name, std::vector<std::uint32_t> words,
                                bool withPicture = true, bool owner = false) {
        eng::RefPtr<AppFriend> f = newAppFriend();
        f->id = id;
        f->name = name;
        f->words = std::move(words);
        if (withPicture) f->picture = picture();
        f->owner = owner;
        StoreManager::In()->friends.push_back(f);
        return f.get();
    }
    // A stage word of score and stars.
    static std::uint32_t word(std::uint32_t score, std::uint32_t stars = 0) { return score | stars << 28; }

    // The ids passed to the profile requests, in order.
    static std::vector<std::int64_t> fetched() {
        std::vector<std::int64_t> out;
        for (const auto& c : java().callsTo("JniFacebookFetchUser")) out.push_back(c.intArg(0));
        return out;
    }
    // The key of the texture of the holder's child under tag; empty without it.
    static std::string textureOf(eng::Node* holder, int tag) {
        eng::Node* n = holder ? holder->getChildByTag(tag) : nullptr;
        auto* s = dynamic_cast<eng::Sprite*>(n);
        return s && s->getTexture() ? s->getTexture()->getKey() : "";
    }
    // The label's text, "<none>" without it.
    static std::string labelText(const eng::Label* label) { return label ? label->getString() : "<none>"; }

    static inline bool signedIn = true;
};

}  // namespace testing_support
