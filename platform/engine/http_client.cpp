/*
 * Keeps sent requests in a pending list until respond, fail or the time-out check passes them to
 * complete, which builds the response and queues the callback for the next frame. send takes a
 * reference to the request, the response takes its own, and releasing the response after the
 * callback gives that one up. The pending list is changed on the engine thread: send checks for
 * it, and complete posts itself there when called from elsewhere.
 */
#include "platform/engine/http_client.h"

#include <algorithm>

#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/engine_thread.h"
#include "platform/engine/scheduler.h"

namespace eng {

namespace {
const char* const kTimeoutKey = "http_client_timeouts";
const char* methodName(HttpRequest::Type t) {
    switch (t) {
        case HttpRequest::Type::GET: return "GET";
        case HttpRequest::Type::POST: return "POST";
        case HttpRequest::Type::PUT: return "PUT";
        case HttpRequest::Type::DELETE: return "DELETE";
        case HttpRequest::Type::UNKNOWN: break;
    }
    return "UNKNOWN";
}
}  // namespace

void HttpRequest::setRequestData(const char* data, std::size_t length) {
    // Null data counts as length 0, so the range is empty and any earlier data is cleared.
    data_.assign(data, data + (data ? length : 0));
}

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

HttpClient* HttpClient::getInstance() {
    static HttpClient client;
    return &client;
}

void HttpClient::send(HttpRequest* request) {
    checkEngineThread("HttpClient::send");
    if (!request) return;
    request->retain();
    std::int64_t now = platform::FrameLoop::instance().nowMicros();
    // Negative time-outs count as 0. The defaults give 30 + 60 = 90 seconds, or 90,000,000
    // microseconds; the sum is widened before the multiplication because from 2148 seconds on the
    // product would not fit 32 bits. The deadline is fixed here, so later time-out changes leave
    // pending requests alone.
    std::int64_t wait = std::int64_t(std::max(0, connectTimeout_) + std::max(0, readTimeout_)) * 1'000'000;
    pending_.push_back(Pending{request, now + wait});
    sent_.push_back(std::string(methodName(request->getRequestType())) + " " + request->getUrl() + " " +
                    request->getTag());
    watchTimeouts();
}

void HttpClient::watchTimeouts() {
    // One scheduled check serves the whole list, however many requests are waiting.
    if (watching_) return;
    watching_ = true;
    Director::getInstance()->getScheduler()->schedule([this](float) { checkTimeouts(); }, this, 0, false,
                                                      kTimeoutKey);
}

void HttpClient::checkTimeouts() {
    std::int64_t now = platform::FrameLoop::instance().nowMicros();
    // Late requests are gathered first because complete erases from pending_, which would
    // invalidate the iterators of a loop over it.
    std::vector<HttpRequest*> late;
    for (const auto& p : pending_)
        if (now >= p.deadlineUs) late.push_back(p.request);
    for (HttpRequest* r : late) complete(r, false, 0, "", "timed out");
    if (pending_.empty()) {
        Director::getInstance()->getScheduler()->unschedule(kTimeoutKey, this);
        watching_ = false;
    }
}

std::vector<HttpRequest*> HttpClient::pendingRequests() const {
    std::vector<HttpRequest*> out;
    for (const auto& p : pending_) out.push_back(p.request);
    return out;
}

HttpRequest* HttpClient::findPending(const std::string& urlPart) const {
    for (const auto& p : pending_)
        if (p.request->getUrl().find(urlPart) != std::string::npos) return p.request;
    return nullptr;
}

bool HttpClient::respond(HttpRequest* request, long code, const std::string& body) {
    return complete(request, code >= 200 && code < 300, code, body, code >= 200 && code < 300 ? "" : "http error");
}

bool HttpClient::fail(HttpRequest* request, const std::string& error) { return complete(request, false, 0, "", error); }

bool HttpClient::complete(HttpRequest* request, bool ok, long code, std::string body, std::string error) {
    if (!platform::onEngineThread()) {
        // An answer from the network's side: the bookkeeping is the engine thread's.
        platform::HandoverQueue::instance().post([this, request, ok, code, body = std::move(body),
                                                  error = std::move(error)]() mutable {
            complete(request, ok, code, std::move(body), std::move(error));
        });
        return true;
    }
    // Matches by address and removes one entry, so a request sent twice needs two answers.
    auto it = std::find_if(pending_.begin(), pending_.end(), [request](const Pending& p) { return p.request == request; });
    if (it == pending_.end()) {
        platform::log(platform::LogLevel::Warn, "engine", "answer to a request that is not pending dropped");
        return false;
    }
    pending_.erase(it);
    // The response must exist before the release below: its constructor retains the request, which
    // could otherwise be destroyed between the two steps.
    auto* response = new HttpResponse(request);
    response->succeed_ = ok;
    response->code_ = code;
    response->data_.assign(body.begin(), body.end());
    response->error_ = std::move(error);
    request->release();  // the response holds it now
    runInNextFrame([this, response] {
        HttpRequest* r = response->getHttpRequest();
        if (r->getCallback()) r->getCallback()(this, response);
        response->release();
    });
    return true;
}

void HttpClient::reset() {
    // Requests dropped here get no callback. Completions already queued for the next frame are not
    // in this list and still run.
    auto all = std::move(pending_);
    pending_.clear();
    for (auto& p : all) p.request->release();
    sent_.clear();
    connectTimeout_ = 30;
    readTimeout_ = 60;
    // The director is tested for null, so a reset also works when there is none.
    if (watching_ && Director::peekInstance())
        Director::peekInstance()->getScheduler()->unschedule(kTimeoutKey, this);
    watching_ = false;
}

}  // namespace eng
