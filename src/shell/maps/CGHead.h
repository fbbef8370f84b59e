/*
 * Names the texts that identify screens, as compile-time constants that need no object. Since the
 * maps write the texts out themselves, changing a value here does not change the routing; the
 * literal in the map has to change with it. The constants are plain character pointers, so "=="
 * between two of them compares addresses: turn one into a QString to compare the text.
 */
#pragma once

// The screen ids, for reference: the maps write them as plain texts. Thirteen of them have no screen.

namespace shell {

struct CGHead {
    // Some ids begin with another whole id, as "enterprisecheck" does with this one, so match
    // complete texts and never prefixes.
    static constexpr const char* ENTERPRISE = "enterprise";
    static constexpr const char* ENTERPRISECHECK = "enterprisecheck";
    static constexpr const char* ENTERPRISEUPLOAD = "enterpriseupload";
    static constexpr const char* CIRCLEUPLOAD = "circleupload";
    static constexpr const char* BINDCARDREGISTER = "bindcardregister";
    static constexpr const char* BINDCARD = "bindcard";
    static constexpr const char* SHOPPINGCART = "shoppingcart";
    static constexpr const char* ABOUT = "about";
    static constexpr const char* WEBVIEW = "webview";
    static constexpr const char* INTRODUCE = "introduce";
    static constexpr const char* SMSVIEW = "smsview";
    static constexpr const char* HOMELAND = "homeland";
    static constexpr const char* HOTCAT = "hotcat";
    static constexpr const char* SIGNEVERYDAY = "signeveryday";
    // The text cannot be derived from the constant's name here, so search the maps for the value.
    static constexpr const char* YBKC = "duzedokecheng";
    static constexpr const char* ONEVIDEO = "onevideo";
    static constexpr const char* ONESOUND = "onesound";
    static constexpr const char* ONEVIDEOBUY = "onevideobuy";
    static constexpr const char* ONESOUNDBUY = "onesoundbuy";
    // The underscore is in the name only; the id is written without a break.
    static constexpr const char* ONEVIDEOBUY_COURSE = "onevideobuycourse";
    static constexpr const char* ONESOUNDBUY_COURSE = "onesoundbuycourse";
    static constexpr const char* FNKC = "fenlingkecheng";
    static constexpr const char* SBKC = "subjectkecheng";
    static constexpr const char* BRKC = "babyradiokecheng";
    static constexpr const char* BUYCOURSE = "buycourse";
    static constexpr const char* CIRCLE = "circle";
    // CMapBase::pointsTab() repeats this text as a literal.
    static constexpr const char* SCORE = "score";
    static constexpr const char* DLKC = "downloadkecheng";
    static constexpr const char* MYDL = "mydownload";
    // CMapBase::downloads() keeps its own copy of this text. If the two part, its handler looks
    // for a different screen from the one named here.
    static constexpr const char* MYDLDETAIL = "mydownloaddetail";
    static constexpr const char* MYFAVORITE = "myfavorite";
    static constexpr const char* AUDIOPLAYER = "audioplayer";
    // Singular in the name, plural in the id.
    static constexpr const char* SETTING = "settings";
    static constexpr const char* FEEDBACK = "feedback";
    static constexpr const char* ACCOUNT = "account";
    static constexpr const char* ACHIEVE = "achieve";
    static constexpr const char* ADREGISTER = "adregister";
    static constexpr const char* REGISTER = "register";
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* FORGETPS = "forgetps";
    // A separate id from LOGIN; the two are not interchangeable.
    static constexpr const char* DENGLU = "denglu";
    static constexpr const char* PSRESET = "psreset";
    static constexpr const char* MODIFYPASSWORD = "modifypassword";
    static constexpr const char* MODIFYPHONE = "modifyphone";
    static constexpr const char* MODIFYPHONEPSRESET = "modifyphonepsreset";
    static constexpr const char* LOGINWITHMSG = "loginwithmsg";
    static constexpr const char* PERSONAL = "personal";
    static constexpr const char* PERSONALBABYEDIT = "personalbabyedit";
    static constexpr const char* PERSONALINFO = "personalinfo";
    static constexpr const char* PERSONALDEF = "personaldef";
    static constexpr const char* PERSONALNICHEN = "personalnichen";
    static constexpr const char* PERSONALBINDPHONE = "personalbindphone";
    static constexpr const char* PERSONALPASSWORD = "personalpassword";
    static constexpr const char* XINYUEDIT = "xinyuedit";
    // Not a variant spelling of XINYUEDIT: the word order differs, and so does the id.
    static constexpr const char* REEDITXINYU = "reeditxinyu";
    static constexpr const char* XINYUVIEW = "xinyuview";
};

} // namespace shell
