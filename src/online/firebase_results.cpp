// The operator tools' answers, whose own steps are not built yet: each logs its call
// (never an answer's text, only its length) so the callers' paths can be
// followed, and changes nothing.
#include "online/firebase_manager.h"
#include "platform/base/log.h"

#ifdef QV_OPERATOR_TOOLS
namespace {

void recordValue(const char* call, const std::string& value) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s %zu", call, value.size());
}

void recordValue(const char* call, const std::string& value, std::int64_t extra) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s %zu %lld", call, value.size(), (long long)extra);
}

}  // namespace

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
