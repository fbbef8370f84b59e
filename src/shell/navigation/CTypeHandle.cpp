/*
 * A tapped link becomes a bubbling event or a call to the outside browser, depending on its type
 * id, and the tap is counted only after that has worked. follow() makes the choice and reports
 * whether anything was done, and doType() wraps it with the copies and the count. Subject tiles
 * take a shorter way that carries no data and sends no count.
 */
#include "shell/navigation/CTypeHandle.h"

#include "baselib/values/UrlBuilder.h"
#include "baselib/values/WebAddress.h"
#include "model/adverts/CCIdata.h"
#include "model/constants/CADVMacro.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/services/NativeServices.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "socket/statistics/CSKCount.h"

namespace shell {

using Type = model::CADVMacro;

namespace {

// The six types are handled alike: they open in the same screen and are counted as one type.
bool isWebPage(const QString& type) {
    return QStringList{Type::TYPEWEBIN,   Type::TYPEWEBIN_1, Type::TYPEWEBIN_2,
                       Type::TYPEWEBIN_3, Type::TYPEWEBIN_4, Type::TYPEWEBIN_5}
        .contains(type);
}

// The link comes from the server, so it may not name a local file or another application.
bool openOutside(const QString& url) {
    if (!baselib::isWebAddress(url)) {
        platform::trace("A link to the browser that is no web address was not followed: " +
                        baselib::maskSecrets(url));
        // False travels up through follow() to doType(), so a refused link is not counted either.
        return false;
    }
    platform::NativeServices::current().launcher->open(url);
    return true;
}

bool follow(platform::DisplayObject& ob, const model::CCIdata& link) {
    const QString& type = link.type_id;
    const bool hasId = !link.type_f1.isEmpty();
    const bool hasUrl = !link.url.isEmpty();
    // A type that cannot work without a field tests it in its own condition, so an empty field
    // falls through to the last branch. A TYPEVIDO link with an empty url, for example, raises no
    // event and returns false. The types without such a test pass their ids on even when these are
    // empty.
    if (type == Type::TYPEBAOHE)
        ob.dispatchEventWith("scroeindex", true, link.type_f1);
    else if (type == Type::TYPEPERSONAL)
        ob.bubble("personal");
    else if (type == Type::TYPESBKCZT && hasId)
        ob.bubble("sbkcindex", {{"id", link.type_f1}});
    else if (type == Type::TYPEMMDTZT && hasId)
        ob.bubble("brkcindex", {{"id", link.type_f1}});
    else if (type == Type::TYPEFNKC)
        ob.bubble("fnkcindex", {{"id1", link.type_f1}, {"id2", link.type_f2}});
    else if (type == Type::TYPEVIDO && hasUrl)
        ob.bubble("videoplay", {{"url", link.url}});
    else if (type == Type::TYPEWEBOUT && hasUrl)
        return openOutside(link.url);
    else if (isWebPage(type) && hasUrl)
        ob.bubble("webview", {{"url", link.url}});
    else if (type == Type::TYPEYEHTAD)
        ob.bubble("yehtindex", {{"id", link.type_f1}});
    else
        return false;
    return true;
}

} // namespace

bool CTypeHandle::doType(platform::DisplayObject& ob, const QString& column, const model::CCIdata& data) {
    // Copies, because the switch of screens may free whatever holds the originals.
    const model::CCIdata link = data;
    const QString columnId = column;
    if (!follow(ob, link))
        return false;
    // Personal links are followed but not counted. Web types are merged for the count: a
    // TYPEWEBIN_3 link with the id 12 is sent as TYPEWEBIN with 12.
    if (link.type_id != Type::TYPEPERSONAL)
        CGlobalData::g_skcount->send(columnId, isWebPage(link.type_id) ? Type::TYPEWEBIN : link.type_id,
                                     link.id);
    return true;
}

void CTypeHandle::doTypeBtnhandle(platform::DisplayObject& ob, const QString& typeId) {
    if (typeId == Type::TYPEFNKC) {
        ob.bubble("fnkc");
        // The reminder follows the event, so the move to the courses has been requested before the
        // question appears.
        remindOfProfile();
    } else if (typeId == Type::TYPESBKCZT) {
        ob.bubble("sbkc");
    } else if (typeId == Type::TYPEMMDTZT) {
        ob.bubble("brkc");
    }
}

void CTypeHandle::remindOfProfile() {
    CExchageInfo& hub = CExchageInfo::instance();
    if (!hub.bFirst || hub.bModifyInfo)
        return;
    const auto onAnswer = [](int index) {
        // Only the answer 1 leads to the profile. The root is looked up when the answer arrives
        // and not when the question is asked, since it may be gone by then.
        if (index == 1 && CMain::instance())
            CMain::instance()->modifyUserInfo();
    };
    hub.alert("提示", "亲爱的家长，您会错过我们为您贴心定制专属宝贝的资讯信息哦！快去完善您的个人信息吧！",
              "取消", onAnswer, "完善信息");
}

} // namespace shell
