#pragma once
// The cloud database's answers by request id, on the engine thread. Ids from
// 1 to 999 are reads, from 1000 to 4999 writes, 0 a write nobody waits for;
// an id the tables do not name does nothing. The operator tools' ids 5001 to
// 5022 are answered only in a build with QV_OPERATOR_TOOLS.
#include <cstdint>
#include <string>

namespace firebase_id {
inline constexpr int kMailbox = 1, kVersion = 2;
inline constexpr int kReadCoc = 101, kReadScore = 102, kReadStruct = 110;  // 102..110: the nine sections in order
inline constexpr int kReadLoad = 132, kConfirmLoad = 133, kConfirmSave = 134;
inline constexpr int kFacebookScore = 141, kAreasScore = 142, kAreasScorePopup = 143;
inline constexpr int kSeveralConfirm = 151, kSeveralStatus = 152, kSeveralReward = 153;
inline constexpr int kWholeConfirm = 154, kWholeStatus = 155, kWholeReward = 156;
inline constexpr int kEndlessFirst = 161, kEndlessLast = 169;
inline constexpr int kWriteCoc = 1101, kWriteScore = 1102, kWriteStruct = 1110;
inline constexpr int kWriteUsers = 1131, kWriteSave = 1132, kLockLoad = 1133, kLockLoadRetry = 1134;
inline constexpr int kWriteAreas = 1142, kWriteAreasPopup = 1143;
inline constexpr int kClaimSeveral = 1152, kClaimWhole = 1155;
inline constexpr int kEndlessSubmit = 1161;
}  // namespace firebase_id

// The boxes the dispatchers show themselves.
inline constexpr int kBoxNoNetwork = 8449;  // "Unable to connect to network"
inline constexpr int kBoxNoSaveData = 8459;  // "No save data found."

void dispatchWriteSuccess(int id);
void dispatchWriteFailure(int id, bool refused);
void dispatchReadAnswer(const std::string& value, int id, std::int64_t extra);
void dispatchReadFailure(int id, std::int64_t extra);
