#include "standin/core/StateFolder.h"

#include "standin/content/ReadFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <stdexcept>

namespace standin {

namespace {

constexpr char stateFile[] = "/state.json";
constexpr char uploadFolder[] = "/uploads/";

bool write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    qWarning("Cannot write %s", qPrintable(path));
    return false;
}

} // namespace

StateFolder::StateFolder(const QString& path) : m_path(path) {
    if (!path.isEmpty() && !QDir().mkpath(path + uploadFolder))
        throw std::runtime_error("Cannot make the state folder " + path.toStdString());
}

State StateFolder::load() const {
    if (m_path.isEmpty())
        return State::initial();
    State state = State::fromJson(QJsonDocument::fromJson(readFile(m_path + stateFile)).object());
    for (const QString& name : QDir(m_path + uploadFolder).entryList(QDir::Files))
        state.uploads[uploadFolder + name] = readFile(m_path + uploadFolder + name);
    return state;
}

void StateFolder::save(const State& state) {
    if (m_path.isEmpty())
        return;
    const QByteArray json = QJsonDocument(state.toJson()).toJson();
    if (json == m_saved)
        return;
    for (const auto& [path, bytes] : state.uploads.asKeyValueRange()) {
        if (!QFile::exists(m_path + path))
            write(m_path + path, bytes);
    }
    if (write(m_path + stateFile, json))
        m_saved = json;
}

} // namespace standin
