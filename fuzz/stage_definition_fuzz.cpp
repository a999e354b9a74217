// Fuzz target of the stage definition reader (loadRealStep). The first byte
// picks the asset: even, the rest as the asset's raw bytes; odd, the rest as a
// plaintext enciphered the way the packaged assets are. After every input the
// pattern count of the record equals the list's length and every byte outside
// the record's fields is 0.
#include <cstring>
#include <string>

#include "save/step_data.h"
#include "save_harness.h"
#include "tests/support/stage_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    if (size == 0) return 0;
    constexpr int kNumber = 10001;
    const char kName[] = "step/step10001.bin";
    auto& files = platform::Files::instance();
    files.unregisterAsset(kName);
    if (data[0] % 2 == 0) {
        files.registerAsset(kName, platform::Bytes(data + 1, data + size));
    } else {
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        int n = 0;
        CipherBytes e = encrypt(text.c_str(), ivOf(-1).data(), &n);
        if (e && n > 0) files.registerAsset(kName, platform::Bytes(e.get(), e.get() + n));
    }
    s->realStepLoads.clear();
    s->loadRealStep(kNumber);

    check(stepU16(24) == stepPatterns().size());
    static const auto fields = testing_support::stageFieldBytes();
    for (int at = 0; at < kStepDataBytes; ++at) check(fields[std::size_t(at)] || stepData[at] == 0);
    return 0;
}
