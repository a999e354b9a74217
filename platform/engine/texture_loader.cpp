#include "platform/engine/engine_thread.h"
#include "platform/engine/image.h"
#include "platform/engine/sprite.h"

namespace eng {

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback) {
    checkEngineThread("TextureCache::addImageAsync");
    // The file is read when the completion runs: the stand-in's loader has
    // nothing to wait for, and the answer still comes only in a later frame.
    runInNextFrame([this, path, callback = std::move(callback)] {
        Texture2D* texture = addImage(path);
        if (callback) callback(texture);
    });
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (Texture2D* t = getTextureForKey(key)) return t;
    if (!image || image->getWidth() <= 0) return nullptr;
    auto* t = new Texture2D();
    t->key_ = key;
    if (!t->initWithImage(image)) {
        t->release();
        return nullptr;
    }
    addTexture(key, t);
    t->release();  // the cache holds it
    return t;
}

}  // namespace eng
