#include "packer/Atlas.h"

#include "packer/TextureList.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>

namespace packer {
namespace {

constexpr int PageSide = 2048;

// Fills shelves from the top; the textures come tallest first.
class Page {
public:
    bool place(const NamedImage& texture) {
        const QSize size = texture.image.size();
        auto shelf = std::find_if(m_shelves.begin(), m_shelves.end(),
                                  [&](const QPoint& free) { return free.x() + size.width() <= PageSide; });
        if (shelf == m_shelves.end()) {
            if (!m_shelves.empty() && m_size.height() + size.height() > PageSide)
                return false;
            shelf = m_shelves.insert(shelf, {0, m_size.height()});
        }
        m_placed.emplace_back(&texture, *shelf);
        m_size = m_size.expandedTo(size + QSize(shelf->x(), shelf->y()));
        shelf->rx() += size.width();
        return true;
    }

    void write(const QString& stem) const {
        QImage picture(m_size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QJsonObject regions;
        QPainter painter(&picture);
        for (const auto& [texture, corner] : m_placed) {
            painter.drawImage(corner, texture->image);
            regions[texture->name] =
                QJsonArray{corner.x(), corner.y(), texture->image.width(), texture->image.height()};
        }
        painter.end();
        writePicture(picture, stem + ".png");

        QFile file(stem + ".atlas");
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QJsonDocument(regions).toJson(QJsonDocument::Compact)) < 0)
            throw Failure("cannot write " + file.fileName());
    }

private:
    std::vector<QPoint> m_shelves;
    std::vector<std::pair<const NamedImage*, QPoint>> m_placed;
    QSize m_size{0, 0};
};

} // namespace

void writePicture(const QImage& picture, const QString& path) {
    // For PNG a high "quality" only means light, fast compression.
    constexpr int Quality = 80;
    if (!QDir().mkpath(QFileInfo(path).path()) || !picture.save(path, "PNG", Quality))
        throw Failure("cannot write " + path);
}

void writeAtlases(std::vector<NamedImage> textures, const QString& folder) {
    std::stable_sort(textures.begin(), textures.end(), [](const auto& left, const auto& right) {
        return left.image.height() > right.image.height();
    });
    std::vector<Page> pages;
    for (const auto& texture : textures)
        if (std::none_of(pages.begin(), pages.end(), [&](Page& page) { return page.place(texture); }))
            pages.emplace_back().place(texture);

    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (std::size_t index = 0; index < pages.size(); ++index)
        pages[index].write(QString("%1/atlas%2").arg(folder).arg(index + 1));
}

} // namespace packer
