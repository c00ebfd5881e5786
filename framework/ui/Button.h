// A push button: normal, pressed and disabled pictures (files or sprite frames) and an optional
// title. Without a pressed picture the normal one zooms a little while pressed; without a
// disabled picture the normal one is dimmed. Its size follows the normal picture unless set,
// and then every picture is stretched to it.
#pragma once

#include <string>

#include "framework/base/Color.h"
#include "framework/base/RefPtr.h"
#include "framework/ui/Widget.h"

namespace fw {
class Label;
}

namespace fw::ui {

class Button : public Widget {
public:
    // How much the normal picture grows while pressed when there is no pressed picture.
    static constexpr float kPressedZoom = 1.1f;
    static constexpr float kDefaultTitleFontSize = 24;

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // A fixed size stretches the pictures; `ignore` true goes back to the normal picture's size.
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore);

    // The title: a TrueType text centred on the button.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    std::string describeText() const override { return getTitleText(); }
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    Label* getTitleRenderer() const { return _title.get(); }

    // Which look shows now.
    enum class Look { NORMAL, PRESSED, DISABLED };
    Look getLook() const { return _look; }
    Sprite* getRendererNormal() const { return _normal.get(); }
    Sprite* getRendererClicked() const { return _pressed.get(); }
    Sprite* getRendererDisabled() const { return _disabled.get(); }

protected:
    void onPressStateChanged() override { updateLook(); }
    void onBrightStateChanged() override { updateLook(); }

private:
    void updateLook();
    void fitPictures();
    // The scale that stretches a picture to a fixed size (1, 1 otherwise).
    Vec2 stretchOf(const Sprite* sprite) const;
    void ensureTitle();

    RefPtr<Sprite> _normal;
    RefPtr<Sprite> _pressed;
    RefPtr<Sprite> _disabled;
    RefPtr<Label> _title;
    bool _hasPressed = false;
    bool _hasDisabled = false;
    bool _fixedSize = false;
    Look _look = Look::NORMAL;
    std::string _titleFont = kDefaultFont;
    float _titleFontSize = kDefaultTitleFontSize;
};

}  // namespace fw::ui
