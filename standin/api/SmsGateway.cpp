#include "standin/api/SmsGateway.h"

#include <QRandomGenerator>

namespace standin {

void SmsGateway::send(const QString& mobile, const QString& type) {
    const Sms sms{mobile, type, QString::number(QRandomGenerator::system()->bounded(200000, 1000000))};
    m_valid[mobile] = sms.code;
    m_outbox << sms;
    if (m_onSms)
        m_onSms(sms);
}

bool SmsGateway::accepts(const QString& mobile, const QString& code) const {
    return !code.isEmpty() && m_valid.value(mobile) == code;
}

} // namespace standin
