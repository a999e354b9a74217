// Fuzz target of the mail file: the input is its plaintext, enciphered under
// the device IV. The mailbox comes back the same, in the same order, from its
// second save in a fresh store (the first may mend senders that are not UTF-8).
#include <string>
#include <vector>

#include "app/rules/mail.h"
#include "save/sync_manager.h"
#include "save_harness.h"

namespace {

std::string mails() {
    std::string all;
    for (const auto& m : mailInfo) {
        all += std::to_string(m->type) + "/" + std::to_string(m->id) + "/" + std::to_string(m->msg) + "/" +
               std::to_string(m->cnt) + "/" + std::to_string(m->flag) + "/" + std::to_string(m->time) + "/" +
               std::to_string(m->sender.size()) + ":" + m->sender + ";";
    }
    return all + std::to_string(SyncManager::In()->local(SyncSection::Mail));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    plantFile(s->path(SaveFile::Mail), data, size, 1);
    s->loadMailInfo();
    std::string before = mails();
    for (int round = 0; round < 2; ++round) {
        check(s->saveMailInfo(0));
        s = restart();
        const std::string after = mails();
        if (round == 1) check(after == before);
        before = after;
    }
    return 0;
}
