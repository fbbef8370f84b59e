#pragma once

// A question with two captioned buttons. The result is "1" for the right button, and "0" for the left one
// and for the close button.

#include "dialogs/base/CEffectDlg.h"

namespace dialogs {

class CAlertDlg : public CEffectDlg {
public:
    static void showDLG(platform::Container& parent, const QString& word, const QString& btn1 = "取消",
                        const QString& btn2 = "确定", CloseHandler closeHandler = nullptr);

    CAlertDlg(QString word, QString btn1, QString btn2);
    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;

    QString m_word;
    QString m_leftCaption;
    QString m_rightCaption;
    std::shared_ptr<toolkit::MyLabelEx> _txcontent;
    std::shared_ptr<toolkit::MyButtonEx> _btncancel, _btnok, _btnclose;
};

} // namespace dialogs
