#pragma once

// What the probe does with a freshly launched application. Times are milliseconds and memory is bytes.

#include <QJsonObject>

namespace benchmarks {

// Runs the scenario of that name and returns its readings. Throws std::runtime_error when it cannot.
QJsonObject runScenario(const QString& name);

} // namespace benchmarks
