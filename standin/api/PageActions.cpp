/*
 * Answers the data requests of the pages' scripts. A request's name is looked up in the account,
 * community and shop tables, then its method, the signature and the user are checked as far as the
 * action's access level asks, and only then does the action run. A Refusal from the lookup, a
 * check or the action itself ends in a failure reply with its message; other exceptions pass
 * through.
 */
#include "standin/api/PageActions.h"

#include "standin/api/Actions.h"

namespace standin {

namespace {

const PageAction& pageActionNamed(const QString& name) {
    // The tables are searched in this order, so a name present in two of them finds the earlier
    // one. The result refers into the table behind the span, which must therefore outlive the
    // request.
    for (const PageActions actions : {accountPageActions(), communityPageActions(), shopPageActions()}) {
        for (const PageAction& action : actions) {
            if (name == QLatin1String(action.name))
                return action;
        }
    }
    throw Refusal{"未知的操作"};
}

} // namespace

QJsonObject entryRecord(const Entry& entry) {
    return {{"id", entry.id}, {"title", entry.title}, {"about", entry.about}, {"picture", entry.picture}};
}

QJsonObject answerPage(Call& call, const QString& name) {
    try {
        const PageAction& action = pageActionNamed(name);
        require(call.request.method == action.method, "请求方式不正确");
        require(action.access != PageAction::Signed || call.isSigned(), "链接已失效");
        // A signed action needs a known uid as well as the signature; only a public one runs
        // without either.
        require(action.access == PageAction::Public || call.state.findAccount(call.parameter("uid")),
                "用户不存在");
        return success(action.run(call));
    } catch (const Refusal& refusal) {
        return failure(refusal.message);
    }
}

} // namespace standin
