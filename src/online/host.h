#pragma once
// What the online services ask of the game above them: the stage score
// string's words for the friend store and the pending room invitation for the
// multiplayer calls. Each is defined in the layer named.
#include <cstdint>
#include <string_view>
#include <vector>

// The packed stage words a stage score string carries, each value turned back
// into its stage word; reading stops at the first bad piece. Defined in
// save/online_host.cpp.
std::vector<std::uint32_t> stageWordsOfText(std::string_view text);
// The stage score string's text of one packed stage word. Defined in
// save/online_host.cpp.
const char* stageWordText(std::int32_t word);

// True while a room invitation's id is kept. Defined in ui/online_host.cpp.
bool hasPendingInvitation();
// Forgets the kept room invitation's id. Defined in ui/online_host.cpp.
void clearPendingInvitation();
