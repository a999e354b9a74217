/*
 * Keeps the mailbox list ordered by descending send time by putting each new mail straight into
 * its sorted place.
 */
#include "app/rules/mail.h"

#include <algorithm>

std::vector<eng::RefPtr<MailInfo>> mailInfo;

void hMailInsert(int type, int id, int cnt, int msg, std::int64_t time, const std::string& sender, int flag) {
    auto* mail = new MailInfo();  // its one reference goes to the list below
    mail->type = static_cast<std::int8_t>(type);
    mail->id = static_cast<std::int8_t>(id);
    mail->msg = static_cast<std::int16_t>(msg);
    mail->cnt = cnt;
    mail->flag = flag;
    mail->time = time;
    mail->sender = sender;
    // With times 90, 70, 50 in the list, a new mail of time 70 lands second, ahead of the older
    // 70.
    auto at = std::find_if(mailInfo.begin(), mailInfo.end(), [&](const auto& m) { return m->time <= time; });
    mailInfo.insert(at, eng::RefPtr<MailInfo>(mail));
    mail->release();
}
