// The database records whose own steps are not built yet: each logs its call
// (never an answer's text, only its length) so the callers' paths can be
// followed, and changes nothing.
#include "online/firebase_manager.h"
#include "platform/base/log.h"

namespace {

void record(const char* call) { platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s", call); }

void recordValue(const char* call, const std::string& value) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s %zu", call, value.size());
}

void recordValue(const char* call, const std::string& value, std::int64_t extra) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s %zu %lld", call, value.size(), (long long)extra);
}

}  // namespace

void FirebaseManager::readEndlessTopRanking() { record("readEndlessTopRanking"); }
void FirebaseManager::writeFacebookScore() { record("writeFacebookScore"); }
void FirebaseManager::readAreasScore(int stageIndex, bool withPopup) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "readAreasScore %d %d", stageIndex, withPopup ? 1 : 0);
}
void FirebaseManager::resultAreasScore(const std::string& value, std::int64_t area) {
    recordValue("resultAreasScore", value, area);
}
void FirebaseManager::resultAreasPopup() { record("resultAreasPopup"); }
void FirebaseManager::resultWriteEndlessSubmit(bool ok) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "resultWriteEndlessSubmit %d", ok ? 1 : 0);
}
void FirebaseManager::resultReadEndlessTopRanking(const std::string& v) { recordValue("resultReadEndlessTopRanking", v); }
void FirebaseManager::resultReadEndlessMyRanking(const std::string& v) { recordValue("resultReadEndlessMyRanking", v); }
void FirebaseManager::resultReadEndlessOwnerScore(const std::string& v) { recordValue("resultReadEndlessOwnerScore", v); }
void FirebaseManager::resultReadEndlessLastRanking(const std::string& v) {
    recordValue("resultReadEndlessLastRanking", v);
}
void FirebaseManager::resultReadEndlessLastScore(const std::string& v) { recordValue("resultReadEndlessLastScore", v); }
void FirebaseManager::resultReadEndlessHallOfFame(const std::string& v) { recordValue("resultReadEndlessHallOfFame", v); }
void FirebaseManager::resultReadEndlessUserRecord(const std::string& v) { recordValue("resultReadEndlessUserRecord", v); }
void FirebaseManager::resultCheckEndlessSubmit(const std::string& v) { recordValue("resultCheckEndlessSubmit", v); }
void FirebaseManager::resultRunEndlessNameNumbering(const std::string& v) {
    recordValue("resultRunEndlessNameNumbering", v);
}

#ifdef QV_OPERATOR_TOOLS
void FirebaseManager::_resultReadInfo(const std::string& v) { recordValue("_resultReadInfo", v); }
void FirebaseManager::_resultReadMailbox(const std::string& v) { recordValue("_resultReadMailbox", v); }
void FirebaseManager::_resultReadItem(const std::string& v) { recordValue("_resultReadItem", v); }
void FirebaseManager::_resultReadLoad(const std::string& v) { recordValue("_resultReadLoad", v); }
void FirebaseManager::_resultConfirmLoad(const std::string& v) { recordValue("_resultConfirmLoad", v); }
void FirebaseManager::_resultReadRank(const std::string& v, std::int64_t extra) { recordValue("_resultReadRank", v, extra); }
void FirebaseManager::_resultReadCoupon(const std::string& v) { recordValue("_resultReadCoupon", v); }
void FirebaseManager::_resultWriteMailbox(int r) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "_resultWriteMailbox %d", r);
}
void FirebaseManager::_resultWriteSave(int r) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "_resultWriteSave %d", r);
}
void FirebaseManager::_resultUnlockLoad(int r) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "_resultUnlockLoad %d", r);
}
#endif
