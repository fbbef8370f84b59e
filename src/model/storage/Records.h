#pragma once

// The counted lists that the sections of the save file are made of.

#include "baselib/values/BigEndian.h"
#include "model/base/Forward.h"

#include <vector>

namespace model {

// A display text that is too long is cut. An id, address or path would be wrong then, so its record is left
// out instead.
template <class... Texts>
bool allFit(const Texts&... texts) {
    return (Writer::fits(texts) && ...);
}

// `write` answers false, having written nothing, to leave a record out.
template <class Records, class Write>
void writeList(Writer& out, const Records& records, Write write) {
    Writer body;
    int count = 0;
    for (const auto& record : records) {
        if (write(body, record))
            ++count;
    }
    out.writeInt(count);
    out.writeBytes(body.bytes());
}

template <class Record, class Storable>
void writeRecords(Writer& out, const std::vector<Record>& records, Storable storable) {
    writeList(out, records, [&](Writer& body, const Record& record) {
        if (!storable(record))
            return false;
        record.save(body);
        return true;
    });
}

// Hands on each record that is complete as it is read, so that those which the reader drops are never held
// together. The count may be damaged, so nothing is reserved from it.
template <class Record, class Take>
void readEachRecord(Reader& in, Take take) {
    for (int left = in.readInt(); left > 0 && in.ok(); --left) {
        Record record;
        record.load(in);
        if (in.ok())
            take(std::move(record));
    }
}

template <class Record>
std::vector<Record> readRecords(Reader& in) {
    std::vector<Record> records;
    readEachRecord<Record>(in, [&](Record&& record) { records.push_back(std::move(record)); });
    return records;
}

inline void writeField(Writer& out, const QString& text) {
    out.writeText(text);
}
inline void writeField(Writer& out, int number) {
    out.writeInt(number);
}
inline void writeField(Writer& out, bool flag) {
    out.writeBool(flag);
}

template <class... Fields>
void writeFields(Writer& out, const Fields&... fields) {
    (writeField(out, fields), ...);
}

// A field whose bytes are missing keeps its value.
template <class Field>
void readField(Reader& in, Field& field) {
    Field value{};
    if constexpr (std::is_same_v<Field, QString>)
        value = in.readText();
    else if constexpr (std::is_same_v<Field, bool>)
        value = in.readBool();
    else
        value = in.readInt();
    if (in.ok())
        field = value;
}

template <class... Fields>
void readFields(Reader& in, Fields&... fields) {
    (readField(in, fields), ...);
}

} // namespace model
