// Generates the stand-in's demo content at build time.

#include "standin/generator/Pictures.h"
#include "standin/generator/Recordings.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

namespace {

void generate(const QString& cataloguePath, const QString& folder, const QString& ffmpeg) {
    constexpr int jpegQuality = 88;
    // For PNG a high quality means light, quick compression.
    constexpr int pngQuality = 80;

    const standin::Catalogue catalogue = standin::Catalogue::load(cataloguePath);
    const QString copyPath = folder + "/catalogue.json";
    QFile::remove(copyPath);
    QDir().mkpath(folder + "/pictures");
    for (const standin::Artwork& artwork : catalogue.artworks) {
        const QImage picture = standin::drawArtwork(artwork);
        if (!picture.save(folder + artwork.path, nullptr,
                          picture.hasAlphaChannel() ? pngQuality : jpegQuality))
            throw std::runtime_error("Cannot write " + artwork.path.toStdString());
    }
    standin::makeRecordings(ffmpeg, folder);
    // The copy comes last: it tells the build and the server that the content is complete.
    if (!QFile::copy(cataloguePath, copyPath))
        throw std::runtime_error("Cannot write " + copyPath.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    try {
        if (arguments.size() != 4)
            throw std::runtime_error("Usage: orvik-standin-content CATALOGUE FOLDER FFMPEG");
        generate(arguments[1], arguments[2], arguments[3]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
