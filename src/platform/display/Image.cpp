/*
 * Draws a texture into the image's natural rectangle, with an optional tint and optional
 * nine-slice stretching. paint() picks a source through picture(), which caches a tinted copy, and
 * builds a drawing function for the plain or the sliced case. paintFitted() runs that function
 * once per size into a shared cache and copies the result from then on; where it declines, paint()
 * draws directly. The cache recognises pictures by QImage::cacheKey(), so a changed picture gets a
 * new entry.
 */
#include "platform/display/Image.h"

#include "platform/core/Property.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>

#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr quint32 White = 0xFFFFFF;

// The four edges of the three slices along one axis: in the texture, and in the image's own space.
struct Slices {
    // The corners are divided by the scale so that the later scaling restores their size. With
    // length 100, centre 20 to 70 and scale 2, the factor is 0.5 and the targets are 0, 10, 85,
    // 100, which show as corners of 20 and 30. At scale 0.25 the corners need 50 but only 25
    // shows, so the factor becomes 2 and the centre shrinks to nothing at 40. The scale must not
    // be 0.
    Slices(double length, double centreStart, double centreEnd, double scale) {
        const double start = std::clamp(centreStart, 0.0, length);
        const double end = std::clamp(centreEnd, start, length);
        const double corners = start + length - end;
        const double shown = length * std::abs(scale);
        const double factor = (corners > shown ? shown / corners : 1) / std::abs(scale);
        source = {0, start, end, length};
        target = {0, start * factor, length - (length - end) * factor, length};
    }

    std::array<double, 4> source;
    std::array<double, 4> target;
};

// A centre without extent stretches the one row or column of pixels that lies there.
QRectF atLeastOnePixel(QRectF region, const QSize& size) {
    // The upper limit keeps the strip inside the picture: a centre at x = 100 of a picture 100
    // wide takes column 99.
    if (region.width() < 1)
        region = {std::min<double>(std::floor(region.x()), size.width() - 1), region.y(), 1, region.height()};
    if (region.height() < 1)
        region = {region.x(), std::min<double>(std::floor(region.y()), size.height() - 1), region.width(), 1};
    return region;
}

void paintSlices(QPainter& painter, const QImage& picture, const Slices& across, const Slices& down) {
    // Slices are measured in texture units, and the picture may have a different resolution.
    const QTransform toPicture =
        QTransform::fromScale(picture.width() / across.source[3], picture.height() / down.source[3]);

    // Slices that meet on whole device pixels leave no seams.
    const QTransform outer = painter.worldTransform();
    const bool snap = !outer.isRotating() && outer.m11() > 0 && outer.m22() > 0;
    // Neighbouring slices ask for the same corner and so get the same rounded edge.
    const auto corner = [&](int column, int row) {
        const QPointF point(across.target[column], down.target[row]);
        const QPointF mapped = outer.map(point);
        return snap ? QPointF(std::round(mapped.x()), std::round(mapped.y())) : point;
    };
    // The corners are already mapped to the device, so the painter must not transform them again.
    // The old transform is put back at the end.
    if (snap)
        painter.setWorldTransform({});

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF target(corner(column, row), corner(column + 1, row + 1));
            const QRectF source(QPointF(across.source[column], down.source[row]),
                                QPointF(across.source[column + 1], down.source[row + 1]));
            if (!target.isEmpty())
                painter.drawImage(target, picture,
                                  atLeastOnePixel(toPicture.mapRect(source), picture.size()));
        }
    }
    painter.setWorldTransform(outer);
}

// A picture as it shows at one size in device pixels.
struct Fitting {
    // The size alone does not settle the look: an image scaled by 2, and one scaled by 1 in a
    // parent scaled by 2, cover the same pixels but have different corners. Hence the slice edges
    // and the grid.
    qint64 picture;
    QSize size;
    std::array<double, 4> sliceEdges;
    QRectF grid;
    bool smooth;

    bool operator==(const Fitting&) const = default;
};

// Leaves out the other fields, which is allowed because equal keys still hash alike; operator==
// tells the rest apart.
std::size_t qHash(const Fitting& fitting, std::size_t seed) {
    return qHashMulti(seed, fitting.picture, fitting.size);
}

// The raster painter copies many times faster than it resamples, and scrolling changes no sizes. Returns
// false when `area` has to be drawn the ordinary way.
bool paintFitted(QPainter& painter, const QRectF& area, Fitting fitting, bool opaque,
                 const std::function<void(QPainter&)>& draw) {
    // At four bytes a pixel this is 2.4 million bytes, well under the cache's 12,582,912. QCache
    // deletes at once an entry that costs more than its whole limit, and the lookup after the
    // insertion would then give null.
    constexpr double MostPixels = 600000;
    constexpr qsizetype CacheBytes = 12 << 20;
    static auto& cache = *new QCache<Fitting, QImage>(CacheBytes);

    const double ratio = painter.device()->devicePixelRatioF();
    const QTransform outer = painter.worldTransform();
    const QRectF exact = (outer * QTransform::fromScale(ratio, ratio)).mapRect(area);
    // Only an upright, unmirrored picture on a raster device can be copied pixel for pixel. The
    // added 1 allows for rounding of the edges, and the negated comparison also turns NaN away.
    if (painter.paintEngine()->type() != QPaintEngine::Raster || outer.isRotating() || outer.m11() <= 0 ||
        outer.m22() <= 0 || !((exact.width() + 1) * (exact.height() + 1) <= MostPixels))
        return false;

    const QPoint corner = exact.topLeft().toPoint();
    // Rounds the edges, not the width, so that neighbours meet: from 10.4 to 20.6 gives 10 to 21,
    // which is 11 pixels, though the width is 10.2.
    fitting.size = {qRound(exact.right()) - corner.x(), qRound(exact.bottom()) - corner.y()};
    if (std::min(exact.width(), exact.height()) < 2)
        return false;
    if (!cache.contains(fitting)) {
        QImage fitted = bitmap::transparent(fitting.size);
        {
            // The inner block ends this painter before the image is reinterpreted and copied.
            QPainter fitter(&fitted);
            fitter.setRenderHints(painter.renderHints());
            fitter.scale(fitted.width() / area.width(), fitted.height() / area.height());
            draw(fitter);
        }
        // An opaque source fills the whole bitmap, so its alpha channel carries nothing and the
        // copy needs no blending.
        if (opaque)
            fitted.reinterpretAsFormat(QImage::Format_RGB32);
        cache.insert(fitting, new QImage(fitted), fitted.sizeInBytes());
    }
    Renderer::copy(painter, corner, *cache.object(fitting));
    return true;
}

} // namespace

Image::Image(TexturePtr texture) {
    Image::setTexture(std::move(texture));
}

void Image::setTexture(TexturePtr texture) {
    if (m_texture == texture)
        return;
    m_texture = std::move(texture);
    // Drops the tinted copy of the old picture. The natural size below changes only for a real
    // texture.
    m_tinted = {};
    if (m_texture)
        m_naturalSize = {m_texture->width(), m_texture->height()};
    requestRedraw();
}

void Image::setColor(quint32 color) {
    if (std::exchange(m_color, color & White) == (color & White))
        return;
    // Needed because picture() checks only which source the tinted copy came from, not its colour.
    m_tinted = {};
    requestRedraw();
}

void Image::setScale9Grid(const QRectF& grid) {
    if (std::exchange(m_scale9Grid, grid) != grid)
        requestRedraw();
}

void Image::setSmoothing(bool smoothing) {
    if (std::exchange(m_smoothing, smoothing) != smoothing)
        requestRedraw();
}

void Image::dispose() {
    // The qualified call bypasses a subclass's override of setTexture().
    Image::setTexture(nullptr);
    DisplayObject::dispose();
}

// Requires a texture. The tinted copy is remade when the texture supplies another image for the
// scale, and the returned reference holds only until then or until the texture or colour changes.
const QImage& Image::picture(double scale) const {
    const QImage& plain = m_texture->imageForScale(scale);
    if (m_color == White)
        return plain;
    if (m_tinted.isNull() || m_tintedFrom != plain.cacheKey()) {
        m_tintedFrom = plain.cacheKey();
        m_tinted = plain.copy();
        for (int y = 0; y < m_tinted.height(); ++y) {
            auto* pixel = reinterpret_cast<QRgb*>(m_tinted.scanLine(y));
            // Each channel is scaled by the tint's: red 200 under a tint red of 128 becomes 200 *
            // 128 / 255 = 100. Alpha stays. Pixels are read as 32-bit values.
            for (auto* const end = pixel + m_tinted.width(); pixel != end; ++pixel)
                *pixel = qRgba(qRed(*pixel) * qRed(m_color) / 255, qGreen(*pixel) * qGreen(m_color) / 255,
                               qBlue(*pixel) * qBlue(m_color) / 255, qAlpha(*pixel));
        }
    }
    return m_tinted;
}

void Image::paint(QPainter& painter) const {
    if (!m_texture || m_texture->image().isNull() || m_texture == Texture::transparent())
        return;
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    // Skips an image outside the device before any tinting or fitting is done.
    if (!painter.worldTransform().mapRect(localBounds()).intersects(device))
        return;

    // A scale of 0 must not reach Slices, which divides by it.
    const bool sliced = !m_scale9Grid.isNull() && scaleX() != 0 && scaleY() != 0;
    // The corners do not grow with the image's own scale, so the larger of the two scales is taken
    // out when choosing the source's resolution.
    const double stretch = sliced ? std::max(std::abs(scaleX()), std::abs(scaleY())) : 1;
    const QImage& source = picture(Renderer::deviceScale(painter) / stretch);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_smoothing);
    if (sliced)
        painter.setRenderHint(QPainter::Antialiasing, false);
    else
        Renderer::chooseEdges(painter, localBounds());

    // The fields not named here start out empty, so unsliced images agree on them.
    Fitting fitting{.picture = source.cacheKey(), .smooth = m_smoothing};
    std::function<void(QPainter&)> draw = [&](QPainter& target) { target.drawImage(localBounds(), source); };
    if (sliced) {
        const Slices across(m_naturalSize.width(), m_scale9Grid.left(), m_scale9Grid.right(), scaleX());
        const Slices down(m_naturalSize.height(), m_scale9Grid.top(), m_scale9Grid.bottom(), scaleY());
        fitting.grid = m_scale9Grid;
        fitting.sliceEdges = {across.target[1], across.target[2], down.target[1], down.target[2]};
        // The slices are captured by value because they go out of scope before `draw` is called;
        // `source` outlives it.
        draw = [&source, across, down](QPainter& target) { paintSlices(target, source, across, down); };
    }
    if (!paintFitted(painter, localBounds(), fitting, !source.hasAlphaChannel(), draw))
        draw(painter);
}

const PropertyTable& Image::properties() const {
    // Built once and chained to the display object's table.
    static const PropertyTable table(&DisplayObject::properties(),
                                     {
                                         property("texture", &Image::texture, &Image::setTexture),
                                         property("color", &Image::color, &Image::setColor),
                                         property("scale9Grid", &Image::scale9Grid, &Image::setScale9Grid),
                                     });
    return table;
}

} // namespace platform
