/*
 * Brings the multiplayer room's events from the Java threads to the engine thread. Room messages
 * go through withMessage, which checks the word array on the calling thread and posts a step only
 * for a valid one; the other events post directly with copied, shortened texts. Invitations keep
 * their id whole and share one id and alias in MenuLayer, which keepInvitation sets together.
 */
#include "app/entry/multi_entries.h"

#include <functional>
#include <optional>
#include <utility>

#include "app/core/multi_message.h"
#include "app/core/multi_mode.h"
#include "app/core/multi_room.h"
#include "platform/base/handover.h"
#include "ui/menu_layer.h"

namespace {

constexpr std::size_t kIdBytes = 39;
constexpr std::size_t kNameBytes = 111;

void onEngineThread(std::function<void()> step) { platform::HandoverQueue::instance().post(std::move(step)); }

// Counts bytes, not letters; a text shorter than n comes back unchanged, since substr stops at the
// end.
std::string cut(const std::string& text, std::size_t n) { return text.substr(0, n); }

// The message's words when there are nine; a shorter or longer array is dropped unread.
void withMessage(const std::vector<std::int32_t>& words, std::function<void(MultiMessage)> step) {
    std::optional<MultiMessage> m = multiMessageOf(words);
    if (!m) return;
    // The message is copied out of the local optional, which is gone by the time the step runs.
    onEngineThread([m = *m, step = std::move(step)] { step(m); });
}

// The invitation kept: a whole id or none (a cut id names another room).
bool keepInvitation(const std::string& name, const std::string& id) {
    // The id goes first: if it is refused, the alias stays untouched too, so an old id is never
    // paired with a new name.
    if (!MenuLayer::setInvitationId(id)) return false;
    MenuLayer::setInvitationAlias(name);
    return true;
}

}  // namespace

namespace com::zembrel::utils::NativeUtils {

void multiInitPlayer(const std::string& id, const std::string& name) {
    onEngineThread([id = cut(id, kIdBytes), name = cut(name, kNameBytes)] { multi::initPlayer(id, name); });
}

void multiSendRandom(std::int32_t target, std::int32_t seed, std::int32_t value) {
    onEngineThread([=] { multi::sendRandom(target, seed, value); });
}

void multiSendBegin(std::int32_t target, std::int32_t seed1, std::int32_t seed2) {
    onEngineThread([=] { multi::sendBegin(target, seed1, seed2); });
}

void multiRecvRandom(const std::string& id, const std::string& name, const std::vector<std::int32_t>& msg) {
    withMessage(msg, [id = cut(id, kIdBytes), name = cut(name, kNameBytes)](MultiMessage m) {
        multi::recvRandom(id, name, m);
    });
}

void multiRecvBegin(const std::string& id, const std::string& name, const std::vector<std::int32_t>& msg) {
    withMessage(msg, [id = cut(id, kIdBytes), name = cut(name, kNameBytes)](MultiMessage m) {
        multi::recvBegin(id, name, m);
    });
}

void multiRecvActive(const std::string& id, const std::vector<std::int32_t>& msg) {
    withMessage(msg, [id = cut(id, kIdBytes)](MultiMessage m) { multi::recvActive(id, m); });
}

void multiRecvDone(const std::string& id, const std::vector<std::int32_t>& msg) {
    withMessage(msg, [id = cut(id, kIdBytes)](MultiMessage m) { multi::recvDone(id, m); });
}

void multiRecvAlive(const std::string& id, const std::vector<std::int32_t>& msg) {
    withMessage(msg, [id = cut(id, kIdBytes)](MultiMessage m) { multi::recvAlive(id, m); });
}

void multiRemovePlayer(const std::string& id) {
    onEngineThread([id = cut(id, kIdBytes)] { multi::removePlayer(id); });
}

// Bypasses the queue, so the new state can be seen before steps that were posted earlier have run.
void nativeMultiState(std::int32_t state, std::int32_t) { multiStateNew.store(state); }

void multiInvitationReceived(const std::string& name, const std::string& id) {
    // The id is passed on uncut so that setInvitationId can judge its full length.
    onEngineThread([name, id] {
        if (!keepInvitation(name, id)) return;
        // The invitation is already kept at this point; with no running layer it just isn't
        // announced here.
        if (MenuLayer* running = MenuLayer::getLayer()) running->delayOnInvitation();
    });
}

void multiInvitationStarted(const std::string& name, const std::string& id) {
    // Unlike a received invitation, a started one is kept without calling delayOnInvitation.
    onEngineThread([name, id] { keepInvitation(name, id); });
}

void multiInvitationRemoved(const std::string& id) {
    onEngineThread([id] {
        // Compared on the engine thread against the id kept at that moment, so the late removal of
        // an old invitation leaves a newer one in place.
        if (id == MenuLayer::getInvitationId()) MenuLayer::clearInvitationId();
    });
}

void multiInvitationClosed() {
    onEngineThread([] { MenuLayer::networkOff(); });
}

}  // namespace com::zembrel::utils::NativeUtils
