// A picture widget (a file or a sprite frame). Its size follows the picture unless set, and
// then the picture is stretched to it.
#pragma once

#include <string>

#include "framework/base/RefPtr.h"
#include "framework/ui/Widget.h"

namespace fw::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& picture,
                             TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& picture, TextureResType type);

    void loadTexture(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore);
    Sprite* getVirtualRenderer() const { return _picture.get(); }

private:
    void fitPicture();

    RefPtr<Sprite> _picture;
    bool _fixedSize = false;
};

}  // namespace fw::ui
