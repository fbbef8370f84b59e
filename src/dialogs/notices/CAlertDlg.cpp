/*
 * Keeps the question and the captions from construction until the stage is reached, because the
 * controls that show them are bound by buildAsset. Coming back to the stage builds the content
 * again from the same words.
 */
#include "dialogs/notices/CAlertDlg.h"

#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

LAYOUT_MEMBERS(CAlertDlg, CEffectDlg, _txcontent, _btncancel, _btnok, _btnclose)

void CAlertDlg::showDLG(platform::Container& parent, const QString& word, const QString& btn1,
                        const QString& btn2, CloseHandler closeHandler) {
    open<CAlertDlg>(parent, std::move(closeHandler), word, btn1, btn2);
}

CAlertDlg::CAlertDlg(QString word, QString btn1, QString btn2)
    : m_word(std::move(word)), m_leftCaption(std::move(btn1)), m_rightCaption(std::move(btn2)) {}

void CAlertDlg::onStage() {
    CEffectDlg::onStage();
    buildAsset("oneword");
    _txcontent->setText(m_word);
    _btncancel->setText(m_leftCaption);
    _btnok->setText(m_rightCaption);
    closeOn(_btncancel, "0");
    closeOn(_btnok, "1");
    // The close button is optional and may be null; the other controls must be in the layout.
    if (_btnclose)
        closeOn(_btnclose, "0");
    popIn();
}

} // namespace dialogs
