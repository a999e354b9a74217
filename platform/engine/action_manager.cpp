/*
 * Keeps one Element for each target with actions and steps them in update. elements_ owns the
 * entries and gives the stepping order, while byTarget_ finds an entry by its node, so both must
 * change together. addAction takes a reference to the action and, for a new entry, to the target;
 * removeAt and dropIfEmpty give them back. Starting, stepping or stopping an action can run code
 * that calls into the manager again, so update looks entries up anew after each step.
 */
#include "platform/engine/action_manager.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/action.h"
#include "platform/engine/engine_thread.h"
#include "platform/engine/node.h"

namespace eng {

// Held through unique_ptr, so the pointers in byTarget_ stay valid when elements_ grows or shifts.
struct ActionManager::Element {
    Node* target;
    std::vector<Action*> actions;
    bool paused;
};

ActionManager::ActionManager() = default;

// The entries hold raw pointers, so destroying them alone would not release the actions and
// targets.
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// paused counts just when this call creates the target's entry; an existing entry keeps its own
// state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    checkEngineThread("ActionManager::addAction");
    if (!action || !target) return;
    if (action->getTarget() && !action->isStopped()) {
        platform::log(platform::LogLevel::Error, "engine", "an action that is already running was run again");
        return;
    }
    Element* e = find(target);
    if (!e) {
        elements_.push_back(std::make_unique<Element>(Element{target, {}, paused}));
        e = elements_.back().get();
        byTarget_[target] = e;
        target->retain();
    }
    action->retain();
    // An action added during pass 7 is stamped 7 and skipped by that pass; pass 8 is the first to
    // step it.
    action->managerStamp = pass_;
    e->actions.push_back(action);
    action->startWithTarget(target);
}

// The action leaves the list before stop runs, so code called from stop no longer finds it there.
// The list's reference is released last, as it keeps the action alive through stop.
void ActionManager::removeAt(Element* e, std::size_t index) {
    Action* action = e->actions[index];
    e->actions.erase(e->actions.begin() + std::ptrdiff_t(index));
    action->stop();
    action->release();
}

void ActionManager::dropIfEmpty(Element* e) {
    if (!e->actions.empty()) return;
    // Copied out because erasing the entry frees e. The release comes last, since it may destroy
    // the node.
    Node* target = e->target;
    byTarget_.erase(target);
    auto it = std::find_if(elements_.begin(), elements_.end(), [e](auto& p) { return p.get() == e; });
    if (it != elements_.end()) elements_.erase(it);
    target->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    removeAt(e, std::size_t(it - e->actions.begin()));
    dropIfEmpty(e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i]->getTag() == tag) {
            removeAt(e, i);
            break;
        }
    }
    dropIfEmpty(e);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    // The index stays put after a removal because the next action slides into the slot; stepping
    // on would miss the second of two neighbours with the same tag.
    for (std::size_t i = 0; i < e->actions.size();) {
        if (e->actions[i]->getTag() == tag) removeAt(e, i);
        else ++i;
    }
    dropIfEmpty(e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    // Stopping an action may run code that touches this target again, so the
    // list is taken out first.
    std::vector<Action*> actions;
    actions.swap(e->actions);
    for (Action* a : actions) {
        a->stop();
        a->release();
    }
    // Looked up again because the stops may have dropped the entry or started new actions, which
    // then keep it.
    if ((e = find(target))) dropIfEmpty(e);
}

void ActionManager::removeAllActions() {
    while (!elements_.empty()) removeAllActionsFromTarget(elements_.front()->target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a->getTag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    return e ? e->actions.size() : 0;
}

std::vector<Action*> ActionManager::actionsOf(const Node* target) const {
    Element* e = find(target);
    return e ? e->actions : std::vector<Action*>{};
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(std::int64_t dtUs) {
    const std::uint64_t pass = ++pass_;
    std::vector<RefPtr<Node>> targets;
    targets.reserve(elements_.size());
    // A held snapshot: elements_ may change during the pass, and targets first added in it wait
    // for the next one.
    for (auto& e : elements_) targets.emplace_back(e->target);

    for (auto& target : targets) {
        Element* e = find(target.get());
        if (!e || e->paused) continue;
        std::vector<RefPtr<Action>> actions(e->actions.begin(), e->actions.end());
        for (auto& action : actions) {
            // Looked up again each time: an earlier call-back may have changed the lists.
            e = find(target.get());
            // Also ends this target's turn when one of its own actions pauses it midway.
            if (!e || e->paused) break;
            auto it = std::find(e->actions.begin(), e->actions.end(), action.get());
            if (it == e->actions.end() || action->managerStamp >= pass) continue;
            action->stepMicros(dtUs);
            // The step may have removed this action or the whole entry, so neither e nor it can be
            // reused.
            e = find(target.get());
            if (!e) break;
            it = std::find(e->actions.begin(), e->actions.end(), action.get());
            if (it != e->actions.end() && action->isDone()) {
                removeAt(e, std::size_t(it - e->actions.begin()));
                dropIfEmpty(e);
            }
        }
    }
}

}  // namespace eng
