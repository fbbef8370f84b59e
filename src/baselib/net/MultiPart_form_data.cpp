/*
 * Collects form fields and files into one body. The public add methods prepare a part's headers
 * and pass them with the content to addPart, which appends to the shared buffer. The order is: add
 * parts, call pack once, then read packed_data; the request also needs the header from
 * getRHeader_content_type of the same object.
 */
#include "baselib/net/MultiPart_form_data.h"

#include "platform/runtime/Runtime.h"

#include <QByteArrayList>

namespace baselib {
namespace {

// Field names can come from a page, and a quote or a line break in one would forge the part's headers.
QByteArray quoted(const QString& name) {
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QByteArray disposition(const QString& name) {
    return "Content-Disposition: form-data; name=" + quoted(name);
}

} // namespace

// Drawn once per object, because the separators in the body and the boundary named in the header
// must be the same text.
MultiPart_form_data::MultiPart_form_data() : m_boundary(platform::Runtime::createUuid().toLatin1()) {}

bool MultiPart_form_data::addField(const QString& name, const QString& value) {
    return addPart(disposition(name), value.toUtf8());
}

bool MultiPart_form_data::addFile(const QString& name, const QString& filename, const QByteArray& data,
                                  const QString& contentType) {
    const QByteArrayList headers{disposition(name) + "; filename=" + quoted(filename),
                                 "Content-Length: " + QByteArray::number(data.size()),
                                 "Content-Type: " + contentType.toUtf8()};
    // The join puts breaks only between the headers; addPart adds the empty line that ends them.
    return addPart(headers.join("\r\n"), data);
}

bool MultiPart_form_data::addFile_octet_stream(const QString& name, const QString& filename,
                                               const QByteArray& data) {
    return addFile(name, filename, data, "application/octet-stream");
}

void MultiPart_form_data::pack() {
    // The exchange returns the former state, so the closing boundary is appended on the first call
    // only and repeated calls change nothing.
    if (!std::exchange(m_closed, true))
        m_body += "--" + m_boundary + "--";
}

std::optional<QByteArray> MultiPart_form_data::packed_data() const {
    return m_closed ? std::optional(m_body) : std::nullopt;
}

MultiPart_form_data::Header MultiPart_form_data::getRHeader_content_type() const {
    return {"Content-Type", "multipart/form-data; boundary=" + m_boundary};
}

MultiPart_form_data::Header MultiPart_form_data::getwbHeader_content_type() {
    return {"Content-Type", "application/x-www-form-urlencoded;"};
}

// With boundary B, the field a = 1 becomes "--B", its disposition line, an empty line and "1",
// each ended by a line break. That last break is needed for the next boundary to start on its own
// line.
bool MultiPart_form_data::addPart(const QByteArray& headers, const QByteArray& content) {
    if (!m_closed)
        m_body += "--" + m_boundary + "\r\n" + headers + "\r\n\r\n" + content + "\r\n";
    return !m_closed;
}

} // namespace baselib
