/*
 * Derives a baby's zodiac sign and age from its birthday; update must run again after the birthday
 * or the current date changes.
 */
#include "model/user/CBabyData.h"

#include "baselib/text/CStarUtil.h"
#include "baselib/values/Numbers.h"
#include "shell/hubs/CGlobalData.h"

#include <QStringList>

namespace model {

CBabyData::CBabyData(QString name, QString born, int gender, QString picture, QString sid)
    : id(std::move(sid)), babyname(std::move(name)), birthday(std::move(born)), sex(gender),
      photo(std::move(picture)) {
    update();
}

void CBabyData::update() {
    using shell::CGlobalData;

    const auto& zodiac = baselib::CStarUtil::instance();
    const QStringList parts = birthday.split('-');
    // Only the text before the first space counts, so "2014-02-01 08:30" still gives month 2 and
    // day 1.
    const auto part = [&](int position) {
        return baselib::toInt(baselib::parseNumber(parts.value(position).section(' ', 0, 0)));
    };
    const int sign = zodiac.getStarIndex(part(1), part(2));
    star = zodiac.getStarTextureString(sign);
    starName = zodiac.getStarName(sign);

    // `csv_data` serves as today's date when it is set; the local date stands in while it is
    // empty.
    const QString today = CGlobalData::csv_data.isEmpty() ? CGlobalData::localDate() : CGlobalData::csv_data;
    age = zodiac.calculatorTimer(today, birthday);
}

} // namespace model
