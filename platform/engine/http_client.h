#pragma once
// The HTTP client. Headless, nothing goes out: a request sent is recorded and
// held until the test answers it, late, out of order or never. A request not
// answered within the connect and read time-outs together (counted on the
// frame clock) fails as timed out. Either way its completion runs on the
// engine thread in a later frame, never inside the call that sent or
// answered it; the client holds the request until then.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE, UNKNOWN };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    void setRequestData(const char* data, std::size_t length);
    const std::vector<char>& getRequestData() const { return data_; }
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& getCallback() const { return callback_; }

private:
    Type type_ = Type::UNKNOWN;
    std::string url_, tag_;
    std::vector<char> data_;
    std::vector<std::string> headers_;
    Callback callback_;
};

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;
    HttpRequest* getHttpRequest() const { return request_; }
    bool isSucceed() const { return succeed_; }
    long getResponseCode() const { return code_; }
    std::vector<char>* getResponseData() { return &data_; }
    const char* getErrorBuffer() const { return error_.c_str(); }

private:
    friend class HttpClient;
    HttpRequest* request_;
    bool succeed_ = false;
    long code_ = 0;
    std::vector<char> data_;
    std::string error_;
};

class HttpClient {
public:
    static HttpClient* getInstance();

    // Holds the request until its completion has run.
    void send(HttpRequest* request);
    void sendImmediate(HttpRequest* request) { send(request); }
    // Seconds.
    void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeout_; }
    void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
    int getTimeoutForRead() const { return readTimeout_; }

    // --- the test side ---
    // The requests sent and not yet answered, oldest first.
    std::vector<HttpRequest*> pendingRequests() const;
    // The first pending request whose URL contains the text; null when none.
    HttpRequest* findPending(const std::string& urlPart) const;
    // Answers a pending request; success is a code from 200 to 299. False
    // when the request is not pending (answered or timed out already). From
    // another thread the answer is handed to the engine thread first (and
    // reported true).
    bool respond(HttpRequest* request, long code, const std::string& body);
    // The connection failed.
    bool fail(HttpRequest* request, const std::string& error);
    // Every request ever sent, as "METHOD url tag" texts.
    const std::vector<std::string>& sentLog() const { return sent_; }
    void reset();

private:
    struct Pending {
        HttpRequest* request;  // a counted reference
        std::int64_t deadlineUs;
    };
    bool complete(HttpRequest* request, bool ok, long code, std::string body, std::string error);
    void watchTimeouts();
    void checkTimeouts();

    std::vector<Pending> pending_;
    std::vector<std::string> sent_;
    int connectTimeout_ = 30, readTimeout_ = 60;
    bool watching_ = false;
};

}  // namespace eng
