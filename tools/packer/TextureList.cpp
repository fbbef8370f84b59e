/*
 * Turns a texture list into recipes. Blank lines and # lines are skipped, lines that start with a
 * space are joined to the entry before them, and each entry is split into a head and its layers. A
 * head with a numbered range yields one recipe per frame.
 */
#include "packer/TextureList.h"

#include <QFile>
#include <QRegularExpression>

namespace packer {
namespace {

std::vector<Layer> parseLayers(const QString& text) {
    static const QRegularExpression token("\"([^\"]*)\"|\\||[^\\s|]+");
    std::vector<Layer> layers(1);
    for (const auto& match : token.globalMatch(text)) {
        const QString word = match.captured();
        // Fetched afresh for each word, since emplace_back may move the layers.
        Layer& layer = layers.back();
        if (word == "|")
            layers.emplace_back();
        else if (layer.kind.isEmpty())
            layer.kind = word;
        else if (word.startsWith('"'))
            layer.argument = match.captured(1);
        else if (word.contains('=') || word == "cut" || word == "bold" || word == "sweep")
            layer.options.insert(word.section('=', 0, 0), word.section('=', 1));
        else
            layer.argument = word;
    }
    return layers;
}

void addRecipes(std::vector<Recipe>& recipes, const QString& line, const QString& origin) {
    static const QRegularExpression head(R"(^(.+?)(?:\{(\d+)\.\.(\d+)\}(\S*))?\s+(\d+)x(\d+)\s*:(.*)$)");
    const auto match = head.match(line);
    const QSize size(match.captured(5).toInt(), match.captured(6).toInt());
    // A line that doesn't match leaves the captures empty and the size 0x0, so this catches bad
    // syntax and zero sizes alike.
    if (size.isEmpty())
        throw Failure(origin + ": expected \"name WIDTHxHEIGHT: layers\"");

    // walk{08..11} gives 4 frames, walk08 to walk11, padded to the first number's width. Without
    // braces both numbers read as 0, so there is one recipe and no number.
    const int digits = static_cast<int>(match.capturedLength(2));
    const int first = match.captured(2).toInt();
    const int count = match.captured(3).toInt() - first + 1;
    for (int frame = 0; frame < count; ++frame) {
        const QString number =
            digits ? QString::number(first + frame).rightJustified(digits, '0') : QString();
        recipes.push_back({match.captured(1) + number + match.captured(4), size,
                           parseLayers(match.captured(7)), frame, count, origin});
    }
}

} // namespace

std::vector<Recipe> readTextureList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("cannot read " + path);
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');

    std::vector<Recipe> recipes;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QString origin = QString("%1:%2").arg(path).arg(index + 1);
        // Past the end, value gives an empty string, which stops the loop.
        while (lines.value(index + 1).startsWith(' '))
            line += lines[++index];
        addRecipes(recipes, line, origin);
    }
    return recipes;
}

} // namespace packer
