#include "standin/core/Site.h"

#include "standin/api/Actions.h"
#include "standin/content/ReadFile.h"

#include <QFileInfo>

namespace standin {

namespace {

QString contentFolderOf(const Options& options) {
    if (!options.contentFolder.isEmpty())
        return options.contentFolder;
    // A server may start before any Qt application exists to ask.
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/standin-content";
}

} // namespace

Site::Site(const Options& options)
    : m_options(options), m_contentFolder(contentFolderOf(options)),
      m_catalogue(Catalogue::load(m_contentFolder + "/catalogue.json")), m_stateFolder(options.stateFolder),
      m_state(m_stateFolder.load()), m_sms(options.onSms) {}

QJsonObject Site::runAction(const Request& request) {
    Call call{request, m_options, m_catalogue, m_state, m_sms, m_origin};
    const QJsonObject envelope = answer(call);
    saveState();
    return envelope;
}

Reply Site::file(const QString& path) const {
    QByteArray bytes = m_state.uploads.value(path);
    if (const QString name = m_catalogue.fileAt(path); !name.isEmpty())
        bytes = readFile(m_contentFolder + '/' + name);
    return bytes.isEmpty() ? Reply::notFound() : Reply::of(bytes, contentTypeOf(path));
}

} // namespace standin
