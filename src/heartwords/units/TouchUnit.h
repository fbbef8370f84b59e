#pragma once

// What the sentence and the sticker of the editable canvas have in common: a picture centred on the unit's
// origin, a selection frame, and the gestures that move, turn, scale and raise it. Points are card units.

#include "heartwords/units/CLockManager.h"
#include "heartwords/units/ITouchUnit.h"
#include "platform/display/Container.h"
#include "platform/display/Touch.h"

namespace heartwords {

class CEditFrame;

class TouchUnit : public platform::Container, public ITouchUnit {
public:
    // Where the picture would lie on the card if it were neither turned nor scaled.
    QRectF getrect() const;

    bool checkhittest(const platform::DisplayObject* target) const override;
    void closeframe(const platform::DisplayObject* target) override;

protected:
    // `lock` serves every unit of the kind, and starts free.
    TouchUnit(platform::DisplayObjectPtr picture, CLockManager& lock);

    virtual QSize pictureSize() const = 0;
    virtual void clearPicture() = 0;

    // Moves the unit so that its picture's top-left corner lies there.
    void placeCorner(const QPoint& corner);
    void fitFrame();

private:
    void onTouch(platform::TouchEvent& event);
    void beginGesture();
    void follow(const std::vector<const platform::Touch*>& moving);
    void moveBy(const QPointF& movement);
    void turnAndScale(const QPointF& before, const QPointF& now);
    void endGesture(const platform::Touch& touch);

    platform::DisplayObjectPtr m_picture;
    std::shared_ptr<CEditFrame> m_edframe;
    CLockManager& m_lock;

    // The touch began on the frame's rotate button.
    bool brotation = false;
};

} // namespace heartwords
