#pragma once

// Builds a "multipart/form-data" body in memory, in the form that the server expects: a file part states its
// length, and no line break follows the last boundary.

#include <QByteArray>
#include <QString>

#include <optional>

namespace baselib {

class MultiPart_form_data {
public:
    // Name and value, as platform::HttpHeaders holds them.
    using Header = std::pair<QByteArray, QByteArray>;

    MultiPart_form_data();

    // False once the body is packed.
    bool addField(const QString& name, const QString& value);
    bool addFile(const QString& name, const QString& filename, const QByteArray& data,
                 const QString& contentType);
    bool addFile_octet_stream(const QString& name, const QString& filename, const QByteArray& data);

    void pack();

    // Nothing before pack().
    std::optional<QByteArray> packed_data() const;

    Header getRHeader_content_type() const;
    static Header getwbHeader_content_type();

private:
    bool addPart(const QByteArray& headers, const QByteArray& content);

    QByteArray m_boundary;
    QByteArray m_body;
    bool m_closed = false;
};

} // namespace baselib
