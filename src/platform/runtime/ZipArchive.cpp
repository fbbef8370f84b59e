/*
 * Unpacks an archive with libzip, entry by entry, into memory. The result is all or nothing: a
 * single entry whose name or content cannot be read makes the call return nothing, so a caller
 * does not get a partial list.
 */
#include "platform/runtime/ZipArchive.h"

#include <QFile>

#include <memory>

#include <zip.h>

namespace platform {
namespace {

// The size in an entry's header is not trusted: a damaged one could ask for any amount of memory.
std::optional<QByteArray> readEntry(zip_t* archive, zip_uint64_t index) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    if (!file)
        return std::nullopt;
    QByteArray content;
    char buffer[16384];
    // A count of 0 is the end of the entry and a negative one a read error. One read brings at
    // most 16384 bytes, so an entry of 40000 takes three or more.
    while (const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer)) {
        if (count < 0)
            return std::nullopt;
        content.append(buffer, count);
    }
    return content;
}

} // namespace

std::optional<std::vector<ZipEntry>> readZipArchive(const QString& path) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(path), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive)
        return std::nullopt;

    std::vector<ZipEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        const auto content = readEntry(archive.get(), index);
        if (!name || !content)
            return std::nullopt;
        entries.push_back({QString::fromUtf8(name), *content});
    }
    return entries;
}

} // namespace platform
