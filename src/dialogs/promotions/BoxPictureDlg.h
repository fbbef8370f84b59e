#pragma once

// What the two dialogs of the daily points box share: a picture from the server with a close button.

#include "dialogs/base/CEffectDlg.h"

namespace media {
class CLDIcon;
}

namespace dialogs {

class BoxPictureDlg : public CEffectDlg {
public:
    const platform::PropertyTable& properties() const override;

protected:
    // Builds the content, reports the showing to the server and pops in. `kind` begins the cached file's
    // name.
    void showPicture(const QString& url, const QString& kind);

    std::shared_ptr<media::CLDIcon> m_adv;

private:
    std::shared_ptr<toolkit::MyButtonEx> _btnclose;
};

} // namespace dialogs
