#pragma once
// The few plain HTTP exchanges of the game through the engine's HTTP client:
// friend pictures through a pool of 100 slots in flight and 100 waiting, the
// configuration file of the content-delivery server, and the legacy server's
// posts. Every request carries a text tag that its completion reads to find
// what the answer belongs to. One instance, made on first use (which sets the
// client's time-outs to 30 s and 45 s) and kept; engine thread only.
#include <cstdint>
#include <string>

#include "online/app_friend.h"
#include "platform/engine/http_client.h"
#include "platform/engine/ref.h"

class HttpManager : public eng::Ref {
  public:
    static constexpr int kPoolSize = 100;
    // A slot busy this many seconds is taken for lost and reused.
    static constexpr int kSlotSeconds = 21;

    static HttpManager* In();
    // Tests: frees every slot and destroys every waiting request.
    static void reset();

    // The friend's picture, for the friend store: nothing for id 0 or an
    // address that is not "http://" or "https://".
    static void httpAppDownload(AppFriend* f);
    // Friend id's picture at url, for the friends popups.
    static void httpAppInfo(long long id, const std::string& url);
    // The configuration file of the content-delivery server; a failure
    // retries up to attempt 2.
    static void httpCdn(int attempt);
    // The enciphered body posted to an "https://" url; the answer goes to
    // the legacy protocol under the tag's kind and name.
    static void httpPost(const char* url, int kind, const char* name, const char* body, int number);
    // Posts body as it is and reads "retCode" of the answer without acting
    // on it; lowers the client's time-outs to 7 s and 7 s.
    static void httpVerify(const char* url, const char* body);

    // The pool: a request into the first free slot (or the queue), and a
    // slot freed with the queue moved into the free slots.
    void sendRequst(eng::HttpRequest* request);
    void recvRequst(eng::HttpRequest* request);

    void httpAppDownloadCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void httpAppInfoCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void httpCdnCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void httpPostCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void httpVerifyCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    // Requests in flight (not counted: the client holds them), the second each
    // was sent, and the waiting requests oldest first, packed at the front
    // (the queue holds their only reference). Null: free.
    eng::HttpRequest* slots[kPoolSize] = {};
    std::int64_t sentAt[kPoolSize] = {};
    eng::HttpRequest* queue[kPoolSize] = {};

  private:
    HttpManager();
    // Into slot i: sent now.
    void occupy(int i, eng::HttpRequest* request, std::int64_t now);
};
