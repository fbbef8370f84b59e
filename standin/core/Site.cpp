#include "standin/core/Site.h"

#include "standin/api/Actions.h"
#include "standin/api/PageActions.h"
#include "standin/content/ReadFile.h"

#include <QFileInfo>
#include <QJsonDocument>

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

Reply Site::page(const Request& request) {
    Call call{request, m_options, m_catalogue, m_state, m_sms, m_origin};
    const QString path = request.path.mid(qstrlen(webFolder));
    const QString name = path.section('/', -1);
    if (path == "assets/" + name)
        return pageFile(name);
    if (path == "data/" + name) {
        const QJsonObject envelope = answerPage(call, name);
        saveState();
        return Reply::of(QJsonDocument(envelope).toJson(QJsonDocument::Compact), contentTypeOf(".json"));
    }
    if (request.hasParameter("queryid") && !call.isSigned())
        return Reply::of("<h3>链接已失效</h3>", contentTypeOf(".html"), 403);
    if (name == "radio_lyric.php")
        return pageFile("lyrics.html");
    // One document stands for all the other pages; its script looks at the address.
    const bool isPage = name.isEmpty() || name.endsWith(".html") || name.endsWith(".php");
    return isPage ? pageFile("index.html") : Reply::notFound();
}

Reply Site::pageFile(const QString& name) const {
    const QString path = m_contentFolder + "/pages/" + name;
    return QFileInfo(path).isFile() ? Reply::of(readFile(path), contentTypeOf(name)) : Reply::notFound();
}

Reply Site::file(const QString& path) const {
    QByteArray bytes = m_state.uploads.value(path);
    if (const QString name = m_catalogue.fileAt(path); !name.isEmpty())
        bytes = readFile(m_contentFolder + '/' + name);
    return bytes.isEmpty() ? Reply::notFound() : Reply::of(bytes, contentTypeOf(path));
}

} // namespace standin
