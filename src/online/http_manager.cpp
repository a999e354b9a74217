#include "online/http_manager.h"

#include "platform/base/log.h"

void HttpManager::httpAppInfo(long long id, std::string& url) {
    // The download is built with the online services; until then it is only logged.
    platform::log(platform::LogLevel::Debug, "HttpManager", "httpAppInfo %lld %s", id, url.c_str());
}
