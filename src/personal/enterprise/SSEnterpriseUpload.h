#pragma once

// Publishes one picture with a short text to the community. When the page that opened it lists user ids, the
// form also asks for a time and for one of those users.

#include "personal/common/PersonalScreen.h"
#include "platform/clock/Timer.h"

namespace platform {
class NativeTextField;
}

namespace toolkit {
class CTextArea;
}

namespace personal {

class CEnterpriseImage;
class PickerList;

class SSEnterpriseUpload : public PersonalScreen {
public:
    // With `bcircle` the picture goes to the open community instead of the user's enterprise.
    explicit SSEnterpriseUpload(bool bcircle = false) : _bcircle(bcircle) {}

    // A count, then that many user ids, all separated by commas; or empty. It holds for the next show.
    void setData(const QString& data) { _data = data; }

    const platform::PropertyTable& properties() const override;

private:
    using FieldPtr = std::shared_ptr<platform::NativeTextField>;

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void showDetails();
    void attachFields(bool attached);
    void followText();

    // What is wrong with the form; empty when it can be sent.
    QString fault() const;
    QString timeText() const;
    void publish();

    const bool _bcircle;
    QString _data;

    LabelPtr _txback, _txpublish, _txdate, _txhouse, _txminute, _txuser;
    ImagePtr _imgphoto, _imgkuang;

    std::shared_ptr<toolkit::CTextArea> m_text;
    FieldPtr m_date, m_hour, m_minute;
    std::shared_ptr<PickerList> m_users;
    std::shared_ptr<CEnterpriseImage> m_picture;
    double m_pictureTop = 0;
    platform::Timer m_attaching{this};
};

} // namespace personal
