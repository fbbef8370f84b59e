#include "signin/input/NativeEntry.h"

#include "baselib/tween/CTweenUtil.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

using platform::Event;

namespace {

constexpr quint32 PromptColor = 0xDBDCDC;
constexpr quint32 TypedColor = 0x595757;
constexpr int AttachDelay = 500;

} // namespace

NativeEntry::NativeEntry(const Options& options) : m_prompt(options.prompt) {
    m_field.setFormat({.size = options.fontSize, .horizontalAlign = platform::Align::Start});
    m_field.setViewPort(options.viewPort);
    m_field.setKeyboard(options.keyboard);
    m_field.setMaxChars(options.maxChars);
    m_field.addEventListener(Event::FocusIn, this, &NativeEntry::onFocusIn);
    m_field.addEventListener(Event::FocusOut, this, &NativeEntry::onFocusOut);
}

double NativeEntry::pixelsPerUnit() {
    return toolkit::CPosUtil::scalex * toolkit::CPosUtil::viewscalex;
}

void NativeEntry::open() {
    m_open = true;
    showPrompt();
    setCovered(false);
    baselib::CTweenUtil::callLater(
        this, [this] { m_field.setAttached(m_open); }, AttachDelay);
}

void NativeEntry::close() {
    m_open = false;
    m_field.setAttached(false);
}

void NativeEntry::showPrompt() {
    m_prompting = true;
    m_field.setText(m_prompt);
    m_field.setColor(PromptColor);
}

void NativeEntry::onFocusIn() {
    m_prompting = false;
    m_field.setText({});
    m_field.setColor(TypedColor);
}

void NativeEntry::onFocusOut() {
    if (m_field.text().isEmpty())
        showPrompt();
}

} // namespace signin
