// A text widget drawn with a bitmap font (BMFont text format). Its content size is the text's.
#pragma once

#include <string>

#include "framework/base/RefPtr.h"
#include "framework/scene/Label.h"
#include "framework/ui/Widget.h"

namespace fw::ui {

class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fntFile);

    void setString(const std::string& text);
    const std::string& getString() const { return _label->getString(); }
    std::string describeText() const override { return getString(); }
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return _label->getBMFontFilePath(); }
    Label* getVirtualRenderer() const { return _label.get(); }

private:
    void fitToLabel() { setContentSize(_label->getContentSize()); }

    RefPtr<Label> _label;
};

}  // namespace fw::ui
