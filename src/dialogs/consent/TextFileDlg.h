#pragma once

// What the two agreement dialogs share: a read-only, scrolling view of a text file inside their content.

#include "dialogs/base/CEffectDlg.h"
#include "dialogs/consent/CLicenseData.h"

namespace toolkit {
class CTextArea;
}

namespace dialogs {

class TextFileDlg : public CEffectDlg {
protected:
    // In base units.
    void addTextArea(double y, double height);
    void showFile(const QString& name);

private:
    std::shared_ptr<toolkit::CTextArea> m_license;
    CLicenseData _data;
};

} // namespace dialogs
