#include "model/home/CBarData.h"

#include "baselib/values/LooseJson.h"
#include "model/constants/CMacro.h"
#include "model/storage/Records.h"

namespace model {

namespace json = baselib::json;

namespace {

constexpr int RequiredButtons = 5;

bool isComplete(const std::vector<CBarbtndata>& buttons) {
    return std::ssize(buttons) >= RequiredButtons &&
           std::none_of(buttons.begin(), buttons.begin() + RequiredButtons, [](const CBarbtndata& button) {
               return button.defpic.isEmpty() || button.selectpic.isEmpty();
           });
}

bool storable(const CBarbtndata& button) {
    return allFit(button.defpic, button.selectpic, button.type_id);
}

// Black when it is no hexadecimal number.
quint32 colorFrom(const QString& text) {
    return text.toUInt(nullptr, 16) & 0xFFFFFF;
}

} // namespace

void CBarbtndata::save(Writer& out) const {
    writeFields(out, defpic, selectpic, name, type_id);
}

void CBarbtndata::load(Reader& in) {
    readFields(in, defpic, selectpic, name, type_id);
}

// The third button's two textures are named the other way round.
CBarData::CBarData()
    : abtn{{CMacro::HOME_BAR_KC, CMacro::HOME_BAR_KC1, "好玩"},
           {CMacro::HOME_BAR_YUER, CMacro::HOME_BAR_YUER1, "好康"},
           {CMacro::HOME_BAR_SIGN1, CMacro::HOME_BAR_SIGN, "全积分"},
           {CMacro::HOME_BAR_MY, CMacro::HOME_BAR_MY1, "我的"}} {}

void CBarData::setbuttondata(const QJsonValue& entries) {
    if (!entries.isArray())
        return;
    m_serverButtons.clear();
    for (const QJsonObject& entry : json::objects(entries)) {
        const QString name = json::text(entry["name"]);
        const QString image = json::text(entry["image"]);
        if (name == "backgroundcolor")
            m_barbk = colorFrom(image);
        else if (name == "topline")
            m_bartop = colorFrom(image);
        else
            m_serverButtons.push_back(
                {image, json::text(entry["ximage"]), name, {}, json::text(entry["linkeurl"])});
    }
    m_valid = isComplete(m_serverButtons);
    if (m_valid)
        bDirty = true;
    m_views.runSnapshot();
}

// A tab is known by its position, so one button that does not fit rules out the whole list.
void CBarData::save(Writer& out) const {
    const bool stored = m_valid && std::all_of(m_serverButtons.begin(), m_serverButtons.end(), storable);
    out.writeBool(stored);
    if (stored)
        writeRecords(out, m_serverButtons, storable);
}

void CBarData::load(Reader& in) {
    m_valid = in.readBool();
    if (!m_valid)
        return;
    m_serverButtons = readRecords<CBarbtndata>(in);

    // A damaged count would otherwise leave a bar without tabs.
    m_valid = in.ok() && isComplete(m_serverButtons);
}

} // namespace model
