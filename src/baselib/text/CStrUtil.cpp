/*
 * Measures, shortens and masks texts for display. Length is a weight in which an ASCII letter
 * counts half and any other UTF-16 unit one, so "ab1" weighs 2.
 */
#include "baselib/text/CStrUtil.h"

#include "baselib/values/Numbers.h"

namespace baselib {
namespace {

double weightOf(const QString& text) {
    double weight = 0;
    for (const QChar character : text)
        weight += character.unicode() < 0x80 && character.isLetter() ? 0.5 : 1;
    return weight;
}

} // namespace

CStrUtil::CStrUtil() : CSingleton(typeid(CStrUtil), "comlib.qoz.data::CStrUtil") {}

CStrUtil& CStrUtil::instance() {
    return getInstanceOrCreate<CStrUtil>();
}

int CStrUtil::calculateLength(const QString& value) {
    return toInt(weightOf(value));
}

QString CStrUtil::getEllipsisLast(const QString& value, int chars) {
    if (chars <= 0)
        return {};
    // No unit weighs more than 1, so a text heavier than `chars` also has more units than that,
    // and the index below is valid. The cut itself counts units, not weight.
    if (weightOf(value) <= chars)
        return value;

    // Half of an emoji would be drawn as a box.
    const bool splitsPair = value[chars - 1].isHighSurrogate();
    return value.left(splitsPair ? chars - 1 : chars) + "...";
}

QString CStrUtil::getpasswordphone(const QString& val) {
    constexpr int PhoneLength = 11;
    // "12345678901" becomes "1234****901"; any other length gives an empty text.
    return val.size() == PhoneLength ? val.left(4) + "****" + val.right(3) : "";
}

} // namespace baselib
