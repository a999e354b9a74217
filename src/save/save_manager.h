#pragma once
// The save store: the player's state on the device, one small JSON file per
// section in the writable folder, most of them enciphered. Every file goes
// through one reader (loadFileData) and one writer (saveFileData); the files
// are written whole at every save and read once, by load, at start-up.
//
// Storage modes: 1 enciphered under the save key and the device IV, -1 under
// the save key and the fixed IV (ivKey), 0 plain text.
#include <json/json.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cipher/uses.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"

inline constexpr int kStoreProducts = 10;
inline constexpr int kSlotOpenFlags = 9;
inline constexpr int kDeviceIVBytes = 16;
inline constexpr int kLoginNameChars = 30;
inline constexpr int kLoginPassChars = 15;
// The login record: "name" in bytes 0..30, "pass" in bytes 31..46, each ended by a zero.
inline constexpr int kLoginPassOffset = kLoginNameChars + 1;

// The store's files, in the order load builds their paths.
enum class SaveFile : int {
    Struct, Option, Record, Step, Login, Score, Achievements, Stroke, Operator, Plane, Item, Mail, Price,
    Unused,  // a fourteenth path that nothing sets
    Count
};
inline constexpr int kSavePaths = int(SaveFile::Count);
// The file name of each path, "" for the unused one.
const char* saveFileName(SaveFile f);

// The name "info.bin" the content server's last document is kept under.
inline constexpr char kCdnFile[] = "info.bin";
inline constexpr char kPictureFolder[] = "pic";
inline constexpr char kUnreadSuffix[] = ".unread";

class SaveManager {
public:
    static SaveManager* In();
    virtual ~SaveManager() = default;

    // The start-up load: the device IV from the id, the paths, then every
    // section reset and read in a fixed order. Writes no file.
    void load(const char* deviceId);

    // The whole file, deciphered for modes 1 and -1; ends with a zero byte.
    // *len receives the bytes read (0 when missing or empty). Null when the
    // file is missing, empty, fails to read or cannot have been written by
    // this store. A file that is there but fails to read is held: logged
    // once, and no save of this run writes over it.
    CipherText loadFileData(const char* path, unsigned* len, int mode);
    // Writes text (modes 1 and -1: up to its first zero byte, enciphered;
    // mode 0: len bytes) to path and, when secondPath is given and not empty,
    // the same to it, each through the durable write. An empty path or text,
    // or a held file, is not written. True when every file was written.
    bool saveFileData(const char* path, const char* secondPath, const char* text, unsigned len, int mode);

    // A file read whole, accepted and parsed: the text must begin with '{'
    // and a double quote. nullopt when missing, held or rejected; a rejected
    // file is logged by its name and reason and set aside at its next save,
    // except an enciphered one while the device IV is zero, which is held.
    std::optional<Json::Value> readJsonFile(const std::string& path, int mode);
    // Writes root compactly to path in the mode.
    bool writeJsonFile(const std::string& path, const Json::Value& root, int mode);

    const std::string& path(SaveFile f) const { return m_paths[std::size_t(f)]; }
    // The 16 bytes of the device IV and the zero after them.
    const char* deviceIV() const { return m_deviceIV; }

    // Tests: the store, the change counters and the records as at the next start.
    static void resetForTests();

    // ---- Members, in the store's order ----
    // 0 while the stage editor's working file is read or written with its
    // operator-skill fields, 1 otherwise.
    std::uint8_t stepFileFlag = 1;

    // ---- Owned operators and planes ----
    // In list order; each list owns its records, so a record's address stays
    // put while the list is sorted.
    std::vector<std::unique_ptr<OperatorInfo>> operatorList;
    std::array<std::int8_t, kSlotOpenFlags> slotOpen{};
    std::vector<std::unique_ptr<PlaneInfo>> planeList;

    // Delivered broadcast mails and redeemed coupons.
    std::vector<std::string> broadcastMailList;
    std::vector<std::string> couponList;

    // Index k: the localized price of the k-th product id of the price table.
    std::array<std::string, kStoreProducts> priceTexts;

    // ---- Login, price and server-info files ----
    void loadPriceInfo();
    // Writes the price texts to the price file.
    bool savePriceInfo();
    // Keeps a downloaded document as received, when it parses.
    bool saveDataCdn(const char* text, int len);
    void loadDataCdn() {}
    void calcDataCdn(const Json::Value&) {}
    void loadDataLogin();
    bool saveDataLogin();
    void initDataLogin();

    // ---- Item, operator, plane, achievement, stroke and mail files ----
    // Each loader resets its section, applies its file when it is there and
    // accepted, and takes the section's change counter from "coc". Each save
    // moves that counter by inc and writes the whole file; true when written.
    void initItemInfo();
    void loadItemInfo();
    // Only the pre-stage switches, from the file as it is now.
    void loadItemCheck();
    bool saveItemInfo(int inc);
    int itemChangeCount = 0;
    int itemFileWrites = 0;  // saves of the items file since start

    void initOperatorInfo();
    void loadOperatorInfo();
    // A new player's operator when none is owned, and one operator in use.
    void newOperatorInfo();
    void initPlaneInfo();
    void loadPlaneInfo();
    void newPlaneInfo();

    void initAchievementsInfo();
    void loadAchievementsInfo();
    bool saveAchievementsInfo(int inc);
    void initStrokeInfo();
    void loadStrokeInfo();
    bool saveStrokeInfo(int inc);

    void initMailInfo();
    void loadMailInfo();
    bool saveMailInfo(int inc);

    // ---- Filtered operators and planes ----
    // What the hangar's lists show: pointers to records of the owned lists,
    // rebuilt by hOperatorSetList and hPlaneSetList; never saved.
    std::vector<OperatorInfo*> operatorFilterList;
    std::vector<PlaneInfo*> planeFilterList;

    // Write the operator and plane files, adding inc to their change counters.
    bool saveOperatorInfo(int inc);
    bool savePlaneInfo(int inc);
    // Saves since start and the increments they added.
    int operatorSaves = 0;
    int planeSaves = 0;
    int operatorChanges = 0;
    int planeChanges = 0;

    // ---- Section operations ----
    // Each loader resets its section, then applies its file when it is there
    // and accepted. Each save writes its whole file (true when written); a
    // save before load set the paths writes nothing.
    // The profile ("data3.bin"; the friends' marks only withFriends).
    void initDataStruct();
    bool saveDataStruct();
    bool loadDataStruct(bool withFriends);
    bool loadCoreStruct(const char* text, unsigned len, bool withFriends);
    void saveCoreStruct(Json::Value& object, bool withFriends);
    // The play records ("data4.bin").
    void initDataRecord();
    bool saveDataRecord();
    bool loadDataRecord(bool withFriends);
    bool loadCoreRecord(const char* text, unsigned len);
    void saveCoreRecord(Json::Value& object);
    // The legacy texts of the profile, the play records and the working copy:
    // empty while the paths are unset; a reader is false for an empty text or
    // one that does not parse, which changes nothing.
    std::string saveStringStruct();
    bool loadStringStruct(std::string text);
    std::string saveStringRecord();
    bool loadStringRecord(std::string text);
    std::string saveStringStep();
    bool loadStringStep(std::string text);
    bool loadStringStep(std::string text, int part);
    // The options ("option.bin"); a save before load moves no counter.
    void initOptionInfo();
    void loadOptionInfo();
    bool saveOptionInfo(int inc);
    void initDataStep();
    bool loadDataStep();
    bool saveDataStep();
    bool loadDataStepNotLocal();
    bool saveDataStepNotLocal();
    bool loadCoreStep(const char* text, unsigned len);
    bool loadCoreStep(const char* text, unsigned len, int part);
    // The stage scores and ranking profile ("score.bin"); after its load
    // "lim_stage" lies in -1 .. "max_stage" - 1 and "cur_stage" in 0 ..
    // "lim_stage" + 1. Each save also refreshes the owner's friend entry; a
    // save before load moves no counter.
    void initScoreInfo();
    void loadScoreInfo();
    bool saveScoreInfo(int inc);
    // The stage score string of the record, and its application to it.
    std::string saveScoreString();
    void loadScoreString(std::string text);
    // The friends file under the signed-in user's id. The save is true when
    // the file was written or there was nothing to write.
    void loadFriendsInfo();
    bool saveFriendsInfo();
    void loadRealStep(int number);
    bool saveRealStep(int number);
    // How often the score, achievement, profile and option files were saved
    // and which stage definitions were asked for, for the rules' tests.
    int scoreSaves = 0;
    int scoreChanges = 0;
    int achievementSaves = 0;
    int achievementChanges = 0;
    int dataStructSaves = 0;
    int optionSaves = 0;
    int optionChanges = 0;
    std::vector<int> realStepLoads;  // the definition numbers asked for, in order

    // ---- Stage definitions and the stage editor's working copy ----
    // (loadRealStep and saveRealStep in stage_definition.cpp; initDataStep to
    // loadCoreStep, declared above, in step_file.cpp.)
    // The folder saveRealStep dumps into: a setting of editor builds, empty
    // (no dump) otherwise.
    std::string stepDumpFolder;

private:
    SaveManager();

    // The text of a file, tried under the zero IV when the device IV gives
    // none (a file written before the device id was known).
    CipherText readText(const std::string& path, unsigned* len, int mode, const char** reason);
    // "<name>.unread" when it reads under the device IV, for a file that
    // reads only under the zero IV; the file is then set aside at its next save.
    CipherText readUnreadCopy(const std::string& path, unsigned* len);
    // Logs a rejected file and marks it to be set aside at its next save; an
    // enciphered one rejected while the device IV is zero is held instead.
    void rejectFile(const std::string& path, const char* reason, int mode);
    // Logs once why a file is held; a held file is not written this run.
    void holdFile(const std::string& path, const std::string& why);
    bool isHeld(const std::string& path) const;
    // readText, then the acceptance test; *textLen receives the text's length.
    CipherText readAccepted(const std::string& path, int mode, unsigned* textLen);
    // Reads an accepted file of a section whose reader takes the text; a text
    // the reader cannot apply is set aside at the next save. True when applied.
    bool applyFile(SaveFile f, int mode, const std::function<bool(const char*, unsigned)>& reader);
    // Moves a file that could not be read out of the way of its first save,
    // under the first free set-aside name.
    bool setAsideUnread(const std::string& path);
    void traceStep(const char* name);

    std::array<std::string, kSavePaths> m_paths;
    char m_deviceIV[kDeviceIVBytes + 1] = {};

public:
    // The profile's "fbreq" flag.
    bool fbreq = false;

private:
    std::vector<std::string> m_unread;  // non-empty files rejected since start
    std::vector<std::string> m_held;    // files that failed to read and must not be written this run
};
