/*
 * Fetches friend pictures and a content-delivery document, posts sealed and verification requests,
 * and hands the answers on to the rest of the game. Picture requests go through a pool: sendRequst
 * gives one a free slot or a place in the queue, and recvRequst, run when a picture answer
 * arrives, frees the slot and moves waiting requests up. The other requests bypass the pool
 * through sendDirect. The callbacks capture nothing, so what a completion must know travels in the
 * request's tag, and the instance is found again through In().
 */
#include "online/http_manager.h"

#include <json/json.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "online/host.h"
#include "online/http_settings.h"
#include "online/json_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/base/system.h"
#include "platform/engine/engine_thread.h"

namespace {

constexpr const char* kTag = "HttpManager";
// Attempts count from 0: a first call with 0 is followed on failure by 1 and 2, and then the fetch
// is given up.
constexpr int kCdnTries = 3;

// No lock guards this pointer or the pool behind it, so calls and completions must run on one
// thread.
HttpManager* g_instance = nullptr;

bool hasScheme(const std::string& url, const char* scheme) {
    std::size_t n = std::char_traits<char>::length(scheme);
    if (url.size() <= n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// Picture addresses come from the social network's answers and the client
// opens whatever they name: only web addresses are fetched, never "file:" or
// "content:" ones.
bool isWebAddress(const std::string& url) { return hasScheme(url, "http://") || hasScheme(url, "https://"); }

// Reads back what decimalTag wrote, and only the whole text counts: "12a", a lone "-" and a number
// beyond long long give nothing. The first character is checked because strtoll would otherwise
// skip leading blanks and accept a plus sign.
std::optional<long long> tagId(const std::string& tag) {
    if (tag.empty() || !(std::isdigit(static_cast<unsigned char>(tag[0])) || tag[0] == '-')) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long long id = std::strtoll(tag.c_str(), &end, 10);
    if (errno != 0 || end != tag.c_str() + tag.size()) return std::nullopt;
    return id;
}

// The caller owns the one reference this returns and must pass it to sendRequst or sendDirect,
// which give it up.
eng::HttpRequest* newRequest(eng::HttpRequest::Type type, const std::string& url, const std::string& tag) {
    auto* request = new eng::HttpRequest();  // the creator's reference
    request->setRequestType(type);
    request->setUrl(url);
    request->setTag(tag);
    return request;
}

// Sent outside the pool; the client holds it until its completion ran.
void sendDirect(eng::HttpRequest* request) {
    eng::HttpClient::getInstance()->send(request);
    request->release();
}

std::string decimalTag(long long id) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld", id);
    return text;
}

// A picture answer frees its slot; then the friend it names, when the answer
// may be applied now.
AppFriend* pictureFriend(eng::HttpResponse* response) {
    // Without a response there is no request to match, so the slot stays taken until its age frees
    // it.
    if (!response) return nullptr;
    // This comes before the checks below, so a failed answer, or one for an unknown friend, still
    // makes room for the next waiting request.
    HttpManager::In()->recvRequst(response->getHttpRequest());
    auto id = tagId(response->getHttpRequest()->getTag());
    AppFriend* f = id ? StoreManager::getAppFriend(*id) : nullptr;
    if (!f || !response->isSucceed() || sceneInTransition()) return nullptr;
    return f;
}

}  // namespace

HttpManager::HttpManager() {
    eng::HttpClient* client = eng::HttpClient::getInstance();
    client->setTimeoutForConnect(30);
    client->setTimeoutForRead(45);
}

HttpManager* HttpManager::In() {
    if (!g_instance) g_instance = new HttpManager();  // kept for the whole process
    return g_instance;
}

// Only waiting requests are released here: the slots point at requests whose reference was already
// given up in occupy, and releasing those again would free them under the client. An answer that
// arrives later creates a new instance through In() and matches none of its slots.
void HttpManager::reset() {
    if (!g_instance) return;
    for (auto*& r : g_instance->queue) {
        if (r) r->release();
        r = nullptr;
    }
    for (auto& s : g_instance->slots) s = nullptr;
    for (auto& t : g_instance->sentAt) t = 0;
    g_instance->release();
    g_instance = nullptr;
}

// The slot keeps a bare pointer, used to recognise the answer and never to reach into the request.
// The send must come before the release, which could otherwise drop the last reference.
void HttpManager::occupy(int i, eng::HttpRequest* request, std::int64_t now) {
    slots[i] = request;
    sentAt[i] = now;
    eng::HttpClient::getInstance()->send(request);  // the client holds it until its completion ran
    request->release();
}

// Takes over the caller's reference, whether the request is sent, queued or later pushed out.
void HttpManager::sendRequst(eng::HttpRequest* request) {
    if (!request) return;
    for (int i = 0; i < kPoolSize; ++i) {
        if (slots[i]) continue;
        occupy(i, request, platform::sys::utcSeconds());
        // With no request to match, this only frees slots that are too old and fills them from the
        // queue.
        recvRequst(nullptr);
        return;
    }
    // The queue is kept without gaps, oldest first, so the first empty place is its end and an
    // empty queue[0] means nothing waits.
    for (auto& waiting : queue) {
        if (waiting) continue;
        waiting = request;
        return;
    }
    // Full: the oldest waiting request goes without a completion.
    queue[0]->release();
    std::move(queue + 1, queue + kPoolSize, queue);
    queue[kPoolSize - 1] = request;
}

// Frees the answered request's slot along with those held for kSlotSeconds or longer, then gives
// free slots to waiting requests in order of arrival.
void HttpManager::recvRequst(eng::HttpRequest* request) {
    const std::int64_t now = platform::sys::utcSeconds();
    for (int i = 0; i < kPoolSize; ++i) {
        if (!slots[i]) continue;
        // A forgotten request is not cancelled: a late answer still runs its completion.
        if ((request && slots[i] == request) || now - sentAt[i] >= kSlotSeconds) slots[i] = nullptr;
    }
    for (int i = 0; i < kPoolSize && queue[0]; ++i) {
        if (slots[i]) continue;
        eng::HttpRequest* next = queue[0];
        std::move(queue + 1, queue + kPoolSize, queue);
        // The shift leaves the last pointer in two places; without clearing it, the same request
        // would be sent and released twice.
        queue[kPoolSize - 1] = nullptr;
        occupy(i, next, now);
    }
}

// Only the friend's id goes along, and the completion looks the friend up again, so the friend may
// disappear while the request runs.
void HttpManager::httpAppDownload(AppFriend* f) {
    if (!f || f->id == 0) return;
    if (!isWebAddress(f->url)) return;
    HttpManager* pool = In();
    eng::HttpRequest* request = newRequest(eng::HttpRequest::Type::GET, f->url, decimalTag(f->id));
    request->setResponseCallback([](eng::HttpClient* c, eng::HttpResponse* r) { In()->httpAppDownloadCompleted(c, r); });
    pool->sendRequst(request);
}

void HttpManager::httpAppInfo(long long id, const std::string& url) {
    platform::log(platform::LogLevel::Debug, kTag, "httpAppInfo %lld %s", id, url.c_str());
    if (!isWebAddress(url)) return;
    HttpManager* pool = In();
    eng::HttpRequest* request = newRequest(eng::HttpRequest::Type::GET, url, decimalTag(id));
    request->setResponseCallback([](eng::HttpClient* c, eng::HttpResponse* r) { In()->httpAppInfoCompleted(c, r); });
    pool->sendRequst(request);
}

void HttpManager::httpCdn(int attempt) {
    const std::string server = kCdnServer;
    if (!hasScheme(server, "https://")) {
        platform::log(platform::LogLevel::Error, kTag, "the content-delivery server is no https address");
        return;
    }
    char path[32];
    // Gives "01x/and016.json". There is no leading slash, so the server address has to end with
    // one.
    std::snprintf(path, sizeof path, "%02dx/and%03d.json", 1, 16);
    In();  // the first use sets the time-outs
    eng::HttpRequest* request = newRequest(eng::HttpRequest::Type::GET, server + path, std::to_string(attempt));
    request->setResponseCallback([](eng::HttpClient* c, eng::HttpResponse* r) { In()->httpCdnCompleted(c, r); });
    sendDirect(request);
}

void HttpManager::httpPost(const char* url, int kind, const char* name, const char* body, int number) {
    In();  // the first use sets the time-outs
    if (!url || !hasScheme(url, "https://")) {
        // The body carries the player's save sections: never over a plain connection.
        platform::log(platform::LogLevel::Error, kTag, "post refused: no https address");
        return;
    }
    const std::string sealed = networkSeal(body ? body : "");
    // "%c%d%s": the kind as a character, the number, the interface's name.
    const std::string tag = std::string(1, char(kind)) + std::to_string(number) + (name ? name : "");
    eng::HttpRequest* request = newRequest(eng::HttpRequest::Type::POST, url, tag);
    request->setRequestData(sealed.data(), sealed.size());
    request->setResponseCallback([](eng::HttpClient* c, eng::HttpResponse* r) { In()->httpPostCompleted(c, r); });
    sendDirect(request);
}

void HttpManager::httpVerify(const char* url, const char* body) {
    In();  // the first use sets the time-outs
    eng::HttpClient* client = eng::HttpClient::getInstance();
    client->setTimeoutForConnect(7);
    client->setTimeoutForRead(7);
    const std::string text = body ? body : "";
    eng::HttpRequest* request = newRequest(eng::HttpRequest::Type::POST, url ? url : "", "");
    request->setRequestData(text.data(), text.size());
    request->setResponseCallback(
        [](eng::HttpClient* c, eng::HttpResponse* r) { In()->httpVerifyCompleted(c, r); });
    sendDirect(request);
}

void HttpManager::httpAppDownloadCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    AppFriend* f = pictureFriend(response);
    if (!f) return;
    const std::vector<char>& data = *response->getResponseData();
    f->picture.assign(data.begin(), data.end());
    // The cache is written in the next frame; the friend is kept until then.
    eng::RefPtr<AppFriend> keep(f);
    eng::runInNextFrame([keep] { StoreManager::saveFriendProfile(keep.get()); });
}

void HttpManager::httpAppInfoCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    AppFriend* f = pictureFriend(response);
    if (!f) return;
    const std::vector<char>& data = *response->getResponseData();
    // The id and the bytes are copied into the step, so it needs neither the response nor the
    // friend when it runs. Unlike httpAppDownloadCompleted, this leaves the friend's own picture
    // unchanged.
    eng::runInNextFrame([id = f->id, bytes = std::vector<std::uint8_t>(data.begin(), data.end())] {
        friendPictureArrived(id, bytes);
    });
}

void HttpManager::httpCdnCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) return;
    if (response->isSucceed()) {
        const std::vector<char>& data = *response->getResponseData();
        keepCdnDocument(data.data(), int(data.size()));
        return;
    }
    // The tag holds the number of the attempt that failed; a missing response has no tag and ends
    // the fetch without another try.
    const int attempt = std::atoi(response->getHttpRequest()->getTag().c_str());
    if (attempt < kCdnTries - 1) httpCdn(attempt + 1);
}

void HttpManager::httpPostCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const std::string tag = response ? response->getHttpRequest()->getTag() : std::string();
    if (response && response->isSucceed() && tag.size() > 2) {
        const std::vector<char>& data = *response->getResponseData();
        // The signed cast undoes the char(kind) of httpPost, so a kind from -128 to 127 comes back
        // unchanged on any platform.
        JsonManager::In()->ReceiveData(int(static_cast<signed char>(tag[0])), tag.c_str() + 2, data.data(),
                                       data.size(), nullptr);
        return;
    }
    // Reached for a missing response, a failed request and a tag too short to carry a name, so a
    // post that got no usable answer still takes the network wait down.
    showNetworkFailure();
}

void HttpManager::httpVerifyCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !response->isSucceed()) return;
    const std::vector<char>& data = *response->getResponseData();
    Json::Value root;
    Json::Reader reader;
    // The object check has to come before the lookup, because JsonCpp does not allow a text key on
    // an array or a plain value.
    if (reader.parse(data.data(), data.data() + data.size(), root, false) && root.isObject())
        (void)root["retCode"];  // read and left alone, as the server's check asks nothing of the game
}
