#pragma once

// The picture view of rows, tiles and headers: a picture by address or file, over a background colour and an
// optional placeholder. Setting its width and height stretches the picture over them; without a size the
// picture shows one pixel to one unit.

#include "platform/display/Container.h"
#include "platform/display/Texture.h"

namespace platform {
class Quad;
}
namespace toolkit {
class MyImageEx;
}

namespace media {

class CLoadFile;

class CLDImage : public platform::Container {
public:
    // Bubbles after every completed load, with the picture's size in pixels as "w" and "h".
    static constexpr const char* ExchangeImage = "exchangeImage";

    // Gives a processed copy of a decoded picture, or a null picture to leave it as it is.
    using MaskFunction = std::function<QImage(const QImage&)>;

    // The size does not size the view: it only decides whether there is room for the placeholder.
    CLDImage(double w, double h, quint32 color = 0xFFFFFF, bool bdefualt = false, MaskFunction tdmask = {});

    void setWidth(double width) override;
    void setHeight(double height) override;
    virtual void draw();

    // The picture shown before stays until the new one arrives. CLoadFile::saveName makes a `savefile`.
    void loadres(const QString& url, const QString& savefile = {});

    // A local file or a web address; the view is emptied first.
    void loadfile(const QString& path, bool bskipcheck = false);

    // Shows a ready picture, and raises ExchangeImage without data and without bubbling.
    void loadclass(const QImage& bitmap);
    void loadTexture(const platform::TexturePtr& texture);

    // Shows the last loaded picture again after clean().
    void create();
    void clean();

    // Lets the next load of the same address load again.
    void reset();

    const QString& url() const { return m_url; }

    // The picture element, for masks and touch listeners.
    const std::shared_ptr<toolkit::MyImageEx>& getImage() const { return m_image; }

    // Disposes the picture element and takes another, without adding it to the view.
    void setImage(std::shared_ptr<toolkit::MyImageEx> image);

    void dispose() override;

protected:
    int m_nwidth = 0;
    int m_nheight = 0;

private:
    bool hasPicture() const;
    void showPicture(const QImage& picture);
    void hidePlaceholder();
    void onLoaded();

    std::shared_ptr<platform::Quad> m_background;
    std::shared_ptr<toolkit::MyImageEx> m_image;
    std::shared_ptr<toolkit::MyImageEx> m_placeholder;
    std::shared_ptr<CLoadFile> m_loader;
    MaskFunction m_maskFunction;
    QString m_url;
    bool m_valid = false;
};

} // namespace media
