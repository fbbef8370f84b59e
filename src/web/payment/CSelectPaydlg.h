#pragma once

// The bottom sheet that asks how to pay. It takes every touch while it is up, and is used once.

#include "dialogs/base/Popup.h"

namespace web {

class CSelectLine;

class CSelectPaydlg : public dialogs::Popup<int> {
public:
    enum Choice { Closed = -1, WeChat = 1, Alipay = 2 };

    explicit CSelectPaydlg(const QString& title);

private:
    void createButtons();
    void onSelect(platform::Event& event);

    // Slides the panel in.
    void place() override;

    platform::ContainerPtr m_panel;
    std::shared_ptr<CSelectLine> m_weChat;
    std::shared_ptr<CSelectLine> m_alipay;
};

} // namespace web
