#pragma once
// Runs the actions of every node, one step a frame. Targets are stepped in the
// order they got their first action, a target's actions in the order they were
// run. The manager holds a reference to each action and to each target that
// has one, so an action's call-back may remove its own node (or an ancestor),
// or start and stop any action, while the step goes on safely: an action
// stopped meanwhile is not stepped, and one started during the step first
// advances in the next frame.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The first action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // The target's running actions in the order they were run.
    std::vector<Action*> actionsOf(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(std::int64_t dtUs);

private:
    struct Element;
    Element* find(const Node* target) const;
    void removeAt(Element* e, std::size_t index);
    void dropIfEmpty(Element* e);

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    std::uint64_t pass_ = 0;
};

}  // namespace eng
