#pragma once

// Keeps the state between runs: "state.json" and a folder of uploads. Without a path it keeps nothing.

#include "standin/State.h"

namespace standin {

class StateFolder {
public:
    // Throws std::runtime_error when the folder cannot be made.
    explicit StateFolder(const QString& path);

    State load() const;
    // Writes only what has changed.
    void save(const State& state);

private:
    QString m_path;
    QByteArray m_saved;
};

} // namespace standin
