// Fuzz target of the per-user compare and pulls: the input up to its first
// line end is the cloud's counter list, given to the compare; the rest is the
// answer every pull gets. A pull of an object adopts the remote counter and
// clears its bit; any other answer changes neither; the masks hold section
// bits only, and the player keeps a crew to fly with.
#include <string>
#include <string_view>

#include "cloud_harness.h"
#include "platform/engine/ref.h"
#include "save/json_read.h"
#include "ui/menu_layer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    SyncManager::resetForTests();
    SyncManager* sync = SyncManager::In();
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = all.find('\n');
    const std::string counters(all.substr(0, cut));
    const std::string answer(cut == all.npos ? std::string_view() : all.substr(cut + 1));

    constexpr std::uint32_t kSectionBits = 0x1FF;
    sync->analyzeCoc(counters);
    check((sync->pushMask & ~kSectionBits) == 0 && (sync->pullMask & ~kSectionBits) == 0);
    check((sync->pushMask & sync->pullMask) == 0);

    const auto parsed = parseJson(answer.c_str(), answer.size());
    const bool applies = parsed && parsed->isObject();
    for (int i = 0; i < kSyncSections; ++i) {
        const auto section = SyncSection(i);
        const std::uint32_t bit = syncSection(section).bit;
        const std::uint32_t pullBefore = sync->pullMask;
        const std::int32_t localBefore = sync->local(section);
        const cloud_fuzz::Section& ops = cloud_fuzz::kSections[std::size_t(i)];
        (sync->*ops.pull)(answer);
        if (applies) {
            check(sync->local(section) == sync->remote(section));
            check(sync->pullMask == (pullBefore & ~bit));
        } else {
            check(sync->local(section) == localBefore && sync->pullMask == pullBefore);
        }
        cloud_fuzz::checkPlayable(s);
    }
    // The last pull of a round tells the player in a box; as a frame's end
    // would, the boxes go with the input.
    MenuLayer::clearPopup(false);
    eng::AutoreleasePool::instance().drain();
    return 0;
}
