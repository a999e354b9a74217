#pragma once
// Textures, sprite frames and sprites.
//
// Headless, a texture is a key and a size in pixels. A sprite frame names a
// part of a texture: its rectangle (the trimmed, visible part), the full size
// of the untrimmed picture and the offset of the visible part's centre from
// the full picture's centre. The frame cache holds frames by name; the sheet
// loader fills it from the sheets' property lists.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace eng {

class Image;

// Texture filtering and wrapping.
struct TexParams {
    GLenum minFilter, magFilter, wrapS, wrapT;
};

class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& key, float pixelsWide, float pixelsHigh);
    const std::string& getKey() const { return key_; }
    Size getContentSize() const { return size_; }

    // --- the GL side (texture_gl.cpp) ---
    ~Texture2D() override;
    // The GL texture name, made on first use and deleted with the texture.
    GLuint getName() const;
    // Uploads a whole picture of 8-bit RGBA pixels (length at least
    // width x height x 4); the size becomes the picture's.
    bool initWithData(const void* data, std::size_t length, int pixelsWide, int pixelsHigh);
    // A decoded picture: raw pixels are uploaded, an encoded file gives its size only.
    bool initWithImage(Image* image);
    // Uploads a part of the picture, or all of it, again.
    void updateWithData(const void* data, int x, int y, int width, int height);
    void setTexParameters(const TexParams& params);
    void setAntiAliasTexParameters();  // linear
    void setAliasTexParameters();      // nearest

private:
    friend class TextureCache;
    std::string key_;
    Size size_;
    mutable GLuint glName_ = 0;
};

class TextureCache {
public:
    static TextureCache* getInstance();
    // The texture of an image asset, loaded once and kept by its name; null
    // when the asset is missing or not a picture this stand-in can size (PNG).
    Texture2D* addImage(const std::string& path);
    // Keeps a texture made elsewhere under a key (an existing one is replaced).
    void addTexture(const std::string& key, Texture2D* texture);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }

    // --- beyond plain files (texture_loader.cpp) ---
    // Loads in the background: the callback runs on the engine thread in a
    // later frame, with the texture, or null when the file is missing or not
    // a picture; never inside this call.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback);
    // The texture of a decoded picture under a key; a texture already under
    // the key is returned as it is. Null for a null or empty picture.
    Texture2D* addImage(Image* image, const std::string& key);

private:
    std::map<std::string, Texture2D*> textures_;
};

class SpriteFrame : public Ref {
public:
    // A frame of the whole texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // rect: the visible part inside the texture; offset: the visible part's
    // centre minus the full picture's centre; originalSize: the full picture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // The name it was cached under (empty for a frame never cached).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (and a log line) when missing.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t size() const { return frames_.size(); }

    // --- sheets (sprite_sheet.cpp) ---
    // Adds the frames of a sheet's property list (formats 0 to 3) once: a list
    // already added is ignored. The texture is the metadata's
    // "textureFileName" beside the list, else the list's name with ".png";
    // when it cannot be loaded the frames keep a stand-in of the metadata's size.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Removes the frames the list added.
    void removeSpriteFramesFromFile(const std::string& plist);
    // The frame names a list added, in the list's order.
    std::vector<std::string> getSpriteFrameNamesOfFile(const std::string& plist) const;
    // With it on, a missing frame comes back as a logged 1 x 1 placeholder
    // (not cached), so that screens build without the game's art.
    void setMissingFramePlaceholders(bool on) { placeholders_ = on; }
    bool isMissingFramePlaceholders() const { return placeholders_; }

private:
    SpriteFrame* placeholder(const std::string& name) const;
    void forgetSheets();
    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::vector<std::string>> sheets_;  // list -> the frame names it added
    bool placeholders_ = false;
    mutable std::map<std::string, SpriteFrame*> placeholderFrames_;
};

// Nodes that draw one texture with a blend function.
class TextureProtocol {
public:
    virtual ~TextureProtocol() = default;
    virtual Texture2D* getTexture() const = 0;
    virtual void setTexture(Texture2D* texture) = 0;
    virtual void setBlendFunc(const BlendFunc& blend) = 0;
    virtual const BlendFunc& getBlendFunc() const = 0;
};

// Names of the two looks a sprite can be drawn with.
inline constexpr const char* kShaderNormal = "normal";
inline constexpr const char* kShaderGrey = "grey";

class Sprite : public Node, public TextureProtocol {
public:
    static Sprite* create();
    // Null when the image or the frame is missing.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // Shows a frame: the content size becomes the frame's full size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    // The name of the frame shown (its cache name, or the texture's key).
    std::string getSpriteFrameName() const;

    // The visible (trimmed) part: its rectangle in the texture, its size.
    const Rect& getTextureRect() const { return rect_; }
    // Shows another part of the texture as the whole picture.
    void setTextureRect(const Rect& rect) { setFrameGeometry(rect, Vec2::ZERO, rect.size); }
    // The lower-left corner of the visible part inside the full picture.
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    void setFlippedX(bool on);
    void setFlippedY(bool on);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    Texture2D* getTexture() const override { return texture_; }
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blend) override { blend_ = blend; }
    const BlendFunc& getBlendFunc() const override { return blend_; }

    void setShaderName(const std::string& name) { shader_ = name; }
    const std::string& getShaderName() const { return shader_; }

    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;
    std::string describe() const override;

private:
    void setFrameGeometry(const Rect& rect, const Vec2& offset, const Size& original);
    void updateOffset();

    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    Rect rect_;
    Vec2 unflippedOffset_;
    Vec2 offsetPosition_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string shader_ = kShaderNormal;
};

}  // namespace eng
