#pragma once

// Reads a texture list; assets/textures/README.md describes the notation.

#include <QHash>
#include <QSize>
#include <QString>

#include <stdexcept>
#include <vector>

namespace packer {

struct Failure : std::runtime_error {
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}
};

struct Layer {
    QString kind;
    QString argument;
    QHash<QString, QString> options;
};

struct Recipe {
    QString name;
    QSize size;
    std::vector<Layer> layers;

    // The place in a numbered series.
    int frame = 0;
    int frameCount = 1;

    // File and line, for messages.
    QString origin;
};

std::vector<Recipe> readTextureList(const QString& path);

} // namespace packer
