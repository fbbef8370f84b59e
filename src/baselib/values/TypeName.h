#pragma once

// Class names for log lines and error texts.

#include <QString>

#include <typeinfo>

namespace baselib {

// With its namespaces: "model::CDataManager".
QString qualifiedName(const std::type_info& type);

} // namespace baselib
