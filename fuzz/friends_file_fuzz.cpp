// Fuzz target of the friends file: the input is the plain file of a scripted
// signed-in user. The friend list comes back the same from its save.
#include <string>

#include "online/fb_manager.h"
#include "online/jni_helpers.h"
#include "online/store_manager.h"
#include "platform/jni/bridge.h"
#include "save_harness.h"

namespace {

std::string friendsText() {
    std::string all;
    for (const auto& ref : StoreManager::In()->friends) {
        AppFriend& f = *ref;
        all += std::to_string(f.id) + "/" + std::to_string(f.name.size()) + ":" + f.name + "/" +
               std::to_string(f.url.size()) + ":" + f.url + "/" + std::to_string(f.tag) + "/" +
               StoreManager::combineScores(&f) + ";";
    }
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    // The Java side's session of user 1001; its calls are forgotten each round.
    auto& java = platform::jni::Bridge::instance();
    java.clearCalls();
    java.defineActivity();
    java.answer(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", true, true);
    java.answer(ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;", std::string("1001"), true);
    const std::string path = platform::Files::instance().writablePath() + "1001.bin";
    plantFile(path, data, size, 0);
    s->loadFriendsInfo();
    std::string before = friendsText();
    for (int round = 0; round < 2; ++round) {
        check(s->saveFriendsInfo());
        StoreManager::renewFriends();
        s->loadFriendsInfo();
        const std::string after = friendsText();
        // The first save may mend texts that are not UTF-8 or scores past a bad piece.
        if (round == 1) check(after == before);
        before = after;
    }
    return 0;
}
