#pragma once
// The draw-command queue: the visit queues commands, each with the global z of
// the node that queued it; after the visit the queue runs in order of global z,
// ties in queueing order.
#include <functional>
#include <vector>

namespace eng {

class CustomCommand;

class Renderer {
public:
    void addCommand(float globalZ, std::function<void()> fn);
    // A node's own drawing (custom_command.cpp): its function as it stands
    // now, at its global z.
    void addCommand(const CustomCommand* command);
    // This frame's statistics, kept in the GL record.
    void addDrawnBatches(int batches);
    void addDrawnVertices(int vertices);
    int getDrawnBatches() const;
    int getDrawnVertices() const;
    void render();
    void clear() { commands_.clear(); }
    std::size_t pending() const { return commands_.size(); }

private:
    struct Command {
        float globalZ;
        std::function<void()> fn;
    };
    std::vector<Command> commands_;
};

}  // namespace eng
