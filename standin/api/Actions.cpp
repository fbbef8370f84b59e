#include "standin/api/Actions.h"

namespace standin {

const Action& actionNamed(const QString& script, const QString& name) {
    for (const Actions actions : {accountActions(), courseActions(), heartWordsActions(), parentingActions(),
                                  profileActions(), rewardActions()}) {
        for (const Action& action : actions) {
            if (name == QLatin1String(action.name) && script == QLatin1String(action.script))
                return action;
        }
    }
    throw Refusal{"未知的操作"};
}

QJsonObject success(const QJsonValue& content) {
    return {{"error", 0}, {"message", ""}, {"content", content}};
}

QJsonObject failure(const QString& message) {
    return {{"error", 1}, {"message", message}, {"content", ""}};
}

QJsonObject answer(Call& call) {
    try {
        require(call.parameter("token") == call.options.apiToken, "身份验证失败");
        const Action& action = actionNamed(call.request.script, call.request.action);
        require(call.request.method == action.method, "请求方式不正确");
        QJsonObject envelope = success(action.run(call));
        for (const QString& name : call.beside.keys())
            envelope[name] = call.beside.value(name);
        return envelope;
    } catch (const Refusal& refusal) {
        return failure(refusal.message);
    }
}

} // namespace standin
