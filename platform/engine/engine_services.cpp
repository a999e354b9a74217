/*
 * Puts each service back in turn; the off-thread count is cleared last, so calls counted while the
 * others reset do not remain in it.
 */
#include "platform/engine/engine_services.h"

#include "platform/engine/audio_engine.h"
#include "platform/engine/engine_thread.h"
#include "platform/engine/gl_program.h"
#include "platform/engine/http_client.h"
#include "platform/engine/sprite.h"
#include "platform/engine/touch_input.h"

namespace eng {

void resetEngineServices() {
    input::reset();
    AudioEngine::reset();
    HttpClient::getInstance()->reset();
    GLProgramCache::getInstance()->reset();
    SpriteFrameCache::getInstance()->setMissingFramePlaceholders(false);
    resetOffThreadCalls();
}

}  // namespace eng
