// The build-time asset packer.
//
//   orvik-pack textures LIST FOLDER [LIST FOLDER ...]   draws each list into the atlas of a folder
//   orvik-pack pictures LIST FOLDER                     draws a list into one PNG for each name
//   orvik-pack zip FOLDER ARCHIVE                       packs a folder, under its own name

#include "packer/Artist.h"
#include "packer/Atlas.h"

#include <QDirIterator>
#include <QGuiApplication>

#include <cstdio>

#include <zip.h>

namespace packer {
namespace {

Artist artistFor(const QString& list) {
    return Artist(QFileInfo(list).path() + "/svg");
}

void packTextures(const QStringList& listsAndFolders) {
    // One artist serves all the lists, so later lists can reuse textures from earlier ones, but
    // names must be unique across them and the svg folder is the one beside the first list.
    Artist artist = artistFor(listsAndFolders.first());
    for (qsizetype index = 0; index < listsAndFolders.size(); index += 2) {
        std::vector<NamedImage> textures;
        for (const Recipe& recipe : readTextureList(listsAndFolders[index]))
            textures.push_back({recipe.name, artist.draw(recipe)});
        // Written only once the whole list is drawn, so a failure while drawing leaves this folder
        // as it was.
        writeAtlas(textures, listsAndFolders[index + 1]);
    }
}

void drawPictures(const QString& list, const QString& folder) {
    Artist artist = artistFor(list);
    for (const Recipe& recipe : readTextureList(list))
        writePicture(artist.draw(recipe), folder + '/' + recipe.name + ".png");
}

void packFolder(const QString& folder, const QString& path) {
    QStringList files;
    for (QDirIterator entry(folder, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
        files << entry.next();
    // Sorting makes the order of entries independent of the order in which the file system lists
    // them.
    files.sort();

    zip_t* archive = zip_open(QFile::encodeName(path), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw Failure("cannot write " + path);
    for (const QString& file : files) {
        // Relative to the folder's parent, so packing out/app stores out/app/a.txt as app/a.txt.
        const QString name = QFileInfo(folder).dir().relativeFilePath(file);
        // Covers the file from offset 0 to its end. The archive owns the source once it is added,
        // and the contents are read only at zip_close, so the files must still exist then.
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(file), 0, -1);
        if (!source || zip_file_add(archive, name.toUtf8(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw Failure("cannot pack " + file);
    }
    if (zip_close(archive) < 0)
        throw Failure("cannot write " + path);
}

void run(const QString& command, const QStringList& arguments) {
    // The count must be even because packTextures reads the folder at index + 1 for each list.
    if (command == "textures" && !arguments.isEmpty() && arguments.size() % 2 == 0)
        packTextures(arguments);
    else if (command == "pictures" && arguments.size() == 2)
        drawPictures(arguments[0], arguments[1]);
    else if (command == "zip" && arguments.size() == 2)
        packFolder(arguments[0], arguments[1]);
    else
        throw Failure(
            "expected \"textures LIST FOLDER ...\", \"pictures LIST FOLDER\" or \"zip FOLDER ARCHIVE\"");
}

} // namespace
} // namespace packer

int main(int argc, char** argv) {
    // Must be set before the application is constructed, which picks the platform plugin; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        // With no arguments value gives an empty command, so run reports the expected usage.
        packer::run(application.arguments().value(1), application.arguments().mid(2));
    } catch (const packer::Failure& failure) {
        std::fprintf(stderr, "orvik-pack: error: %s\n", failure.what());
        return 1;
    }
    return 0;
}
