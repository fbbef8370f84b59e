#pragma once

// The editor of the first baby's profile in either design: head picture, name, date of birth and sex. The
// designs differ in how the date and the sex are shown and chosen.

#include "personal/common/PersonalScreen.h"

namespace personal {

class BabyEditScreen : public PersonalScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    // Takes the date that the native picker has reported.
    void takePickedDate();

    // "2023 年 04 月 18 日", or the invitation to choose a date.
    QString birthdayText() const;

    void save();

    InputPtr m_name;
    bool m_boy = false;

private:
    bool hasBirthday() const { return m_birthday.size() == 3; }
    void setBirthday(const QString& date) { m_birthday = date.split('-').mid(0, 3); }
    bool acceptsAge(const QString& birthday) const;
    void onSaved(bool succeeded);

    ButtonPtr _btnback;
    ImagePtr _imgphoto, _imgmask;
    std::shared_ptr<CPhotoBase> m_photo;

    // Year, month and day, as they were delivered.
    QStringList m_birthday;
};

} // namespace personal
