#pragma once
// The mailbox: mails from the cloud, the coupons and the game itself, each
// carrying goods to claim. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ref.h"

// Every number is signed, as the mail sources send them; the file and the
// cloud carry them at these widths.
struct MailInfo : public eng::Ref {
    std::int8_t type = 0;    // where the mail came from
    std::int8_t id = 0;      // item kind of the attached goods; 99 an operator, 100 a plane
    std::int16_t msg = 0;    // message text number
    std::int32_t cnt = 0;    // count, or the operator or plane id
    std::int32_t flag = 0;   // the mail's option: for an operator mail, skills to give
    std::int64_t time = 0;   // send time
    std::string sender;
};

// The keys of a mail in the mail file.
inline constexpr const char* kMailKeyType = "type";
inline constexpr const char* kMailKeyId = "id";
inline constexpr const char* kMailKeyMsg = "msg";
inline constexpr const char* kMailKeyCnt = "cnt";
inline constexpr const char* kMailKeyTime = "time";
inline constexpr const char* kMailKeySender = "sender";
// Files written before it carried the option lack it: their mails load with 0.
inline constexpr const char* kMailKeyOpt = "opt";

// Newest first; the list holds one reference to each mail.
extern std::vector<eng::RefPtr<MailInfo>> mailInfo;

// Inserts a new mail after every leading mail with a later time, so before
// one with the same time. Saves nothing: the callers save the mail file.
void hMailInsert(int type, int id, int cnt, int msg, std::int64_t time, const std::string& sender, int flag);
