// The operator tools: reads and writes of one account's records, the game
// master's mail, the copy of a cloud save and the coupon tree's seeding, and
// their answers (ids 5001 to 5022). Only an operator's build carries them.
#ifdef QV_OPERATOR_TOOLS
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "online/area_score.h"
#include "online/coupon_codes.h"
#include "online/firebase_manager.h"
#include "online/host.h"
#include "online/json_object.h"
#include "online/store_manager.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"

namespace {

// Each id is passed along with a request and names the kind of answer. The coupon writes pass 0
// instead.
constexpr int kReadInfo = 5001;
constexpr int kReadMailbox = 5002;
constexpr int kWriteMailbox = 5003;
constexpr int kReadItem = 5004;
constexpr int kWriteSave = 5011;
constexpr int kReadLoad = 5012;
constexpr int kConfirmLoad = 5013;
constexpr int kUnlockLoad = 5014;
constexpr int kReadRank = 5021;
constexpr int kReadCoupon = 5022;
// A group is written as two hexadecimal digits, which gives 0 to 255.
constexpr int kGroups = 256;

void warn(const char* format, int value) { platform::log(platform::LogLevel::Warn, "FirebaseManager", format, value); }

// A database key may not hold these; one in the target would address
// another node than the account's.
bool keySafe(std::string_view key) {
    for (char c : key) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
        // negative, count as below 0x20 and be refused.
        if (c == '/' || c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || static_cast<unsigned char>(c) < 0x20 ||
            c == 0x7F) {
            return false;
        }
    }
    return true;
}

// Pads to two digits: 10 gives "0a" and 255 gives "ff". The caller checks the range first; a
// larger number would give a longer name.
std::string hex2(int group) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x", group);
    return buf;
}

// {"item": [...], "icnt": [...]}, each null without items.
std::string rewardJson(std::int32_t count, const std::int32_t* items, const std::int32_t* counts) {
    Json::Value reward(Json::objectValue);
    // Both members are set to null first so that they exist even without items; the first append
    // turns a null into an array. Items 5 and 9 with counts 1 and 3 give [5, 9] and [1, 3], and
    // equal positions belong together.
    reward["item"] = Json::Value();
    reward["icnt"] = Json::Value();
    if (items && counts) {
        // Both arrays must hold at least count entries. A count of zero or less leaves both
        // members null.
        for (std::int32_t k = 0; k < count; ++k) {
            reward["item"].append(items[k]);
            reward["icnt"].append(counts[k]);
        }
    }
    return oneLineJson(reward);
}

std::string tmJson(std::int64_t tm) {
    Json::Value v(Json::objectValue);
    v["tm"] = Json::Int64(tm);
    return oneLineJson(v);
}

// The file's codes, a line each. A carriage return before the line feed
// is not part of the code, and a line that is no code a player could type
// is left out (the database would refuse the whole group over a control
// character in a key).
std::vector<std::string> couponCodes(const std::string& text) {
    std::vector<std::string> codes;
    std::size_t at = 0;
    int line = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // The last line may lack its line feed. It then runs to the end of the text, and at
        // becomes size + 1, which ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string_view code(text.data() + at, end - at);
        // Counted before any line is left out, so the number in the warning is the line's number
        // in the file, blank lines included. The warning gives the number and not the text.
        ++line;
        at = end + 1;
        while (!code.empty() && code.back() == '\r') code.remove_suffix(1);
        if (code.empty()) continue;
        if (!severalCodeOk(code)) {
            warn("coupon file line %d is no code: skipped", line);
            continue;
        }
        // Makes a string of its own, since the view points into text and must not outlive it.
        codes.emplace_back(code);
    }
    return codes;
}

std::string styled(const Json::Value& v) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    return Json::writeString(builder, v);
}

// The step runs later from the queue, so it has to own whatever it uses.
void post(std::function<void()> step) { platform::HandoverQueue::instance().post(std::move(step)); }

// Takes an object of mails by key and inserts them one by one. A text that is no object inserts
// nothing, and one bad entry does not stop the others.
void insertMailboxMails(const std::string& text) {
    const auto root = parseJsonText(text);
    if (!root || !root->isObject()) return;
    for (const auto& name : root->getMemberNames()) {
        const Json::Value& m = (*root)[name];
        if (!m.isObject()) continue;
        // The type is the only member a mail must have; the others fall back to 0 or an empty
        // sender.
        const auto type = answerInt32(m, "type");
        if (!type) continue;
        insertMail(2, *type, answerInt32(m, "value").value_or(0), answerInt32(m, "msg").value_or(0),
                   answerInt64(m, "sendtime").value_or(0), answerText(m, "sender").value_or(std::string()),
                   answerInt32(m, "option").value_or(0));
    }
}

}  // namespace

// The names are the keys inside a saved copy, and each position belongs to the same position in
// toolListTexts. Reordering one without the other would write a list under a wrong name. Adding a
// name needs a larger kToolListCount.
const char* const FirebaseManager::kToolLists[kToolListCount] = {
    "scoreList", "strokeList", "achieveList", "operatorList", "itemList",
    "mailList",  "optionList", "planeList",   "structList"};

// ---- Tools ----

std::string FirebaseManager::toolPath(const char* base) const { return base + toolTarget; }

// Every tool that builds a path from toolTarget asks this first, so a refused target sends no
// request. The warning gives only the target's length.
bool FirebaseManager::toolReady() {
    if (!isSignedIn()) return false;
    if (!keySafe(toolTarget)) {
        warn("tool target refused: it holds a path character (%d characters)", int(toolTarget.size()));
        return false;
    }
    return true;
}

// Starts a chain of two reads: when the answer parses, _resultReadInfo asks for the same target's
// items.
void FirebaseManager::toolReadInfo() {
    if (toolReady()) readValue(toolPath("infos/"), kReadInfo, 0);
}

void FirebaseManager::toolReadMailbox() {
    if (toolReady()) readValue(toolPath("mails/firebase/"), kReadMailbox, 0);
}

void FirebaseManager::toolWriteMailbox(std::int32_t msg, std::int32_t type, std::int32_t value, std::int32_t option) {
    if (!toolReady()) return;
    const std::string path = toolPath("mails/firebase/");
    const std::string key = generateKey(path);
    // Without a key there is no node of its own to write the mail to, so nothing is sent.
    if (key.empty()) return;
    Json::Value mail(Json::objectValue);
    // These are the members insertMailboxMails reads back; a name changed here has to change there
    // too.
    mail["type"] = type;
    mail["value"] = value;
    mail["option"] = option;
    mail["sendtime"] = serverTimeStamp();
    mail["msg"] = msg;
    mail["sender"] = "GM";
    setValue(path + "/" + key, oneLineJson(mail), kWriteMailbox);
}

void FirebaseManager::toolReadItem() {
    if (toolReady()) readValue(toolPath("users/") + "/itemList", kReadItem, 0);
}

// Gathers the edited list texts into one object and sends it in a single update. All texts are
// parsed before anything goes out, so one bad text leaves the saved copy as it was.
void FirebaseManager::toolWriteSave() {
    if (!toolReady()) return;
    Json::Value lists(Json::objectValue);
    for (int k = 0; k < kToolListCount; ++k) {
        // An empty text means the list is not part of this update: its name is left out, not sent
        // as null.
        if (toolListTexts[k].empty()) continue;
        auto parsed = parseJsonText(toolListTexts[k]);
        if (!parsed) {
            platform::log(platform::LogLevel::Warn, "FirebaseManager", "toolWriteSave: %s does not parse, nothing written",
                          kToolLists[k]);
            return;
        }
        lists[kToolLists[k]] = std::move(*parsed);
    }
    updateValue(toolPath("saved/"), oneLineJson(lists), kWriteSave);
}

void FirebaseManager::toolReadLoad() {
    if (toolReady()) readValue(toolPath("saved/"), kReadLoad, 0);
}

void FirebaseManager::toolConfirmLoad() {
    if (toolReady()) readValue(toolPath("saved/") + "/flag", kConfirmLoad, 0);
}

// Writes the node that toolConfirmLoad reads, as an object with the number under "value".
void FirebaseManager::toolUnlockLoad(std::int32_t value) {
    if (!toolReady()) return;
    Json::Value flag(Json::objectValue);
    flag["value"] = value;
    updateValue(toolPath("saved/") + "/flag", oneLineJson(flag), kUnlockLoad);
}

void FirebaseManager::toolReadRank(std::int32_t area) {
    // The area goes along with the request because the answer's rows do not name it;
    // _resultReadRank gets it back as extra.
    if (toolReady()) readScore("areas/score/" + std::to_string(area), kReadRank, area);
}

void FirebaseManager::toolReadCoupon() {
    if (toolReady()) readValue(toolPath("coupon/receive/"), kReadCoupon, 0);
}

// Publishes one group of codes from a local file, then the reward they share. Group 10 reads the
// file ending in "0a.txt" and writes coupon/code/0a and coupon/reward/0a.
void FirebaseManager::toolSeveralCoupon(std::int32_t group, std::int64_t tm, std::int32_t count,
                                        const std::int32_t* items, const std::int32_t* counts) {
    if (!isSignedIn()) return;
    if (group < 0 || group >= kGroups) {
        warn("coupon group %d is outside 0..255: nothing written", group);
        return;
    }
    // The folder is settled on first use and kept: the environment variable if it is set and not
    // empty, else the working directory. A folder set beforehand wins over both.
    if (toolCouponFolder.empty()) {
        const char* folder = std::getenv("QV_COUPON_FOLDER");
        toolCouponFolder = folder && *folder ? folder : ".";
    }
    const std::string file = toolCouponFolder + "/qarnvex_coupon_code" + hex2(group) + ".txt";
    // Binary mode hands over the bytes as they are; couponCodes takes off the carriage returns
    // itself.
    std::ifstream in(file, std::ios::binary);
    // Without a readable file neither the codes nor the reward are written.
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> codes = couponCodes(text);
    Json::Value tree;  // null without codes
    // The code is the key, so a code that stands twice in the file gives one entry.
    for (const std::string& code : codes) tree[code]["tm"] = Json::Int64(tm);
    setValue("coupon/code/" + hex2(group), oneLineJson(tree), 0);
    setValue("coupon/reward/" + hex2(group), rewardJson(count, items, counts), 0);
}

void FirebaseManager::toolWholeCoupon(const std::string& code, std::int64_t tm, std::int32_t count,
                                      const std::int32_t* items, const std::int32_t* counts) {
    if (!isSignedIn()) return;
    // The code is a key in the path: one no player could type (or holding a
    // path character) would be written where no redemption looks.
    if (!wholeCodeOk(code)) {
        warn("whole coupon code refused (%d characters): nothing written", int(code.size()));
        return;
    }
    // The code is the key in both trees, which ties its time to its reward.
    setValue("coupon/whole/code/" + code, tmJson(tm), 0);
    setValue("coupon/whole/reward/" + code, rewardJson(count, items, counts), 0);
}

void FirebaseManager::toolCouponWritable() {
    Json::Value v(Json::objectValue);
    v["__coupon_writable"] = true;
    updateValue("coupon", oneLineJson(v), 0);
}

void FirebaseManager::toolCouponBlockable() {
    Json::Value v(Json::objectValue);
    v["__coupon_writable"] = false;
    updateValue("coupon", oneLineJson(v), 0);
}

// ---- Answers: each first takes the network wait down ----

void FirebaseManager::_resultReadInfo(const std::string& value) {
    stopNetworkWait();
    releaseMailList();
    if (!value.empty() && parseJsonText(value)) toolReadItem();
}

void FirebaseManager::_resultReadMailbox(const std::string& value) {
    stopNetworkWait();
    releaseMailList();
    if (value.empty()) return;
    // The step gets its own copy of the text, because value is only a reference and may be gone
    // when the queue runs it.
    post([text = value] { insertMailboxMails(text); });
}

void FirebaseManager::_resultReadItem(const std::string& value) {
    stopNetworkWait();
    if (value.empty()) return;
    const auto parsed = parseJsonText(value);
    // An answer that does not parse is passed on as null, whereas an empty one returned above and
    // left the items alone. The pointer is good only during this call.
    replaceDeviceItems(parsed ? &*parsed : nullptr);
}

void FirebaseManager::_resultReadLoad(const std::string& value) {
    stopNetworkWait();
    if (value.empty()) return;
    // Cleared before parsing, so lists of an earlier answer cannot mix with this one. If the text
    // then fails to parse, all stay empty; an entirely empty answer keeps the earlier texts.
    for (std::string& text : toolListTexts) text.clear();
    const auto root = parseJsonText(value);
    if (!root || !root->isObject()) return;
    for (int k = 0; k < kToolListCount; ++k) {
        // The root is const, so a missing name gives a null value and adds nothing. Only objects
        // are taken; any other list stays empty.
        const Json::Value& list = (*root)[kToolLists[k]];
        if (list.isObject()) toolListTexts[k] = styled(list);
    }
}

void FirebaseManager::_resultReadRank(const std::string& value, std::int64_t extra) {
    stopNetworkWait();
    if (value.empty()) return;
    const auto root = parseJsonText(value);
    if (!root || !root->isObject()) return;
    const int area = int(extra);
    // Done only once the answer proved to be an object, so a bad answer leaves the area's earlier
    // rows in place. Without it a second read would show each row twice.
    removeAreaScores(area);
    const std::string& uid = userId();
    auto& list = StoreManager::In()->areaScores;
    for (const auto& member : root->getMemberNames()) {
        const Json::Value& entry = (*root)[member];
        if (!entry.isObject()) continue;
        auto e = std::make_unique<AreaScore>();
        // The members' names are user ids. Testing for an empty own id keeps a row from counting
        // as the player's when no id is known.
        e->mine = !uid.empty() && member == uid;
        e->area = area;
        e->score = answerInt32(entry, "sc").value_or(0);
        e->name = answerText(entry, "na").value_or("PLAYER");
        const std::string cc = answerText(entry, "cc").value_or("zz");
        // At most two characters are copied, so a longer country text is cut.
        cc.copy(e->country, 2);
        list.push_back(std::move(e));
    }
    // Sorted once after all rows are in, since they arrive in the order of their user ids.
    sortAreaScores();
}

void FirebaseManager::_resultWriteMailbox(int) { stopNetworkWait(); }
void FirebaseManager::_resultWriteSave(int) { stopNetworkWait(); }
void FirebaseManager::_resultUnlockLoad(int) { stopNetworkWait(); }
void FirebaseManager::_resultConfirmLoad(const std::string&) { stopNetworkWait(); }
void FirebaseManager::_resultReadCoupon(const std::string&) { stopNetworkWait(); }
#endif
