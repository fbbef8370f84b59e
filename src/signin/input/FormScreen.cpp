#include "signin/input/FormScreen.h"

#include "baselib/tween/CTweenUtil.h"
#include "dialogs/consent/CLicenseContentDlg.h"
#include "dialogs/notices/CToast.h"
#include "shell/hubs/CQGlobal.h"
#include "signin/input/AccountChecks.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

using namespace platform;
using toolkit::CPosUtil;

namespace {

constexpr quint32 GroundColor = 0xF9F9F9;
constexpr quint32 RuleColor = 0xAAAAAA;
constexpr double BackMargin = 20;
constexpr double TickBoxMargin = 36;
constexpr double EntryFontSize = 24;
constexpr double GatedAlpha = 0.6;
constexpr int LeaveDelay = 100;

} // namespace

LAYOUT_MEMBERS(FormScreen, toolkit::CMControl7, _btnback)

FormScreen::InputStyle FormScreen::plainStyle() {
    return {23 * CPosUtil::fontscale, 0xDBDCDC, 0x595757};
}

void FormScreen::initialize() {
    CMControl7::initialize();
    m_bkquad->setColor(GroundColor);
}

void FormScreen::removedFromStageHandler() {
    CMControl7::removedFromStageHandler();
    closeEntries();
    dialogs::CToast::clean(_effectLayer);
    releaseLayout();
}

FormScreen::InputPtr FormScreen::addInput(const QString& prompt, const QRectF& place,
                                          const InputStyle& style) {
    auto input = _mainLayer->add<TextInput>();
    input->setPrompt(prompt);
    input->setPromptFormat({.size = style.size, .color = style.promptColor, .horizontalAlign = Align::Start});
    input->setTextFormat({.size = style.size, .color = style.typedColor, .horizontalAlign = Align::Start});
    placeBelowBar(input, place);
    return input;
}

FormScreen::InputPtr FormScreen::addPasswordInput(const QString& prompt, const QRectF& place,
                                                  const InputStyle& style) {
    auto input = addInput(prompt, place, style);
    input->setDisplayAsPassword(true);
    input->setMaxChars(LongestPassword);
    return input;
}

NativeEntry* FormScreen::addEntry(const NativeEntry::Options& options) {
    return m_entries.emplace_back(std::make_unique<NativeEntry>(options)).get();
}

NativeEntry* FormScreen::addScaledEntry(const QString& prompt, Keyboard keyboard, int maxChars,
                                        const QRectF& place) {
    const double k = NativeEntry::pixelsPerUnit();
    const QRectF lowered = place.translated(0, shell::CQGlobal::SYSTEM_BAR);
    return addEntry(
        {prompt, keyboard, maxChars, {lowered.topLeft() * k, lowered.size() * k}, EntryFontSize * k});
}

void FormScreen::addRule(const QRectF& place) {
    placeBelowBar(_mainLayer->add<Quad>(1, 1, RuleColor), place);
}

void FormScreen::placeBelowBar(const DisplayObjectPtr& object, const QRectF& place) {
    CPosUtil::setPos(object, place.x(), place.y() + shell::CQGlobal::SYSTEM_BAR, place.width(),
                     place.height());
}

void FormScreen::showForm(const QString& layout) {
    showLayout(layout);
    if (_btnback) {
        _btnback->setHitAreaExtra(BackMargin);
        onTap(_btnback, &FormScreen::onBack);
    }
    for (const auto& entry : m_entries)
        entry->open();
}

void FormScreen::onTap(const ButtonPtr& button, std::function<void()> handler) {
    button->addEventListener(toolkit::MyButtonEx::Triggered, this, [handler] { handler(); });
}

void FormScreen::link(const ButtonPtr& button, const QString& event) {
    onTap(button, [this, event] { bubble(event); });
}

void FormScreen::onBack() {
    leaveWith("back");
}

void FormScreen::leaveWith(const QString& event, const QVariantMap& data) {
    closeEntries();
    baselib::CTweenUtil::callLater(
        this, [this, event, data] { bubble(event, data); }, LeaveDelay);
}

void FormScreen::closeEntries() {
    for (const auto& entry : m_entries)
        entry->close();
}

void FormScreen::coverEntries(bool covered) {
    for (const auto& entry : m_entries)
        entry->setCovered(covered);
}

void FormScreen::toast(const QString& text) {
    if (isActivity() && !concluding())
        dialogs::CToast::show(_effectLayer, text);
}

void FormScreen::conclude(const QString& notice, std::function<void()> goOn) {
    if (!isActivity())
        return;
    if (notice.isEmpty()) {
        goOn();
        return;
    }
    dialogs::CToast::show(_effectLayer, notice, guard(this, std::move(goOn)));
    m_concluding = true;
}

// A toast from elsewhere takes the notice away.
bool FormScreen::concluding() {
    m_concluding = m_concluding && _effectLayer->numChildren() > 0;
    return m_concluding;
}

std::function<void(const QString&)> FormScreen::toastCallback() {
    return guard(this, [this](const QString& text) { toast(text); });
}

bool FormScreen::passes(const QString& fault) {
    if (!fault.isEmpty())
        toast(fault);
    return fault.isEmpty();
}

std::function<void(int, const QString&)> FormScreen::finishWith(const QString& notice) {
    return guard(this, [this, notice](int error, const QString& message) {
        if (error != 0)
            toast(message);
        else
            conclude(notice, [this] { leaveWith("next"); });
    });
}

void FormScreen::showConsent(const ConsentRow& row) {
    m_consent = row;
    row.gated->alphaWhenDisabled = GatedAlpha;
    row.note->setTouchable(false);
    row.unticked->setHitAreaExtra(TickBoxMargin);
    row.ticked->setHitAreaExtra(TickBoxMargin);
    onTap(row.unticked, [this] { setConsent(true); });
    onTap(row.ticked, [this] { setConsent(false); });
    onTap(row.agreementLink, [this] { showLegalText(dialogs::CLicenseContentDlg::TYPE_USERLINCESE); });
    onTap(row.privacyLink, [this] { showLegalText(dialogs::CLicenseContentDlg::TYPE_PRIVATELINCESE); });
    setConsent(false);
}

void FormScreen::setConsent(bool given) {
    m_consent.unticked->setVisible(!given);
    m_consent.ticked->setVisible(given);
    m_consent.gated->setEnabled(given);
}

// The native fields would float above the text.
void FormScreen::showLegalText(bool agreement) {
    coverEntries(true);
    dialogs::CLicenseContentDlg::showDLG(*_panelLayer, agreement,
                                         guard(this, [this](const QVariant&) { coverEntries(false); }));
}

} // namespace signin
