#pragma once

// Draws textures from their recipes, and remembers them for the recipes that build on earlier ones.

#include "packer/TextureList.h"

#include <QImage>

class QPainter;

namespace packer {

class Artist {
public:
    explicit Artist(QString svgFolder) : m_svgFolder(std::move(svgFolder)) {}

    QImage draw(const Recipe& recipe);

private:
    QImage drawLayer(const Recipe& recipe, const Layer& layer) const;
    void paint(QPainter& painter, const Layer& layer, const QRectF& box) const;

    QString m_svgFolder;
    QHash<QString, QImage> m_drawn;
};

} // namespace packer
