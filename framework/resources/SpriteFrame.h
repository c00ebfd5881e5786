// A picture inside a texture: the rectangle it takes in the texture (pixels, origin top left),
// whether it is stored turned a quarter clockwise, and the trimming: the size of the untrimmed
// picture and the offset of the kept part's centre from the untrimmed centre (points, y up).
#pragma once

#include <string>

#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"
#include "framework/base/RefPtr.h"
#include "framework/resources/Texture2D.h"

namespace fw {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    Texture2D* getTexture() const { return _texture.get(); }
    // The kept part's size as drawn (unrotated) and its place in the texture: when rotated, it
    // takes rect.size.height pixels across and rect.size.width down.
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    // Where the kept part sits inside the untrimmed picture (points, origin lower left).
    Rect getTrimmedPlacement() const;
    // The name the sprite-frame cache first knew it by (empty for a frame made elsewhere).
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
    std::string _name;
};

}  // namespace fw
