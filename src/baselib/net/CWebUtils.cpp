#include "baselib/net/CWebUtils.h"

#include "baselib/values/UrlBuilder.h"

#include <QRegularExpression>

namespace baselib {

QString CWebUtils::UrlEncode(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!*'();/?:@&=+$,#"));
}

QString CWebUtils::UrlDecode(const QString& text) {
    // Escaping their "%" lets them come through the decoding as they are.
    static const QRegularExpression keptEscape("%(?=2[346BCF]|3[ABDF]|40)",
                                               QRegularExpression::CaseInsensitiveOption);
    return percentDecode(QString(text).replace(keptEscape, "%25"));
}

} // namespace baselib
