#pragma once

// The codec of the bridge. A message in either direction is the Base64 of a JSON object {method, arguments,
// callBack}: it reaches the page as a script address, and comes from it as a navigation that is cancelled.

#include <QHash>
#include <QJsonArray>
#include <QString>

#include <functional>

namespace web {

class PageBridgeExternal {
public:
    using Function = std::function<void(const QJsonArray& arguments)>;

    // The script address that makes the call. `onResult` gets the page function's return value, and replaces
    // the receiver of an earlier call of that function.
    QString call(const QString& name, Function onResult, const QJsonArray& arguments);

    void addCallback(const QString& name, Function function);

    // Runs the function that a page's message names; a broken message is dropped. The function may destroy
    // the codec.
    void parseCallBack(const QString& payload) const;

private:
    QHash<QString, Function> _callBacks;
};

using CPageBridgeExternal = PageBridgeExternal;

} // namespace web
