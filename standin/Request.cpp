/*
 * Finds values by name in the query, text parts and file parts of one received request. Each
 * search goes in wire order, so the first of several equal names wins.
 */
#include "standin/Request.h"

namespace standin {

namespace {

QString valueOf(const Request::Pairs& pairs, const QString& name) {
    for (const auto& [key, value] : pairs) {
        if (key == name)
            return value;
    }
    // An absent name looks like an empty value here; for the query, hasParameter() tells them
    // apart.
    return {};
}

} // namespace

bool Request::hasParameter(const QString& name) const {
    return parameterNames().contains(name);
}

QString Request::parameter(const QString& name) const {
    return valueOf(parameters, name);
}

QStringList Request::parameterNames() const {
    QStringList names;
    for (const auto& parameter : parameters)
        names << parameter.first;
    return names;
}

QString Request::field(const QString& name) const {
    return valueOf(fields, name);
}

QByteArray Request::upload(const QString& field) const {
    for (const Upload& part : uploads) {
        if (part.field == field)
            return part.data;
    }
    return {};
}

} // namespace standin
