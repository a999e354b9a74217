#pragma once
// A text picture of a scene tree, one node a line, children indented under
// their parent in drawing order:
//   Sprite tag=121 z=0 frame=popup_close rect=(10, 20, 64, 64) opacity=255 actions=[5001] timers=[_post_popping]
// with the world rectangle of the node's content, its displayed opacity,
// "hidden" for an invisible node, the tags of its running actions and the
// keys of its pending timers. A transition lists its outgoing and incoming
// scenes under it.
#include <string>

namespace eng {

class Node;

std::string dumpTree(const Node* root);
// The running scene, or "(no running scene)".
std::string dumpRunningScene();

}  // namespace eng
