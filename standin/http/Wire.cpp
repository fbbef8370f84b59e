/*
 * Takes a request's target and multipart body apart into the fields of a Request. Both readers
 * split the raw text at its separators first and decode the pieces afterwards, so an encoded
 * separator stays part of its value. The multipart reader hands each piece between two boundaries
 * to readPart().
 */
#include "standin/http/Wire.h"

namespace standin::wire {

namespace {

QString percentDecoded(const QString& text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

// A bare "+" is a space, as on any web server; a client that forgets to encode one is caught.
QString queryDecoded(QString text) {
    // The plus signs go first, so that an encoded one survives: "a+b%2Bc" becomes "a b+c".
    return percentDecoded(text.replace('+', ' '));
}

// Gives an empty text if the opening is missing, and the whole rest if the closing is, as for a
// header on the last line of a part's head.
QString between(const QString& text, const QString& opening, const QString& closing) {
    return text.section(opening, 1).section(closing, 0, 0);
}

bool readPart(Request& request, const QByteArray& part) {
    const QByteArray blankLine = "\r\n\r\n";
    const qsizetype headEnd = part.indexOf(blankLine);
    if (headEnd < 0)
        return false;
    const QString head = QString::fromUtf8(part.left(headEnd));
    const QByteArray data = part.mid(headEnd + blankLine.size());
    const QString name = between(head, "form-data; name=\"", "\"");
    const QString length = between(head, "Content-Length: ", "\r\n");
    // A part may leave its length out, but one that it states must match the data.
    if (name.isEmpty() || (!length.isEmpty() && length.toLongLong() != data.size()))
        return false;

    if (head.contains("; filename=\""))
        request.uploads << Upload{name, between(head, "; filename=\"", "\""),
                                  between(head, "Content-Type: ", "\r\n"), data};
    else
        request.fields.append({name, QString::fromUtf8(data)});
    return true;
}

} // namespace

void readTarget(Request& request) {
    request.path = percentDecoded(request.target.section('?', 0, 0));
    const bool toApi = request.path.startsWith(apiFolder);
    if (toApi)
        request.script = request.path.section('/', 2);

    for (const QString& element : request.target.section('?', 1).split('&', Qt::SkipEmptyParts)) {
        const QString name = queryDecoded(element.section('=', 0, 0));
        const QString value = queryDecoded(element.section('=', 1));
        // The first "action" with a value names the API action; later ones are ordinary
        // parameters.
        if (toApi && name == "action" && request.action.isEmpty())
            request.action = value;
        else
            request.parameters.append({name, value});
    }
}

void readMultipart(Request& request, const QByteArray& contentType, const QByteArray& body) {
    const QByteArray prefix = "multipart/form-data; boundary=";
    if (!contentType.startsWith(prefix))
        return;
    const QByteArray delimiter = "\r\n--" + contentType.mid(prefix.size());
    // The added line break lets the first boundary match the same delimiter as the others, whose
    // line break thereby stays out of the part's data.
    const QByteArray text = "\r\n" + body;
    if (!text.startsWith(delimiter))
        return;

    // Parts are gathered aside and handed over only after the closing "--", so a failure halfway
    // leaves the request untouched.
    Request parts;
    qsizetype start = delimiter.size();
    while (text.mid(start, 2) != "--") {
        const qsizetype end = text.indexOf(delimiter, start);
        if (end < 0 || !readPart(parts, text.mid(start, end - start)))
            return;
        start = end + delimiter.size();
    }
    request.fields = parts.fields;
    request.uploads = parts.uploads;
}

} // namespace standin::wire
