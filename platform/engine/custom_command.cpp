/*
 * Queues a CustomCommand by its global z and function alone, ignoring a null command or an empty
 * function, and keeps the drawn batch and vertex counts in the shared GLRecord, not in the
 * Renderer.
 */
#include "platform/engine/custom_command.h"

#include "platform/engine/gl_record.h"
#include "platform/engine/renderer.h"

namespace eng {

void Renderer::addCommand(const CustomCommand* command) {
    if (!command || !command->func) return;
    addCommand(command->getGlobalOrder(), command->func);
}

void Renderer::addDrawnBatches(int batches) { GLRecord::instance().gl.drawnBatches += batches; }

void Renderer::addDrawnVertices(int vertices) { GLRecord::instance().gl.drawnVertices += vertices; }

int Renderer::getDrawnBatches() const { return GLRecord::instance().gl.drawnBatches; }

int Renderer::getDrawnVertices() const { return GLRecord::instance().gl.drawnVertices; }

}  // namespace eng
