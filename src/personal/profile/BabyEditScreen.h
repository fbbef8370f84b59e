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
    void onSaved(bool succeeded);

    ButtonPtr _btnback;
    ImagePtr _imgphoto, _imgmask;
    std::shared_ptr<CPhotoBase> m_photo;

    // As "2023-04-18"; empty while unset.
    QString m_birthday;
};

} // namespace personal
