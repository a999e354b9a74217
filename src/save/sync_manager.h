#pragma once
// The change counters of the nine save sections. Every local save of a section
// moves its counter by the caller's increment and writes it into the file as
// "coc"; every load takes "coc" back. The cloud code compares the counters with
// the cloud's and marks in the two masks which side is newer.
#include <array>
#include <cstdint>
#include <string>

namespace Json {
class Value;
}

enum class SyncSection : int { Score, Stroke, Achieve, Operate, Plane, Item, Mail, Option, Struct, Count };
inline constexpr int kSyncSections = int(SyncSection::Count);

struct SyncSectionInfo {
    const char* name;       // "score", ...
    std::uint32_t bit;      // of both masks
    const char* file;       // the section's save file
    const char* counterKey; // the counter's key in the file; null: the file holds none
    const char* cloudKey;   // the section object's key in the cloud
    const char* cloudCounterKey;
};

// Indexed by SyncSection. The plane bit is 0x080, after option, although plane
// is the fifth counter.
extern const std::array<SyncSectionInfo, kSyncSections> kSyncSectionTable;
const SyncSectionInfo& syncSection(SyncSection s);

class SyncManager {
public:
    static SyncManager* In();
    // Tests: the next In() makes a fresh manager, as at the next start.
    static void resetForTests();
    virtual ~SyncManager() = default;

    std::int32_t& local(SyncSection s) { return localCounters[std::size_t(s)]; }
    std::int32_t& remote(SyncSection s) { return remoteCounters[std::size_t(s)]; }

    // The rule of every section save: the counter moves by inc (wrapping as an
    // unsigned 32-bit number would) and the new value goes into the file's
    // object as "coc". Returns the new value.
    std::int32_t countSave(SyncSection s, int inc, Json::Value& file);
    // The counter moves without a file (sections whose file is not written yet).
    std::int32_t countSave(SyncSection s, int inc);
    // The rule of every section load: "coc" is taken only when it is an
    // integer of 32 bits; anything else leaves the counter as it was.
    void takeCounter(SyncSection s, const Json::Value& file);

    // ---- cloud counters ----
    // Adds "cocList" to the object: the nine local counters by section name.
    void combineCocAll(Json::Value& out) const;
    // A "cocList" object: each section name holding an integer sets that
    // section's LOCAL counter; other keys and types are passed over.
    void analyzeCocCore(const Json::Value& cocList);
    // Every counter, both masks and the failure-shown flag back to 0, as after
    // the device has been emptied for an account transfer.
    void clearAll();
    // The account transfer. The whole save as its cloud copy: the nine
    // sections with their counters in section order, and "flag" {"value": 1}.
    void combineTransfer(Json::Value& out);
    // After an upload: each section reset and saved with minus its counter
    // (the starting operator and plane given back), the data record reset
    // and saved, every counter and mask cleared.
    void emptyAfterTransfer();
    // A downloaded copy over the device: every section reset, the copy's
    // counters adopted, each section applied from its object or saved as reset.
    void applyTransfer(const Json::Value& copy);

    // ---- cloud sections ----
    // Each combine adds the section's object under its cloud key and the local
    // counter under its cloud counter key to out (which may hold other
    // sections), then clears the section's push bit.
    void combineScore(Json::Value& out);
    void combineStroke(Json::Value& out);
    void combineAchieve(Json::Value& out);
    void combineOperate(Json::Value& out);
    void combinePlane(Json::Value& out);
    void combineItem(Json::Value& out);
    void combineMail(Json::Value& out);
    void combineOption(Json::Value& out);
    void combineStruct(Json::Value& out);
    // Each apply takes the keys of the right type from a section object, with
    // the bounds the section's file loader uses, and saves the section with
    // increment 0 (true when its file was written). No counter or mask moves;
    // the caller resets the section first.
    bool analyzeScoreCore(const Json::Value& object);
    bool analyzeStrokeCore(const Json::Value& object);
    bool analyzeAchieveCore(const Json::Value& object);
    bool analyzeOperateCore(const Json::Value& object);
    bool analyzePlaneCore(const Json::Value& object);
    bool analyzeItemCore(const Json::Value& object);
    bool analyzeMailCore(const Json::Value& object);
    bool analyzeOptionCore(const Json::Value& object);
    bool analyzeStructCore(const Json::Value& object);
    // The compare step over the cloud's counter list: an empty text uploads the
    // local counters; then the newer side of each section gets its mask bit,
    // and when nothing is to be pulled but something to be pushed, the push starts.
    void analyzeCoc(const std::string& text);
    // The pull of one section from its cloud object's text. The text is parsed
    // before the section is touched: empty, unparsable or not an object
    // changes nothing and leaves the pull bit set. Otherwise the section is
    // reset and applied, takes the remote counter and loses its pull bit; the
    // last pull reports the whole pull done.
    void analyzeScore(const std::string& text);
    void analyzeStroke(const std::string& text);
    void analyzeAchieve(const std::string& text);
    void analyzeOperate(const std::string& text);
    void analyzePlane(const std::string& text);
    void analyzeItem(const std::string& text);
    void analyzeMail(const std::string& text);
    void analyzeOption(const std::string& text);
    void analyzeStruct(const std::string& text);
    void analyzeScoreFriend(const std::string&) {}

    std::array<std::int32_t, kSyncSections> localCounters{};
    std::uint32_t pushMask = 0;
    std::array<std::int32_t, kSyncSections> remoteCounters{};
    std::uint32_t pullMask = 0;
    // The cloud's failure message was shown once this run.
    bool failureShown = false;

private:
    SyncManager() = default;
    void combine(SyncSection s, Json::Value& out, Json::Value object);
    void pull(SyncSection s, const std::string& text);
};
