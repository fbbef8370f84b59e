#pragma once

// The API's actions and its envelope. An action returns its `content` or throws a Refusal.

#include "standin/api/Call.h"

#include <span>

namespace standin {

struct Action {
    const char* script;
    const char* name;
    QJsonValue (*run)(Call&);
    const char* method = "GET";
};

using Actions = std::span<const Action>;

Actions accountActions();
Actions courseActions();
Actions heartWordsActions();
Actions parentingActions();
Actions profileActions();
Actions rewardActions();

// Refuses an unknown name.
const Action& actionNamed(const QString& script, const QString& name);

QJsonObject success(const QJsonValue& content);
QJsonObject failure(const QString& message);

// Checks the token, runs the request's action and gives the envelope.
QJsonObject answer(Call& call);

} // namespace standin
