/*
 * Trims and spells out delivered dates, and decides by the server's date whether a birthday falls
 * in an accepted age band.
 */
#include "signin/profile/BabyProfile.h"

#include "baselib/text/CStarUtil.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"

namespace signin {

namespace {

constexpr int OldestAgeBand = 4;

} // namespace

QString wholeDate(const QString& delivered) {
    // Three parts need two dashes: "2023-04" gives an empty string, while "2023-04-18-09" is cut
    // to "2023-04-18".
    return delivered.count('-') < 2 ? QString() : delivered.section('-', 0, 2);
}

QString spelledDate(const QString& date) {
    const QStringList parts = date.split('-');
    return QString("%1 年 %2 月 %3 日").arg(parts.value(0), parts.value(1), parts.value(2));
}

bool confirmAge(const QString& birthday) {
    const int band =
        baselib::CStarUtil::instance().calculatorYear(shell::CGlobalData::csv_data, birthday).year;
    // Bands 0 to 4 pass. Band -1 gets the text for a baby not yet born, band 5 the one for a child
    // too old.
    if (band >= 0 && band <= OldestAgeBand)
        return true;
    const QString reason = band < 0 ? "嘤嘤嘤\n人家还木有来到危险的地球嘛！" : "拜拜，人家坐火箭长大了。";
    shell::CExchageInfo::instance().alert("提示", reason + "\n亲输0~6岁试试。", "确定");
    return false;
}

} // namespace signin
