// Coupon redemption: three reads judged in any order, then a claim the
// database must take before the rewards go to the mailbox.
#include <cctype>
#include <cstdio>
#include <algorithm>

#include "online/firebase_dispatch.h"
#include "online/firebase_manager.h"
#include "online/coupon_codes.h"
#include "online/json_object.h"
#include "online/host.h"
#include "platform/base/log.h"

namespace {

using namespace firebase_id;

constexpr int kCodeChars = 16;
constexpr int kBoxNotValid = 24847;      // "This is not a valid coupon number."
constexpr int kBoxCodeUsed = 24848;      // "This coupon number has already been used."
constexpr int kBoxAccountUsed = 24849;   // "This account has already used a coupon."
constexpr int kBoxExpired = 24850;       // "Not a valid date for use of this coupon."
constexpr int kBoxRewardError = 24851;   // "An error has occurred.\nPlease inform the CS team."

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The group: the code's first two characters as a hexadecimal number, "%02x".
std::string groupOf(const std::string& code) {
    unsigned value = 0;
    // Folds at most two hexadecimal digits of either case: "A7F0" and "a7f0" both give 10 * 16 + 7
    // = 167, written as "a7". The one-digit code "5" gives "05".
    for (std::size_t k = 0; k < code.size() && k < 2 && isHex(code[k]); ++k) {
        value = value * 16 + unsigned(std::isdigit(static_cast<unsigned char>(code[k]))
                                          ? code[k] - '0'
                                          : std::tolower(static_cast<unsigned char>(code[k])) - 'a' + 10);
    }
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x", value);
    return buf;
}

// The series: the code's first character in lower case.
std::string seriesOf(const std::string& code) {
    return std::string(1, char(std::tolower(static_cast<unsigned char>(code.empty() ? ' ' : code[0]))));
}

// A record without a readable "tm" does not expire. The comparison is strict, so a code is still
// good in the very millisecond "tm" names.
bool expired(const Json::Value& node) {
    if (!node.isObject()) return false;
    const auto tm = answerInt64(node, "tm");
    return tm && *tm < gameUtcMillis();
}

std::string written(const Json::Value& v) { return oneLineJson(v); }

}  // namespace

bool severalCodeOk(std::string_view code) {
    if (code.empty() || code.size() > std::size_t(kCodeChars)) return false;
    for (char c : code) {
        if (!isHex(c)) return false;
    }
    return true;
}

bool wholeCodeOk(std::string_view code) {
    if (code.empty() || code.size() > std::size_t(kCodeChars)) return false;
    for (char c : code) {
        // The set leaves out "/" and the other characters Firebase forbids in a key, so an
        // accepted code stays one segment of the paths built from it.
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '!' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// ---- Attempts ----

bool FirebaseManager::couponAnswerCounts(std::int64_t tag) const { return tag == couponAttempt / 10; }

// Counts a passed answer in the last decimal digit of couponAttempt. Attempt 3 starts at 30 and
// goes 31, 32, 33 in whatever order its three reads come back, and only the third leads to a
// decision. Callers check the tag with couponAnswerCounts first, or an old answer would be counted
// here.
void FirebaseManager::couponPass() {
    ++couponAttempt;
    if (couponAttempt % 10 != 3) return;
    if (severalCodeOk(couponCode)) {
        decideSeveralCoupon();
    } else {
        decideWholeCoupon();
    }
}

void FirebaseManager::couponFail(int box) {
    // Moves to the next attempt number before the box: 31 becomes 41, so answers still under way
    // with tag 3 no longer count and cannot bring up a second box.
    couponAttempt += 10;
    showOnlineBox(box);
}

// Fills couponItems and couponCounts from the reward record and tells whether it lists anything.
// Items [5, 7] with "icnt" [10, 2] give 5, 7, -1 and 10, 2, 0; entries past the third are left
// out.
bool FirebaseManager::rewardPasses(const std::string& value) {
    if (value.empty()) return false;
    for (int i = 0; i < 3; ++i) {
        couponItems[i] = -1;
        couponCounts[i] = 0;
    }
    auto root = parseAnswer(value);
    if (!root || !root->isObject()) return false;
    const Json::Value& item = (*root)["item"];
    Json::ArrayIndex n = item.isArray() ? std::min<Json::ArrayIndex>(item.size(), 3) : 0;
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        // isInt guards asInt, which throws on a text or a number out of range; such an entry keeps
        // its -1.
        if (item[i].isInt()) couponItems[i] = item[i].asInt();
    }
    const Json::Value& icnt = (*root)["icnt"];
    if (icnt.isArray()) {
        n = std::min(n, icnt.size());
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            if (icnt[i].isInt()) couponCounts[i] = icnt[i].asInt();
        }
    }
    return n > 0;
}

// ---- Several coupon ----

void FirebaseManager::checkSeveralCoupon(const std::string& code) {
    if (!severalCodeOk(code)) {
        platform::log(platform::LogLevel::Warn, "FirebaseManager", "coupon code refused: not 1 to 16 hex digits");
        return;
    }
    if (!isSignedIn()) return;
    couponCode = code;
    // The division drops the pass digit and the addition opens a new attempt: 20 and 23 both
    // become 30, so the reads below carry tag 3 and answers with tag 2 are ignored.
    couponAttempt = couponAttempt / 10 * 10 + 10;
    const std::int64_t tag = couponAttempt / 10;
    const std::string gg = groupOf(code);
    readValue("coupon/receive/" + userId(), kSeveralConfirm, tag);
    readValue("coupon/code/" + gg + "/" + code, kSeveralStatus, tag);
    readValue("coupon/reward/" + gg, kSeveralReward, tag);
}

void FirebaseManager::resultConfirmSeveralCoupon(const std::string& value, std::int64_t extra) {
    if (!couponAnswerCounts(extra)) return;
    auto root = parseAnswer(value);
    // An account gets one several coupon per series: once "ca" is in its record, codes starting
    // with "a" or "A" are turned away, while one starting with "b" still passes.
    if (root && root->isObject() && (*root)["c" + seriesOf(couponCode)].isString()) {
        couponFail(kBoxAccountUsed);
        return;
    }
    couponPass();
}

void FirebaseManager::resultStatusSeveralCoupon(const std::string& value, std::int64_t extra) {
    if (!couponAnswerCounts(extra)) return;
    if (value.empty()) {
        couponFail(kBoxNotValid);
        return;
    }
    auto root = parseAnswer(value);
    if (root && root->isObject()) {
        // Looked at before the date, so a code both taken and out of date is reported as taken.
        if ((*root)["id"].isString()) {
            couponFail(kBoxCodeUsed);
            return;
        }
        if (expired(*root)) {
            couponFail(kBoxExpired);
            return;
        }
    }
    couponPass();
}

void FirebaseManager::resultRewardSeveralCoupon(const std::string& value, std::int64_t extra) {
    // Must come before rewardPasses, which would let an older attempt's answer overwrite the open
    // attempt's rewards.
    if (!couponAnswerCounts(extra)) return;
    if (!rewardPasses(value)) {
        couponFail(kBoxRewardError);
        return;
    }
    couponPass();
}

void FirebaseManager::decideSeveralCoupon() {
    if (!isSignedIn()) return;
    // This empties couponCode, so the path and value below are built from m_claim.
    beginClaim(kClaimSeveral);
    // The code is claimed first: a code another account took is refused by
    // the database and gives nothing here.
    Json::Value claim(Json::objectValue);
    claim["id"] = m_claim.uid;
    setValue("coupon/code/" + groupOf(m_claim.code) + "/" + m_claim.code, written(claim), kClaimSeveral);
}

// ---- Whole coupon ----

void FirebaseManager::checkWholeCoupon(const std::string& code) {
    if (!wholeCodeOk(code)) {
        platform::log(platform::LogLevel::Warn, "FirebaseManager", "coupon code refused: characters or length");
        return;
    }
    if (!isSignedIn()) return;
    couponCode = code;
    couponAttempt = couponAttempt / 10 * 10 + 10;
    const std::int64_t tag = couponAttempt / 10;
    readValue("coupon/whole/receive/" + userId() + "/" + code, kWholeConfirm, tag);
    readValue("coupon/whole/code/" + code, kWholeStatus, tag);
    readValue("coupon/whole/reward/" + code, kWholeReward, tag);
}

void FirebaseManager::resultConfirmWholeCoupon(const std::string& value, std::int64_t extra) {
    if (!couponAnswerCounts(extra)) return;
    auto root = parseAnswer(value);
    if (root && root->isObject() && answerInt64(*root, "tm")) {
        couponFail(kBoxAccountUsed);
        return;
    }
    couponPass();
}

void FirebaseManager::resultStatusWholeCoupon(const std::string& value, std::int64_t extra) {
    if (!couponAnswerCounts(extra)) return;
    if (value.empty()) {
        couponFail(kBoxNotValid);
        return;
    }
    auto root = parseAnswer(value);
    if (root && expired(*root)) {
        couponFail(kBoxExpired);
        return;
    }
    couponPass();
}

void FirebaseManager::resultRewardWholeCoupon(const std::string& value, std::int64_t extra) {
    if (!couponAnswerCounts(extra)) return;
    if (!rewardPasses(value)) {
        couponFail(kBoxRewardError);
        return;
    }
    couponPass();
}

// The claim marks only this account's entry for the code and leaves the code's own record alone,
// so other accounts can still redeem it. The "tm" written here is what resultConfirmWholeCoupon
// looks for next time.
void FirebaseManager::decideWholeCoupon() {
    if (!isSignedIn()) return;
    beginClaim(kClaimWhole);
    Json::Value use(Json::objectValue);
    use["tm"] = serverTimeStamp();
    updateValue("coupon/whole/receive/" + m_claim.uid + "/" + m_claim.code, written(use), kClaimWhole);
}

// ---- The claim's answer ----

void FirebaseManager::beginClaim(int id) {
    // Closes the attempt, 33 becoming 43, so a late answer with tag 3 cannot start a second claim.
    couponAttempt += 10;
    m_claim = CouponClaim{};
    m_claim.id = id;
    m_claim.uid = userId();
    m_claim.code = couponCode;
    // Copied because a new attempt's reward answer may overwrite both arrays before the claim is
    // answered.
    std::copy(couponItems, couponItems + 3, m_claim.items);
    std::copy(couponCounts, couponCounts + 3, m_claim.counts);
    couponCode.clear();
}

void FirebaseManager::resultClaimCoupon(int id, bool ok, bool refused) {
    // An answered claim has been reset to id 0, so a repeated answer stops here and mails nothing
    // again.
    if (m_claim.id == 0 || m_claim.id != id) return;
    if (!ok) {
        m_claim = CouponClaim{};
        showOnlineBox(refused ? (id == kClaimSeveral ? kBoxCodeUsed : kBoxAccountUsed) : kBoxNoNetwork);
        return;
    }
    // Records the series as used by the account: code "A7F0" writes "ca" and "ta" and leaves the
    // members of other series in place. It has to run before deliverCoupon, which empties m_claim.
    if (id == kClaimSeveral) {
        const std::string x = seriesOf(m_claim.code);
        Json::Value receive(Json::objectValue);
        receive["c" + x] = m_claim.code;
        receive["t" + x] = serverTimeStamp();
        updateValue("coupon/receive/" + m_claim.uid, written(receive), 0);
    }
    deliverCoupon();
}

void FirebaseManager::deliverCoupon() {
    std::copy(m_claim.items, m_claim.items + 3, couponItems);
    std::copy(m_claim.counts, m_claim.counts + 3, couponCounts);
    m_claim = CouponClaim{};
    const int mails = mailCouponRewards(couponItems, couponCounts);
    showCouponRewards(couponItems, couponCounts, mails);
}
