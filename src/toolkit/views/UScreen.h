#pragma once

// The base of rows, tiles, headers and other views. It keeps track of whether the view is built, so that a
// subclass only fills in the steps:
//
//     class AlbumRow : public UScreen {
//         void onInitialize() override { m_cover = add<MyImageEx>(); }    // once
//         void onCreate() override { m_cover->setTexture(...); }          // on coming into view
//         void onClean() override { m_cover->clean(); }                   // on leaving it
//         void draw() override { CPosUtil::setPos(m_cover, ...); }
//     };
//
// Its touch handlers ask isTap() (toolkit/scrolling/Taps.h), so that scrolling opens nothing.

#include "platform/kit/Screen.h"
#include "toolkit/views/IView.h"

namespace platform {
class Image;
class Texture;
} // namespace platform

namespace toolkit {

class UScreen : public platform::Screen, public IView {
public:
    // With `bk`, a picture of it on white, w × h, lies behind the view while that is on the stage.
    explicit UScreen(const platform::DisplayObjectPtr& bk = nullptr, int w = 1136, int h = 640);

    // The view's place in its list's content. A view whose rectangle has no size is never in range.
    QRectF& pageRC() { return pagerc; }
    const QRectF& pageRC() const { return pagerc; }
    void setPageRC(const QRectF& rectangle) { pagerc = rectangle; }

    bool bcreate() const { return m_bcreate; }
    const std::shared_ptr<platform::Image>& imgbk() const { return m_backgroundImage; }

    void create() override;
    void clean() override;
    void disposed() override;
    void draw() override {}
    bool inRange(const QRectF& rc) const override { return meets(pagerc, rc); }
    int getElement() const override { return 1; }
    void dataupdate() override {}

    void setOwner(platform::Navigator* owner) override;

    // Edges included; false when `place` has neither width nor height.
    static bool meets(const QRectF& place, const QRectF& window);

    // Draws `bk` over the bitmap and makes a texture of the result.
    static std::shared_ptr<platform::Texture> generateTexture(const platform::DisplayObject& bk, QImage szbd);

protected:
    // Makes the children, at the first create() or on first reaching the stage.
    virtual void onInitialize() {}

    // The view turns from released to built, and back.
    virtual void onCreate() {}
    virtual void onClean() {}

    // A navigator has shown, or left, the view.
    virtual void onActive() {}
    virtual void onDeactive() {}

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    QRectF pagerc;
    bool m_bcreate = false;
    bool binit = false;

private:
    std::shared_ptr<platform::Texture> m_backgroundTexture;
    std::shared_ptr<platform::Image> m_backgroundImage;
};

} // namespace toolkit
