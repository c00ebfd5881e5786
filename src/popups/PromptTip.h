// The congratulation prompt: one message with an icon over the running scene; closing it
// dispatches the event its caller chose, so that the caller can go on.
#pragma once

#include <string>

#include "widgets/LayoutPopup.h"

class PromptTip : public LayoutPopup {
public:
    // Tags of "prompt_tips.csb": the two panels and the nodes inside them.
    static constexpr int kPlainPanel = 1;
    static constexpr int kPlainCloseButton = 2;
    static constexpr int kMessagePanel = 2;
    static constexpr int kLight = 1;
    static constexpr int kIcon = 2;
    static constexpr int kMessage = 3;
    static constexpr int kCloseButton = 4;
    static constexpr const char* kLayout = "prompt_tips.csb";
    static constexpr const char* kSheet = "prompt_tips.plist";

    // Type 0 puzzle chips, 1 bonus game coins, 2 video chips, 3 rate reward, 4 install coins;
    // `noticeEvent` is dispatched when the prompt has closed. `text` is shown by no type.
    static PromptTip* create(int type, const std::string& noticeEvent, const std::string& text);
    bool init(int type, const std::string& noticeEvent, const std::string& text);

    void setType(int type, const std::string& text);
    // Dispatches the notice event and takes the prompt off the screen.
    void NoticeUpdate();

    // The root of the prompt's layout.
    fw::ui::LayoutRoot* getPromptNode() const { return getPanel(); }
    const std::string& getNoticeEvent() const { return noticeEvent; }

private:
    void bindCloseButtons();
    void close();
    void showPanels(bool plain);
    fw::Node* messagePanel() const;

    std::string noticeEvent;
};
