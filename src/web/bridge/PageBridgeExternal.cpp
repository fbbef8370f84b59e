/*
 * Turns calls into script addresses and page messages into function calls, through one table that
 * holds added callbacks and result receivers alike.
 */
#include "web/bridge/PageBridgeExternal.h"

#include "baselib/values/LooseJson.h"

#include <QJsonObject>

namespace web {

namespace json = baselib::json;

QString PageBridgeExternal::call(const QString& name, Function onResult, const QJsonArray& arguments) {
    QJsonObject message{{"method", name}, {"arguments", arguments}};
    if (onResult) {
        // The prefix keeps the two apart: the receiver for "play" is filed as "[PageMethod]play",
        // beside a callback named "play".
        const QString resultName = "[PageMethod]" + name;
        addCallback(resultName, std::move(onResult));
        message["callBack"] = resultName;
    }
    // Base64 has no quotation mark, so no argument can end the script's string early.
    return "javascript:PageBridge.doCall('" +
           QString::fromLatin1(json::stringify(message).toUtf8().toBase64()) + "')";
}

void PageBridgeExternal::addCallback(const QString& name, Function function) {
    _callBacks.insert(name, std::move(function));
}

void PageBridgeExternal::parseCallBack(const QString& payload) const {
    const QJsonObject message =
        json::object(json::parse(QByteArray::fromBase64(payload.section('=', 0, 0).toLatin1())));
    // A copy, since the function may destroy the table it came from.
    const Function function = _callBacks.value(message["method"].toString());
    if (function && message["arguments"].isArray())
        function(message["arguments"].toArray());
}

} // namespace web
