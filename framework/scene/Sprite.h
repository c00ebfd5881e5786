// A picture on stage: a whole texture, part of one, or a sprite frame (trimmed or stored turned
// in its sheet). Its content size is the untrimmed picture's; colour and opacity tint it.
#pragma once

#include <string>

#include "framework/base/RefPtr.h"
#include "framework/render/DrawContext.h"
#include "framework/resources/SpriteFrame.h"
#include "framework/resources/Texture2D.h"
#include "framework/scene/Node.h"

namespace fw {

class Sprite : public Node {
public:
    static Sprite* create();
    // A missing picture is warned about and gives an empty sprite (not nullptr), so that the
    // caller goes on and the scene shows the gap.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& pixelRect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& pixelRect,
                                     bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    // Re-initialises the sprite from another picture file: the whole texture, content size
    // and all. False (warned) when the file is missing; the sprite is then empty.
    bool initWithFile(const std::string& filename);
    bool initWithTexture(Texture2D* texture, const Rect& pixelRect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

    // Shows another picture file in full (the content size follows the texture).
    void setTexture(const std::string& filename);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    void setTextureRect(const Rect& pixelRect, bool rotated = false);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rotated; }

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // The frame's name when it came from the cache by name, else the picture's file.
    std::string describePicture() const override;
    // The frame shown (nullptr when the sprite shows a texture rather than a frame).
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    bool isFrameDisplayed(SpriteFrame* frame) const { return _frame.get() == frame; }
    // What frame animations call: the sprite frame of that name, else the picture file of that
    // name, else nothing (a gap in the sequence; the content size stays).
    void setDisplayFrame(SpriteFrame* frame) override;

    void setFlippedX(bool flipped) {
        _flippedX = flipped;
        markDirty();
    }
    void setFlippedY(bool flipped) {
        _flippedY = flipped;
        markDirty();
    }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void draw(DrawContext& context, const AffineTransform& toWorld) override;
    // Where the picture's pixels land in node space (the trimmed part inside the content).
    const Rect& getDrawnRect() const { return _drawnRect; }
    const QuadUv& getQuadUv() const { return _uv; }

private:
    void clearPicture();
    void updateUv();

    RefPtr<Texture2D> _texture;
    RefPtr<SpriteFrame> _frame;
    Rect _rect;
    bool _rotated = false;
    Rect _drawnRect;
    QuadUv _uv{};
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace fw
