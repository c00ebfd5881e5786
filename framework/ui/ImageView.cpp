// A picture widget.
#include "framework/ui/ImageView.h"

#include "framework/scene/Sprite.h"

namespace fw::ui {

// Shows one picture through a child sprite kept centred in the widget. Loading a picture resizes
// the widget to it unless _fixedSize is set, and each load or size change ends in fitPicture.
ImageView* ImageView::create() {
    return fw::create<ImageView>();
}

ImageView* ImageView::create(const std::string& picture, TextureResType type) {
    return fw::create<ImageView>(picture, type);
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    _picture = Sprite::create();
    addChild(_picture.get(), -1);
    return true;
}

bool ImageView::init(const std::string& picture, TextureResType type) {
    if (!init()) return false;
    loadTexture(picture, type);
    return true;
}

void ImageView::loadTexture(const std::string& picture, TextureResType type) {
    loadPicture(_picture.get(), picture, type);
    // Goes through Node because the widget's own setContentSize would mark the size as fixed.
    if (!_fixedSize) Node::setContentSize(_picture->getContentSize());
    fitPicture();
}

void ImageView::setContentSize(const Size& size) {
    _fixedSize = true;
    Node::setContentSize(size);
    fitPicture();
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    // Passing false keeps the present size and stretches later pictures to it.
    _fixedSize = !ignore;
    if (ignore) Node::setContentSize(_picture->getContentSize());
    fitPicture();
}

void ImageView::fitPicture() {
    if (!_picture) return;
    const Size& size = getContentSize();
    const Size& own = _picture->getContentSize();
    _picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    _picture->setPosition(size.width / 2, size.height / 2);
    // Pictures with no area stay at scale 1 to avoid dividing by zero; a 50 by 20 picture in a
    // fixed 100 by 60 widget gets (2, 3).
    const bool stretch = _fixedSize && own.width > 0 && own.height > 0;
    _picture->setScale(stretch ? size.width / own.width : 1,
                       stretch ? size.height / own.height : 1);
}

}  // namespace fw::ui
