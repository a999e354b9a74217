// Fuzz target of "data3.bin": the input is its plaintext, enciphered under the
// device IV, read with and without the friends' marks, and also a legacy
// profile text. What a load leaves is written and read back unchanged.
#include <string>

#include "app/rules/friend_tables.h"
#include "save/json_read.h"
#include "save_harness.h"

namespace {

std::string profile(SaveManager* s) {
    Json::Value object(Json::objectValue);
    s->saveCoreStruct(object, true);
    return compactJson(object);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    resetFbTables();
    plantFile(s->path(SaveFile::Struct), data, size, 1);
    s->loadDataStruct(false);
    check(fbFriendCnt == 0);
    s->loadDataStruct(true);
    const std::string loaded = profile(s);
    check(s->saveDataStruct());
    resetFbTables();
    check(s->loadDataStruct(true));
    check(profile(s) == loaded);

    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string before = profile(s);
    if (!s->loadStringStruct(text)) check(profile(s) == before);
    const std::string legacy = s->saveStringStruct();
    check(legacy.find('"') == std::string::npos);
    check(s->loadStringStruct(legacy));
    check(s->saveStringStruct() == legacy);
    return 0;
}
