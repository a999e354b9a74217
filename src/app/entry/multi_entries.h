#pragma once
// The multiplayer room's native entries of the Java class
// com.zembrel.utils.NativeUtils. They run on the Java side's threads: each
// copies its texts and words and hands its step to the engine thread, so
// nothing changes before the next frame; only nativeMultiState stores its
// value at once (an atomic the in-play watch reads). Ids, names and words
// arrive from other players and the Java side: they are cut to their fields,
// a message that is not nine words is dropped, and none of it is logged (an
// id lets anyone join the room).
#include <cstdint>
#include <string>
#include <vector>

namespace com::zembrel::utils::NativeUtils {

void multiInitPlayer(const std::string& id, const std::string& name);
void multiSendRandom(std::int32_t target, std::int32_t seed, std::int32_t value);
void multiSendBegin(std::int32_t target, std::int32_t seed1, std::int32_t seed2);
void multiRecvRandom(const std::string& id, const std::string& name, const std::vector<std::int32_t>& msg);
void multiRecvBegin(const std::string& id, const std::string& name, const std::vector<std::int32_t>& msg);
void multiRecvActive(const std::string& id, const std::vector<std::int32_t>& msg);
void multiRecvDone(const std::string& id, const std::vector<std::int32_t>& msg);
void multiRecvAlive(const std::string& id, const std::vector<std::int32_t>& msg);
void multiRemovePlayer(const std::string& id);
// The count is not kept.
void nativeMultiState(std::int32_t state, std::int32_t count);
void multiInvitationReceived(const std::string& name, const std::string& id);
void multiInvitationStarted(const std::string& name, const std::string& id);
void multiInvitationRemoved(const std::string& id);
void multiInvitationClosed();

}  // namespace com::zembrel::utils::NativeUtils
