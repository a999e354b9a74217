/*
 * Writes a node tree as text by walking it depth first and appending one line per node to a single
 * shared string. Each line joins the node's own state with what the director's action manager and
 * scheduler hold for it. Values at their default, such as no tag or a zero global order, are
 * mostly left out to keep lines short.
 */
#include "platform/engine/tree_dump.h"

#include <cstdio>

#include "platform/engine/action.h"
#include "platform/engine/action_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/transition.h"

namespace eng {

namespace {

// %g drops trailing zeros: 3 prints as "3" and 2.5 as "2.5", where std::to_string would give
// "3.000000".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

// Each depth indents by two spaces. The role is a prefix such as "out: " and is empty for ordinary
// children.
void dumpNode(const Node* node, int depth, const std::string& role, std::string& out) {
    out.append(std::size_t(depth) * 2, ' ');
    if (!role.empty()) out += role + ": ";
    out += node->getClassName();
    if (node->getTag() != Node::INVALID_TAG) out += " tag=" + std::to_string(node->getTag());
    out += " z=" + std::to_string(node->getLocalZOrder());
    if (node->getGlobalZOrder() != 0) out += " gz=" + number(node->getGlobalZOrder());
    if (!node->getName().empty()) out += " name=" + node->getName();
    std::string extra = node->describe();
    if (!extra.empty()) out += " " + extra;
    out += " rect=" + toString(node->getWorldBoundingBox());
    out += " opacity=" + std::to_string(node->getDisplayedOpacity());
    if (!node->isVisible()) out += " hidden";

    Director* d = Director::getInstance();
    auto actions = d->getActionManager()->actionsOf(node);
    if (!actions.empty()) {
        out += " actions=[";
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (i) out += ",";
            out += std::to_string(actions[i]->getTag());
        }
        out += "]";
    }
    auto keys = d->getScheduler()->timerKeys(node);
    if (!keys.empty()) {
        out += " timers=[";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i) out += ",";
            out += keys[i];
        }
        out += "]";
    }
    // The per-frame update is asked for separately from the keyed timers, so a node can show both.
    if (d->getScheduler()->isUpdateScheduled(node)) out += " update";
    out += "\n";

    // A transition holds its two scenes as members, not children, so the child loop below would
    // miss them.
    if (auto* t = dynamic_cast<const TransitionScene*>(node)) {
        dumpNode(t->getOutScene(), depth + 1, "out", out);
        dumpNode(t->getInScene(), depth + 1, "in", out);
    }
    for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, "", out);
}

}  // namespace

// Every line ends in a newline, the one for a null root included.
std::string dumpTree(const Node* root) {
    if (!root) return "(null)\n";
    std::string out;
    dumpNode(root, 0, "", out);
    return out;
}

std::string dumpRunningScene() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? dumpTree(scene) : std::string("(no running scene)\n");
}

}  // namespace eng
