#pragma once

// One baby's profile, with the zodiac sign and age that follow from its birthday.

#include <QString>

namespace model {

struct CBabyData {
    // The values of `sex`; 0 is not given.
    static constexpr int Girl = 1;
    static constexpr int Boy = 2;

    CBabyData(QString name, QString born, int gender, QString picture, QString sid);

    // Recomputes `star`, `age` and `starName`.
    void update();

    QString id;
    QString babyname;

    // Year, month and day joined by "-".
    QString birthday = "2014-02-01";
    int sex = 0;
    QString photo;

    // The texture name of the zodiac icon.
    QString star;
    QString age;
    QString starName;
};

} // namespace model
