#pragma once

// A picture view of a fixed size in base-design units, without background or placeholder.

#include "platform/display/Container.h"

namespace toolkit {
class MyImageEx;
}

namespace media {

class CLoadFile;

class CLDIcon : public platform::Container {
public:
    CLDIcon(double w, double h);

    // Every call loads, also for the address that shows.
    void loadres(const QString& url, const QString& savefile = {});

    // Shows the last loaded picture again after clean().
    void create();
    void clean();
    void draw();

    void setWidth(double width) override;
    void setHeight(double height) override;

    const QString& url() const { return m_url; }
    const std::shared_ptr<toolkit::MyImageEx>& getImage() const { return m_image; }

    void dispose() override;

private:
    QSizeF m_size;
    std::shared_ptr<toolkit::MyImageEx> m_image;
    std::shared_ptr<CLoadFile> m_loader;
    QString m_url;
};

} // namespace media
