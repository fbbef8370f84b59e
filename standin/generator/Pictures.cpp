#include "standin/generator/Pictures.h"

#include "standin/generator/Canvas.h"

namespace standin {

namespace {

QString actor(const Artwork& artwork, int index) {
    return artwork.emoji[index % artwork.emoji.size()];
}

void landscape(Canvas& canvas, const Artwork& artwork, double horizon, int sparkles) {
    canvas.sky();
    canvas.sparkles(qChecksum(artwork.path.toUtf8()), sparkles);
    canvas.hills(horizon);
}

// The middle stays free for the play button that screens lay over it.
void episode(Canvas& canvas, const Artwork& artwork) {
    const bool mirrored = artwork.palette % 2 == 1;
    const auto place = [&](double x, double y) { return QPointF(mirrored ? 1 - x : x, y); };
    landscape(canvas, artwork, 0.76, 12);
    canvas.cloud(place(0.82, 0.25), 0.3);
    canvas.cloud(place(0.58, 0.15), 0.17);
    canvas.halo(place(0.25, 0.56), 0.78);
    canvas.figure(actor(artwork, 0), place(0.25, 0.57), 0.49);
    canvas.figure(actor(artwork, 1), place(0.76, 0.66), 0.29);
    canvas.figure(actor(artwork, 2), place(0.9, 0.8), 0.17);
}

void square(Canvas& canvas, const Artwork& artwork) {
    landscape(canvas, artwork, 0.78, 8);
    canvas.halo({0.5, 0.5}, 0.84);
    canvas.figure(actor(artwork, 0), {0.5, 0.52}, 0.52);
    if (artwork.emoji.size() == 1)
        return;
    canvas.emoji(actor(artwork, 1), {0.82, 0.2}, 0.2, 12);
    canvas.emoji(actor(artwork, 2), {0.17, 0.8}, 0.19, -10);
}

void carousel(Canvas& canvas, const Artwork& artwork) {
    landscape(canvas, artwork, 0.8, 14);
    canvas.cloud({0.13, 0.13}, 0.22);
    canvas.cloud({0.52, 0.17}, 0.28);
    canvas.halo({0.77, 0.52}, 0.86);
    canvas.figure(actor(artwork, 0), {0.77, 0.54}, 0.58);
    canvas.emoji(actor(artwork, 1), {0.93, 0.22}, 0.19, 12);
    canvas.figure(actor(artwork, 2), {0.6, 0.82}, 0.17);
    canvas.heading(artwork.title, {0.06, 0.41}, 0.175);
    canvas.pill(artwork.subtitle, {0.06, 0.63}, 0.062);
}

void strip(Canvas& canvas, const Artwork& artwork) {
    landscape(canvas, artwork, 0.86, 24);
    canvas.halo({0.83, 0.5}, 1.3);
    canvas.emoji(actor(artwork, 0), {0.83, 0.5}, 0.78);
    canvas.emoji(actor(artwork, 1), {0.7, 0.62}, 0.42, -14);
    canvas.emoji(actor(artwork, 2), {0.94, 0.38}, 0.42, 12);
    canvas.heading(artwork.title, {0.05, 0.34}, 0.32);
    canvas.caption(artwork.subtitle, {0.05, 0.71}, 0.155);
}

void poster(Canvas& canvas, const Artwork& artwork) {
    landscape(canvas, artwork, 0.76, 22);
    canvas.cloud({0.18, 0.11}, 0.28);
    canvas.cloud({0.86, 0.39}, 0.2);
    canvas.heading(artwork.title, {0.5, 0.22}, 0.098, true);
    canvas.pill(artwork.subtitle, {0.5, 0.29}, 0.04, true);
    canvas.halo({0.5, 0.56}, 0.72);
    canvas.emoji(actor(artwork, 0), {0.5, 0.56}, 0.42);
    canvas.emoji(actor(artwork, 1), {0.16, 0.44}, 0.17, -12);
    canvas.emoji(actor(artwork, 2), {0.85, 0.65}, 0.15, 8);
    canvas.figure(actor(artwork, 3), {0.22, 0.79}, 0.2);
    canvas.figure(actor(artwork, 4), {0.8, 0.82}, 0.14);
    canvas.caption("云豚乐园", {0.5, 0.93}, 0.052, true);
}

void box(Canvas& canvas, const Artwork& artwork) {
    canvas.card(0.14);
    canvas.halo({0.5, 0.4}, 0.56);
    canvas.figure(actor(artwork, 0), {0.5, 0.39}, 0.42);
    canvas.emoji(actor(artwork, 1), {0.15, 0.17}, 0.22, -14);
    canvas.emoji(actor(artwork, 2), {0.85, 0.42}, 0.13, 14);
    canvas.heading(artwork.title, {0.5, 0.71}, 0.11, true);
    canvas.pill(artwork.subtitle, {0.5, 0.86}, 0.07, true);
}

void cutout(Canvas& canvas, const Artwork& artwork) {
    canvas.emoji(actor(artwork, 0), {0.5, 0.5}, 1);
}

// The middle stays free for the sentence, and the top for a sticker.
void paper(Canvas& canvas, const Artwork& artwork) {
    const bool tall = artwork.style == Artwork::TallPaper;
    const auto fromBottom = [&](double distance) { return 1 - distance * (tall ? 0.55 : 1); };
    landscape(canvas, artwork, fromBottom(0.16), 16);
    canvas.cloud({0.15, 0.14}, 0.2);
    canvas.cloud({0.88, 0.29}, 0.15);
    canvas.figure(actor(artwork, 0), {0.16, fromBottom(0.17)}, 0.22);
    canvas.figure(actor(artwork, 1), {0.86, fromBottom(0.12)}, 0.13);
    canvas.figure(actor(artwork, 1), {0.74, fromBottom(0.08)}, 0.08);
    canvas.emoji(actor(artwork, 2), {0.85, 0.12}, 0.12, 12);
}

struct Composition {
    QSize size;
    void (*draw)(Canvas&, const Artwork&);
};

Composition compositionOf(Artwork::Style style) {
    switch (style) {
    case Artwork::Episode: return {{768, 480}, episode};
    case Artwork::Square: return {{432, 432}, square};
    case Artwork::Carousel: return {{1000, 500}, carousel};
    case Artwork::Strip: return {{1036, 210}, strip};
    case Artwork::Poster: return {{900, 1850}, poster};
    case Artwork::Box: return {{668, 800}, box};
    case Artwork::Icon: return {{136, 136}, cutout};
    case Artwork::Sticker: return {{300, 300}, cutout};
    case Artwork::Paper: return {{1125, 1125}, paper};
    case Artwork::TallPaper: return {{1125, 2436}, paper};
    case Artwork::PaperThumbnail: return {{280, 280}, paper};
    }
    Q_UNREACHABLE();
}

} // namespace

QImage drawArtwork(const Artwork& artwork) {
    const Composition composition = compositionOf(artwork.style);
    Canvas canvas(composition.size, artwork.palette, artwork.path.endsWith(".png"));
    composition.draw(canvas, artwork);
    return canvas.finish();
}

} // namespace standin
