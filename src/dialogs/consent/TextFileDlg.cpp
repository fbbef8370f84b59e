/*
 * Adds one text area to the content and loads files into it. The order is buildAsset, addTextArea,
 * showFile, since each uses what the one before has made.
 */
#include "dialogs/consent/TextFileDlg.h"

#include "model/constants/CMacro.h"
#include "toolkit/controls/CTextArea.h"
#include "toolkit/placement/CPosUtil.h"

namespace dialogs {

void TextFileDlg::addTextArea(double y, double height) {
    // This is a copy, so the changes below do not touch the shared format.
    auto format = model::CMacro::TEXTFROMAT_23_1();
    format.size = 32;
    format.leading = 10;

    m_license = asset->add<toolkit::CTextArea>();
    m_license->setEditable(false);
    m_license->setTextFormat(format);
    m_license->setPadding({0, 3, 3, 3});
    toolkit::CPosUtil::setPos(m_license, 45, y, 499, height);
}

void TextFileDlg::showFile(const QString& name) {
    _data.loadfile(name);
    m_license->setText(_data.read());
    // Otherwise a new text could open at the place where the last one was left.
    m_license->setScrollPosition(0);
}

} // namespace dialogs
