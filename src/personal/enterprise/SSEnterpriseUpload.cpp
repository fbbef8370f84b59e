/*
 * Runs a form that has two shapes, chosen by whether _data is empty: picture and text alone, or
 * also a date, a time and a user. The text area, number fields and picker are made once in
 * initialize(), while the layout's parts and the picture holder are set up anew on each show.
 * Publishing goes through fault() first, then sends the bitmap and texts and opens the wait popup.
 * Leaving the stage detaches the number fields and clears _data, so setData() has to come before
 * each show that needs details.
 */
#include "personal/enterprise/SSEnterpriseUpload.h"

#include "baselib/values/Numbers.h"
#include "personal/enterprise/PickerList.h"
#include "personal/photo/CEnterpriseImage.h"
#include "platform/clock/Clock.h"
#include "platform/kit/NativeTextField.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/personal/CSKEnterpriseUpload.h"
#include "toolkit/controls/CTextArea.h"
#include "toolkit/controls/CTextFieldTextEditorViewPort.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

using namespace platform;
using toolkit::CPosUtil;

namespace {

constexpr int AttachDelay = 500;
constexpr double TextHeight = 100;
constexpr double LineHeight = 50;

// On the row of the layout's time labels; `x` and `width` are in live units.
std::shared_ptr<NativeTextField> makeNumberField(double x, double width, int digits) {
    // Position, size and font are all multiplied by this scale, as the view port of a native field
    // is set apart from the display tree.
    const double scale = CPosUtil::viewscalex;
    const auto field = std::make_shared<NativeTextField>();
    field->setKeyboard(Keyboard::Number);
    field->setMaxChars(digits);
    field->setRestrict("0-9");
    field->setFormat({.size = 24 * CPosUtil::fontscale * scale, .horizontalAlign = Align::Start});
    field->setViewPort({x * scale, 178 * scale, width * scale, 60 * scale});
    return field;
}

QStringList userIdsOf(const QString& data) {
    const QStringList parts = data.split(',');
    // "2,a,b" gives a and b, and a count beyond the list gives what is there. A negative count
    // becomes 0, because mid() takes -1 as everything up to the end. Empty data still splits into
    // one empty part, so front() is valid and the result is empty.
    return parts.mid(1, std::clamp<qint64>(baselib::parseInteger(parts.front()), 0, parts.size()));
}

bool isTwoDigitsBelow(const QString& text, int limit) {
    const qint64 value = baselib::parseInteger(text);
    // With a limit of 24, "07" and "23" pass, "7" fails by its length and "24" by its value.
    return text.size() == 2 && value >= 0 && value < limit;
}

} // namespace

LAYOUT_MEMBERS(SSEnterpriseUpload, PersonalScreen, _txback, _txpublish, _txdate, _txhouse, _txminute, _txuser,
               _imgphoto, _imgkuang)

void SSEnterpriseUpload::initialize() {
    PersonalScreen::initialize();
    m_bkquad->setColor(0xFFFFFF);

    const double scale = CPosUtil::scalex;
    m_text = _mainLayer->add<toolkit::CTextArea>();
    m_text->setPrompt("这一刻的想法...");
    m_text->setPromptFormat({.size = 23 * scale, .color = HintColor, .horizontalAlign = Align::Start});
    m_text->setTextFormat({.size = 28 * scale, .horizontalAlign = Align::Start});
    m_text->setPadding({0, 3, 3, 3});
    CPosUtil::setPos(m_text, 23, 182, 594);
    m_text->addEventListener(Event::Change, this, &SSEnterpriseUpload::followText);

    m_date = makeNumberField(236, 230, 8);
    m_hour = makeNumberField(526, 76, 2);
    m_minute = makeNumberField(706, 76, 2);
    m_users = _mainLayer->add<PickerList>("选一个用户id");
    m_users->setPosition(220, 261);
}

void SSEnterpriseUpload::addedToStageHandler() {
    PersonalScreen::addedToStageHandler();
    showLayout("enterpriseupload");
    // The photo's place comes from the layout just shown, and followText() measures from it, so it
    // must be read before the photo is moved.
    m_pictureTop = _imgphoto->y();
    m_picture = std::make_shared<CEnterpriseImage>(_imgphoto);
    m_text->setText({});
    m_text->setHeight(TextHeight);
    showDetails();

    _txback->setHitAreaExtra(35);
    _txpublish->setHitAreaExtra(35);
    onTap(_txback, raising("cancel"));
    onTap(_txpublish, [this] { publish(); });
    onTap(_imgphoto, [this] { offerPhotoMenu(m_picture); });
}

void SSEnterpriseUpload::removedFromStageHandler() {
    // The timer is stopped before the fields are detached, or a pending start could attach them
    // again after the screen has left.
    m_attaching.stop();
    attachFields(false);
    _data.clear();
    // The picture is disposed of before the base handler releases the layout, whose image it was
    // made with.
    if (m_picture)
        m_picture->dispose();
    PersonalScreen::removedFromStageHandler();
}

void SSEnterpriseUpload::showDetails() {
    const bool detailed = !_data.isEmpty();
    for (const auto& part :
         std::initializer_list<DisplayObjectPtr>{_imgkuang, _txdate, _txhouse, _txminute, _txuser, m_users})
        part->setVisible(detailed);
    // This also runs without details: the list is then empty, and a choice left from the last show
    // is cleared before publish() could send it.
    m_users->setEntries(userIdsOf(_data));
    if (!detailed)
        return;
    const QDateTime now = Clock::wallTime();
    m_date->setText(now.toString("yyyyMMdd"));
    m_hour->setText(now.toString("HH"));
    m_minute->setText(now.toString("mm"));
    // The fields are filled now but attached later, and removedFromStageHandler() cancels this if
    // the screen leaves first.
    m_attaching.start(AttachDelay, [this] { attachFields(true); });
}

void SSEnterpriseUpload::attachFields(bool attached) {
    for (const auto& field : {m_date, m_hour, m_minute})
        field->setAttached(attached);
}

// The area grows from the third line to the fifth, and scrolls after that.
void SSEnterpriseUpload::followText() {
    const int lines = toolkit::CTextFieldTextEditorViewPort(*m_text).getLines();
    // Outside three to five lines the photo and the height stay as they are; past the fifth, the
    // area scrolls instead of growing.
    if (lines < 3 || lines > 5)
        return;
    // With scalex 1, three lines move the photo down by 2 * 50 = 100 and make the area 3 * 50 + 30
    // = 180 high; five lines give 200 and 280.
    const double line = LineHeight * CPosUtil::scalex;
    _imgphoto->setY(m_pictureTop + (lines - 1) * line);
    m_text->setHeight(lines * line + 30);
}

// The checks run in a fixed order and the first failure is the one shown. A picture is needed in
// both shapes of the form, the rest just when there are details.
QString SSEnterpriseUpload::fault() const {
    if (m_picture->bitmap().isNull())
        return "添加一张照片吧！";
    if (_data.isEmpty())
        return {};
    if (m_date->text().size() != 8)
        return "日期格式不对！";
    if (!isTwoDigitsBelow(m_hour->text(), 24))
        return "小时格式或数值不对！";
    if (!isTwoDigitsBelow(m_minute->text(), 60))
        return "分钟格式或数值不对！";
    if (!m_users->selectedItem())
        return "选择一个用户号，再发布！";
    return {};
}

QString SSEnterpriseUpload::timeText() const {
    if (_data.isEmpty())
        return {};
    // Relies on fault() having passed: the eight digits are cut into 4, 2 and 2, so hour "09" and
    // minute "05" end the text with "09:05:00". Without details the time is empty.
    const QString date = m_date->text();
    return QString("%1-%2-%3 %4:%5:00")
        .arg(date.left(4), date.mid(4, 2), date.mid(6, 2), m_hour->text(), m_minute->text());
}

void SSEnterpriseUpload::publish() {
    if (const QString text = fault(); !text.isEmpty()) {
        toast(text);
        return;
    }
    // The reply may come after the screen is gone, hence the guard. An empty message shows
    // nothing, and any other is toasted with "back" raised as its follow-up.
    const auto onPublished = guard(this, [this](const QString& message) {
        if (!message.isEmpty())
            toast(message, raising("back"));
    });
    // Without details the time and the user id both go out as empty texts.
    shell::CGlobalData::g_skenterpriseupload->send(m_picture->bitmap(), m_text->text(), onPublished,
                                                   timeText(), m_users->selectedItem().value_or(QString()),
                                                   _bcircle);
    // The wait follows the send, because it belongs to the request just sent.
    awaitReply();
}

} // namespace personal
