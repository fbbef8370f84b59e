/*
 * Builds events and edits single fields of their data, by copying the map out, changing it and
 * storing it back.
 */
#include "platform/core/Event.h"

namespace platform {

Event::Event(QString type, bool bubbles, QVariant data)
    : m_type(std::move(type)), m_bubbles(bubbles), m_data(std::move(data)) {}

Event::~Event() = default;

QVariant Event::field(const QString& key) const {
    return m_data.toMap().value(key);
}

void Event::setField(const QString& key, const QVariant& value) {
    // Data that is not a map reads as an empty one, so it gives way to a map with just this field.
    auto record = m_data.toMap();
    record.insert(key, value);
    m_data = record;
}

} // namespace platform
