#pragma once

// What the older screens have in common. They have no layout files, and build their parts in code in the
// units of the 640 × 1136 design.

#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"

namespace legacy {

using QuadPtr = std::shared_ptr<platform::Quad>;
using ImagePtr = std::shared_ptr<toolkit::MyImageEx>;
using LabelPtr = std::shared_ptr<toolkit::MyLabelEx>;
using ButtonPtr = std::shared_ptr<toolkit::MyButtonEx>;

inline constexpr double FullWidth = shell::CQGlobal::UI_WIDTH;
inline constexpr double FullHeight = shell::CQGlobal::UI_HEIGHT;
inline constexpr quint32 White = 0xFFFFFF;

inline double belowSystemBar(double y) {
    return y + shell::CQGlobal::SYSTEM_BAR;
}

QuadPtr addQuad(platform::Container& parent, quint32 color, const QRectF& place);
LabelPtr addLabel(platform::Container& parent, const QRectF& place, const platform::TextFormat& format,
                  const QString& text = {});

// The textures are drawn for the live design, so a picture is always given its size.
void showPicture(const ImagePtr& image, const QString& texture, const QRectF& place);
void showPicture(const ButtonPtr& button, const QString& texture, const QRectF& place);

// The same for a nine-slice picture.
void showFrame(const ImagePtr& image, const QString& texture, const QRectF& place);

// Shrinks a button while a finger is on it.
void showPress(platform::DisplayObject& button, const platform::TouchEvent& event);

} // namespace legacy
