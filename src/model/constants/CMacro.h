/*
 * Keeps the fixed values that the interface reads by name, so that a wording, a path or a picture
 * can be changed without touching the code that uses it. The strings, numbers and rectangles are
 * compile-time constants and need no setup or order of calls. The text formats differ: each is
 * built by a call, and the calls all pass through one private function. CDLData takes a path
 * prefix from here and adds the item's id and extension. Texture values are plain text keys, so a
 * typing slip in one compiles without complaint.
 */
#pragma once

// The named constants of the interface: texts, paths, nine-slice grids, input formats and texture names.

#include "platform/display/TextFormat.h"

#include <QRectF>

#include <array>

namespace model {

// Serves as a closed group of names, not as an object: all members are static and there is no
// state to create. The constexpr data members are implicitly inline, so several source files can
// include the header without a separate definition. The strings are raw char pointers, for which
// == compares addresses and not letters; turn one side into a QString before comparing.
struct CMacro {
    // Interface texts.
    static constexpr const char* BABYUI_STRING_MMDT = "萌萌电台";
    // The Chinese texts rely on this file being kept as UTF-8, because QString decodes a const
    // char* as UTF-8. Going through fromLatin1() instead would turn each of these characters into
    // three unrelated ones.
    static constexpr const char* BABYUI_STRING_KVZ = "云豚乐园";
    static constexpr const char* BABYUI_STRING_BBDT = "zora";
    static constexpr const char* BABYUI_STRING_ZTKC = "主题课程";
    static constexpr const char* BABYUI_STRING_MVKC = "dora";
    static constexpr const char* BABYUI_STRING_DLKC = "我的课程";
    // 我的下载 stands under three names, BABYUI_STRING_MYDL, BABYUI_STRING_XZZX and
    // BABYUI_STRING_DOWNLOAD, and 我的课程 under two, BABYUI_STRING_DLKC and BABYUI_STRING_WDSC. A new
    // wording for one name leaves the others as they were, and the text alone can't tell which
    // name was used.
    static constexpr const char* BABYUI_STRING_MYDL = "我的下载";
    static constexpr const char* BABYUI_STRING_YEHT = "圈子";
    static constexpr const char* BABYUI_STRING_ACHIEVE = "学习成就";
    static constexpr const char* BABYUI_STRING_XZZX = "我的下载";
    static constexpr const char* BABYUI_STRING_WDSC = "我的课程";
    static constexpr const char* BABYUI_STRING_YPFLXQ = "音频分类详情";
    static constexpr const char* BABYUI_STRING_FAVORITE = "我的收藏";
    // The five age labels touch at their ends: 2 appears in both 0-2岁 and 2-3岁. The text therefore
    // doesn't settle where a child of exactly 2 belongs; the code that picks a label has to. The
    // first label covers two years and the others one, so an age is not a position in this list.
    static constexpr const char* BABYUI_STRING_QZB = "0-2岁";
    static constexpr const char* BABYUI_STRING_TB = "2-3岁";
    static constexpr const char* BABYUI_STRING_XB = "3-4岁";
    static constexpr const char* BABYUI_STRING_ZB = "4-5岁";
    static constexpr const char* BABYUI_STRING_DB = "5-6岁";
    static constexpr const char* BABYUI_STRING_BABYBIRTHDAY = "用户输入信息";
    static constexpr const char* BABYUI_STRING_PERSONAL = "修改个人资料";
    static constexpr const char* BABYUI_STRING_SETTING = "设置";
    static constexpr const char* BABYUI_STRING_SMSHANDLE = "绑定手机号";
    static constexpr const char* BABYUI_STRING_ACCOUNT = "账号管理";
    static constexpr const char* BABYUI_STRING_QJZX = "云豚广场";
    static constexpr const char* BABYUI_STRING_QBLY = "云豚天地";
    static constexpr const char* BABYUI_STRING_YBKC = "亲子课程";
    static constexpr const char* BABYUI_STRING_DOWNLOAD = "我的下载";
    static constexpr const char* BABYUI_STRING_QBSP = "全部视频";
    static constexpr const char* BABYUI_STRING_DLTIMER = "按下载时间";
    static constexpr const char* BABYUI_STRING_ABOUT = "关于我们";
    static constexpr const char* BABYUI_STRING_FEEDBACK = "意见反馈";
    static constexpr const char* BABYUI_STRING_YUNBAOBIVIP = "`vip";

    // Paths in private storage.
    static constexpr const char* SAVE_INTRO = "images/intro";
    // The path is relative, with no leading slash, so it depends on the folder it is resolved
    // against. The extension is already part of the value and must not be added again.
    static constexpr const char* SAVE_MATHER = "images/mamapic.png";
    static constexpr const char* SAVE_UPLOADIMAGE = "images/upload.jpg";
    static constexpr const char* SAVE_BABY = "images/babypic.png";
    // A prefix and not a folder: CDLData::pathFor() puts the file name straight after it, without
    // a slash. A name part of 12 for a video gives mov/qb12.mp4. Adding a slash here would move
    // new files into a subfolder, while records already saved keep the full path they were written
    // with.
    static constexpr const char* SAVE_QBLY = "mov/qb";
    // CDLData::pathFor() doesn't use this prefix; it builds the paths of both videos and sounds
    // from SAVE_QBLY.
    static constexpr const char* SAVE_YBKC = "mov/yb";

    // The states of a download, then the kinds of course.
    static constexpr int TYPE_WAIT = 1;
    // The numbers don't follow the progress of a download: TYPE_COMPLETE is 3, but
    // TYPE_DOWNLOADWAIT is 4. Compare states for equality, because a test such as "at least 3"
    // would count a waiting download as complete.
    static constexpr int TYPE_DOWNLOAD = 2;
    static constexpr int TYPE_DOWNLOADWAIT = 4;
    static constexpr int TYPE_COMPLETE = 3;
    // The course kinds reuse the numbers of the states: 1 is also TYPE_WAIT and 2 is also
    // TYPE_DOWNLOAD. They are plain ints, so the compiler accepts one in place of the other, and a
    // stored number has to be read with its own group in mind.
    static constexpr int TYPE_YBKC = 1;
    static constexpr int TYPE_MMDT = 2;

    // Nine-slice grids: the centre of a texture, in its own pixels.
    static constexpr QRectF DEFAULT_SCALE9_BAR{10, 10, 12, 12};
    // The four numbers are x, y, width and height, not the four borders. The right and bottom
    // borders are whatever the texture has left: here the centre ends at 30 + 4 = 34, so a 64
    // pixel wide texture keeps 30 on either side. Corners keep their size, edges stretch along one
    // axis and the centre along both.
    static constexpr QRectF DEFAULT_SCALE91_BAR{30, 30, 4, 4};
    // The axes differ: the centre ends at 34 across and 17 down, which gives even borders on a 64
    // by 32 texture. Used on a square texture, the bottom border would be deeper than the top one.
    static constexpr QRectF DEFAULT_SCALE92_BAR{30, 15, 4, 2};
    static constexpr QRectF DEFAULT_SCALE93_BAR{15, 15, 2, 2};
    static constexpr QRectF DEFAULT_SCALE16_BAR{7, 7, 2, 2};
    // The centre is much taller than wide, ending at 24 across and 74 down. It needs a texture
    // larger than that in both directions; 32 by 82 would give borders of 8 all round.
    static constexpr QRectF DEFAULT_SCALE9_FRAME1{8, 8, 16, 66};
    static constexpr QRectF DEFAULT_SCALE9_GRID{5, 5, 22, 22};
    static constexpr QRectF DEFAULT_SCALE9_GRID1{9, 9, 12, 12};
    // A single pixel is stretched in both directions, so it suits a texture whose middle is one
    // flat colour; a pattern there would be lost. The centre ends at 6, and a texture of 11 by 11
    // has even borders of 5.
    static constexpr QRectF DEFAULT_SCALE9_GRID2{5, 5, 1, 1};
    static constexpr QRectF DEFAULT_SCALE9_GRID3{5, 5, 22, 68};
    // The height is 0, so the top and bottom parts meet at y = 45 with no row between them.
    // QRectF::isEmpty() is true for such a rectangle, so a check for "no grid given" must not be
    // made with it.
    static constexpr QRectF DEFAULT_SCALE9_LIST{63, 45, 2, 0};
    // The left border is twice the top one, 24 against 12. The centre ends at 40 across and 128
    // down, so a texture of 64 by 140 mirrors these borders on the right and at the bottom.
    static constexpr QRectF DEFAULT_SCALE9_DLG3{24, 12, 16, 116};
    static constexpr QRectF DEFAULT_SCALE9_BAR6{13, 13, 38, 38};
    static constexpr QRectF DEFAULT_SCALE9_LIST6{5, 5, 54, 54};
    static constexpr QRectF DEFAULT_SCALE9_kuang18{5, 8, 22, 16};
    static constexpr QRectF DEFAULT_SCALE9_BOUND{50, 50, 28, 28};
    // The centre ends at 96 across and 64 down, which leaves 32 and 20 on a texture of 128 by 84.
    // An element narrower than 64 then has no room for both side borders at full size.
    static constexpr QRectF DEFAULT_SCALE9_PBK{32, 20, 64, 44};
    // The top border of 20 is four times the left one of 5, so whatever is drawn in the upper 20
    // pixels keeps its height when the element grows. The stretched rows are 20 to 56.
    static constexpr QRectF DEFAULT_SCALE9_TAB{5, 20, 54, 37};

    // The formats of text inputs and text areas. The first use of any of them fixes the font scale for all.
    static platform::TextFormat TEXTFORMAT_26() { return format(26, 0x595757); }
    // The only format here that passes a left margin; the others take the default of 0. The margin
    // of 10 is given beside the design size of 28, so change them together if the text has to keep
    // its place.
    static platform::TextFormat TEXTFORMAT_28() { return format(28, 0x6E6E6E, 10); }
    // The number after the size is not a second measure that gets passed on: the call gives size
    // 30 and no margin. The colour is the same as in TEXTFORMAT_28.
    static platform::TextFormat TEXTFORMAT_30_11() { return format(30, 0x6E6E6E); }
    // The three formats of size 23 differ only in colour, and this one is a single step per
    // channel from TEXTFROMAT_23_2: DC, DD, DD against DB, DC, DC. The prefix is spelled
    // TEXTFROMAT_ here and TEXTFORMAT_ for the larger sizes, so a search for one of them finds
    // three of the six.
    static platform::TextFormat TEXTFROMAT_23() { return format(23, 0xDCDDDD); }
    static platform::TextFormat TEXTFROMAT_23_1() { return format(23, 0x595757); }
    static platform::TextFormat TEXTFROMAT_23_2() { return format(23, 0xDBDCDC); }

    // The element type and count are deduced from the list: six const char* entries. Entry 0 means
    // all types and the five real categories start at 1, so code that walks the categories alone
    // has to skip the first. Inserting an entry shifts the index of those behind it.
    static constexpr std::array ADVISETYPE{"所有类型", "科学育儿", "优秀绘本",
                                           "精选应用", "潮流宝贝", "新奇生活"};

    // Textures of the bottom tab bar.
    static constexpr const char* HOME_BAR_KC = "mainbtn01";
    // The names come in pairs, and three of the four pairs add an "a" for the second picture:
    // mainbtn01 and mainbtn01a. HOME_BAR_SIGN1 breaks the pattern with mainbtn052, so take both
    // names from here and don't build the second from the first.
    static constexpr const char* HOME_BAR_KC1 = "mainbtn01a";
    static constexpr const char* HOME_BAR_YUER = "mainbtn02";
    static constexpr const char* HOME_BAR_YUER1 = "mainbtn02a";
    static constexpr const char* HOME_BAR_SIGN = "mainbtn05";
    static constexpr const char* HOME_BAR_SIGN1 = "mainbtn052";
    static constexpr const char* HOME_BAR_MY = "mainbtn04";
    static constexpr const char* HOME_BAR_MY1 = "mainbtn04a";

    // Textures of scrolling screens.
    static constexpr const char* BABYUI_ICON_TOP = "up";
    // Not a variant of the name above it in the way other pairs are: BABYUI_ICON_TOP is "up" and
    // this is icon02-02. The texture called "top" belongs to BABYUI_ICON_SETTOP.
    static constexpr const char* BABYUI_ICON_TOP_NUM = "icon02-02";
    static constexpr const char* BABYUI_ICON_THUMB = "scrollthumb";

    // Textures of the music strip.
    static constexpr const char* BABYUI_SDPLAY_PLAY = "musicpause";
    // The words cross over in this pair: BABYUI_SDPLAY_STOP holds musicplay and BABYUI_SDPLAY_PLAY
    // holds musicpause. Choose by the texture that has to appear, not by the name of the constant.
    static constexpr const char* BABYUI_SDPLAY_STOP = "musicplay";
    static constexpr const char* BABYUI_SDPALY_CLOSE = "dlgclose";

    // Textures of dialogs.
    static constexpr const char* BABYUI_DL_BTNBK = "downicon03";
    // The space and the word "copy" are part of the texture's name. Trimming or tidying the text
    // would make it a different key.
    static constexpr const char* BABYUI_BTN_4C = "button03-1 copy";
    static constexpr const char* BABYUI_ICON_MESSAGE_BK = "kuang03-2";

    // Textures of the course home and the news feed.
    static constexpr const char* BABYUI_ICON_EYE = "1iconkuang1";
    static constexpr const char* BABYUI_ICON_MESSAGE1 = "1iconkuang3";
    static constexpr const char* BABYUI_ICON_ZXTJ = "mainicon01";
    static constexpr const char* BABYUI_ICON_JPST = "mainicon02";
    static constexpr const char* BABYUI_ICON_ZTKC = "mainicon03";
    // The series mainicon01 to mainicon04 ends here, but its numbers go on in other groups: 07 in
    // BABYUI_QZ_SD, 08 in BABYUI_ONEVIDEO_FAV_EMPTY, and 05, 06 and 09 further down. Look through
    // the whole file before giving a number to a new picture.
    static constexpr const char* BABYUI_ICON_BBDT = "mainicon04";
    static constexpr const char* BABYUI_PAGE_SOUND_ITEM = "mainkuang02";
    // BABYUI_DL_TV_A names the same texture, icon01. Replacing that picture changes both uses,
    // while editing one constant separates them.
    static constexpr const char* BABYUI_QZ_TV = "icon01";
    static constexpr const char* BABYUI_QZ_SD = "mainicon07";
    static constexpr const char* BABYUI_DL_TV_A = "icon01";
    static constexpr const char* BABYUI_DL_DEFUALTPROGRESSWHITE = "dprogresswhite";
    static constexpr const char* BABYUI_ONEVIDEO_PLAY = "playicon06";
    static constexpr const char* BABYUI_COMMON_TOPHEAD = "sdtop";
    static constexpr const char* BABYUI_KCHOME_BK = "bgshiting";
    static constexpr const char* BABYUI_COMMON_TITLE_BK1_XR = "bgred02xr";
    static constexpr const char* BABYUI_COMMON_BOTTOM = "bottom";
    // The numbers run against the names: the plain constant is sc02 and the one ending in 1 is
    // sc01.
    static constexpr const char* BABYUI_ICON_FAV = "sc02";
    static constexpr const char* BABYUI_ICON_FAV1 = "sc01";
    static constexpr const char* HOME_BTN05 = "1btn05";
    // The second picture of this button ends in "grey", while HOME_BTN01 to HOME_BTN04 end in "a"
    // for theirs. The ending has to be looked up for each button.
    static constexpr const char* HOME_BTN05GREY = "1btn05grey";
    static constexpr const char* BABYUI_ICON_YUER_NEW = "yuernew";
    static constexpr const char* BABYUI_ICON_SETTOP = "top";
    static constexpr const char* BABYUI_ICON_UPDATENEW = "dot-01";

    // Textures of course pages and episode selection.
    static constexpr const char* BABYUI_COMMON_CLOSE = "selicon01";
    static constexpr const char* BABYUI_COMMON_SHARE = "playicon05";
    // In the pairs ending in UP and DOWN, the DOWN picture is the UP picture's name plus "a". Keep
    // both at the same pixel size if they are swapped in place, or the button will jump.
    static constexpr const char* BABYUI_ONEVIDEO_FAVUP = "playicon03";
    static constexpr const char* BABYUI_ONEVIDEO_FAVDOWN = "playicon03a";
    static constexpr const char* BABYUI_ONEVIDEO_DLUP = "playicon04";
    static constexpr const char* BABYUI_ONEVIDEO_DLDOWN = "playicon04a";
    static constexpr const char* BABYUI_STHEME_DOWNLOAD = "selicon04";
    static constexpr const char* BABYUI_STHEME_DOWNLOADCENTER = "selicon04a";
    static constexpr const char* BABYUI_STHEME_DEFAULT_KUANG = "selicon06";
    static constexpr const char* BABYUI_STHEME_SELECT_KUANG = "selicon06a";
    // Two back pictures exist: this one is playicon11, and BABYUI_COMMON_BACK is playicon08. The
    // names are close enough to be mistaken for each other in code completion.
    static constexpr const char* BABYUI_COMMON_ONE_BACK = "playicon11";
    static constexpr const char* BABYUI_8_ONE_DARROW = "more01";
    static constexpr const char* BABYUI_8_ONE_DARROW1 = "more02";
    static constexpr const char* BABYUI_COMMON_PLAY = "playicon01";
    static constexpr const char* BABYUI_COMMON_TOP_MASK = "bgblack01";
    static constexpr const char* BABYUI_COMMON_BIG_LOCK = "shipinsuo01";
    static constexpr const char* BABYUI_COMMON_LOCK = "shipinsuo02";

    // Textures of downloads and audio playback.
    static constexpr const char* BABYUI_DL_TV_B = "icon01a";
    static constexpr const char* BABYUI_DL_SD_A = "downicon06a";
    static constexpr const char* BABYUI_DL_SD_B = "downicon06";
    static constexpr const char* BABYUI_DL_SELECTA = "downicon02a";
    // The same two pictures appear again as BABYUI_DOWNLOAD_SELECT and BABYUI_DOWNLOAD_SELECTED:
    // downicon02a for the first of each pair and downicon02 for the second. A new picture for one
    // pair needs the same edit in the other if the screens are to stay alike.
    static constexpr const char* BABYUI_DL_SELECTB = "downicon02";
    static constexpr const char* BABYUI_DL_DOWNLOADA = "downloada";
    static constexpr const char* BABYUI_DL_DOWNLOADB = "downloadb";
    static constexpr const char* BABYUI_DL_FAVA = "fava";
    static constexpr const char* BABYUI_DL_FAVB = "favb";
    static constexpr const char* BABYUI_DL_PRE = "pre";
    static constexpr const char* BABYUI_DL_NEXT = "next";
    static constexpr const char* BABYUI_DL_AUDIOPLAY = "audioplay";
    static constexpr const char* BABYUI_DL_AUDIOSTOP = "stop";
    // The bare name of three progress textures; the red one adds "red" to it and the white one,
    // kept with the course home names, adds "white".
    static constexpr const char* BABYUI_DL_DEFUALTPROGRESS = "dprogress";
    static constexpr const char* BABYUI_DL_DEFUALTPROGRESSRED = "dprogressred";
    static constexpr const char* BABYUI_DL_TOPARROW = "toparrow";
    static constexpr const char* BABYUI_DL_BOTTOMARROW = "bottomarrow";
    static constexpr const char* BABYUI_DL_DISK = "changpian";
    static constexpr const char* BABYUI_COMMON_BACK = "playicon08";
    static constexpr const char* BABYUI_COMMON_SPLAY = "soundicon01";
    static constexpr const char* BABYUI_COMMON_TITLE = "titlebk";
    static constexpr const char* BABYUI_DOWNLOAD_SELECT = "downicon02a";
    static constexpr const char* BABYUI_DOWNLOAD_SELECTED = "downicon02";
    static constexpr const char* BABYUI_DOWNLOAD_SOUND = "downicon06";
    // A and B are crossed here: MENUA holds menub and MENUB holds menua. The pairs that follow,
    // from SINGLECIRCLE to SHARE, are straight, so a rule that works for those fails for this one.
    static constexpr const char* BABYUI_SDPLAY_MENUA = "menub";
    static constexpr const char* BABYUI_SDPLAY_MENUB = "menua";
    static constexpr const char* BABYUI_SDPLAY_MENUKUANG = "menukuang";
    static constexpr const char* BABYUI_SDPLAY_SINGLECIRCLEA = "singlecirclea";
    static constexpr const char* BABYUI_SDPLAY_SINGLECIRCLEB = "singlecircleb";
    static constexpr const char* BABYUI_SDPLAY_RANDOMPLAYA = "randomplaya";
    static constexpr const char* BABYUI_SDPLAY_RANDOMPLAYB = "randomplayb";
    static constexpr const char* BABYUI_SDPLAY_ALLCIRCLEA = "allcirclea";
    static constexpr const char* BABYUI_SDPLAY_ALLCIRCLEB = "allcircleb";
    static constexpr const char* BABYUI_SDPLAY_INFOA = "infoa";
    static constexpr const char* BABYUI_SDPLAY_INFOB = "infob";
    static constexpr const char* BABYUI_SDPLAY_SHAREA = "sharea";
    static constexpr const char* BABYUI_SDPLAY_SHAREB = "shareb";
    // Three textures share one stem, and the bare downicon08 is the background, not the resting
    // state of a button. Cutting the last letter off the play or stop name would therefore bring
    // up the background.
    static constexpr const char* BABYUI_DOWNLOAD_PLAY = "downicon08b";
    static constexpr const char* BABYUI_DOWNLOAD_STOP = "downicon08a";
    static constexpr const char* BABYUI_DOWNLOAD_BACKGROUND = "downicon08";
    static constexpr const char* BABYUI_DOWNLOAD_MASK = "videomask";
    static constexpr const char* BABYUI_DOWNLOAD_VD = "sp01";
    static constexpr const char* BABYUI_DOWNLOAD_SD = "sp02";
    // The same texture as BABYUI_COMMON_TITLE. BABYUI_COMMON_TITLE_BK is a different one, bgred01,
    // although its name lies between the two.
    static constexpr const char* BABYUI_TITLE_BK = "titlebk";
    static constexpr const char* BABYUI_COMMON_IMAGE = "pic01";
    static constexpr const char* BABYUI_DOWNLOAD_BACK = "backgrey";
    static constexpr const char* BABYUI_COMMON_TITLE_BK = "bgred01";
    // The numbers count down through this trio: 04, 03, 02. The order of the constants is no guide
    // to the number.
    static constexpr const char* BABYUI_ICON_WAIT_FAV = "nothingpic04";
    static constexpr const char* BABYUI_ICON_WAITVIDEO = "nothingpic03";
    static constexpr const char* BABYUI_ICON_WAITSOUND = "nothingpic02";

    // Textures of web pages and their bars.
    static constexpr const char* BABYUI_ICON_EYE_BAR = "qzyus";
    // The second picture of BABYUI_COMMON_SHARE, which is playicon05 and sits with the course
    // pages. The two belong together although they are listed apart.
    static constexpr const char* BABYUI_COMMON_SHARE1 = "playicon05a";
    static constexpr const char* BABYUI_GOODUP = "shejiaoicon04";
    static constexpr const char* BABYUI_GOODDOWN = "shejiaoicon04a";
    static constexpr const char* BABYUI_BLUE_KUANG = "seticon06";
    static constexpr const char* BABYUI_COMMON_WEIXINPAY = "icon_wei";
    static constexpr const char* BABYUI_COMMON_ALIPAY = "icon_zhi";
    static constexpr const char* BABYUI_COMMON_CART = "shopicon01";
    static constexpr const char* BABYUI_SCORE_CART = "mallicon06";
    static constexpr const char* BABYUI_SCORE_SMUNE = "youxu";
    static constexpr const char* BABYUI_ICON_LIKE1 = "dianzan01";
    static constexpr const char* BABYUI_ICON_LIKE2 = "dianzan02";
    static constexpr const char* BABYUI_ICON_SPLICELINE = "culine_02";
    static constexpr const char* HOME_SHARE = "share";
    static constexpr const char* BABYUI_ICON_LOADING = "loading";
    static constexpr const char* BABYUI_ICON_INFOKUANG = "2kuang02";
    static constexpr const char* BABYUI_ICON_FBKUANG = "2kuang03";
    static constexpr const char* BABYUI_ICON_COMMENT = "2icon03";

    // Textures of sign-in and accounts.
    static constexpr const char* BABUUI_ICON_EXCHANGE_BK = "seticon04";
    // The 12icon numbers are spread over two groups: 12, 14 and 16 here, and others with the
    // account and settings names near the end of the list. BABYUI_BTN_WEIBO, 12icon16, is also not
    // BABYUI_ICON_WEIBO, which is 12icon13.
    static constexpr const char* BABUUI_ICON_EXCHANGE_PT = "12icon12";
    static constexpr const char* BABUUI_ICON_EXCHANGE_MASK = "12icon14";
    static constexpr const char* BABYUI_BTN_WEIBO = "12icon16";

    // Textures of the share dialog.
    static constexpr const char* BABYUI_BTN_WECHAT = "wechat";
    static constexpr const char* BABYUI_BTN_WXCIRCLE = "wxcircle";
    static constexpr const char* BABYUI_ICON_DELUCLOSE = "27btn03";

    // Textures of the personal centre.
    static constexpr const char* BABYUI_COMMON_DOT = "ts02";
    static constexpr const char* BABYUI_COMMON_DOT2 = "ts01";
    static constexpr const char* BABYUI_PERSONAL_MASK = "test3";
    static constexpr const char* BABYUI_PERSONAL_ENTERPRISEMASK = "test4";

    // Textures of the heart-words editor.
    static constexpr const char* BABYUI_XINYU01 = "xinyubnt01";
    static constexpr const char* BABYUI_XINYU02 = "xinyubnt02";
    static constexpr const char* BABYUI_XINYU_NEW = "xinyunew";
    // One letter away from edclone, the value of BABYUI_XINYU_CLONE. Both are valid text, so a
    // mix-up shows only on screen.
    static constexpr const char* BABYUI_XINYU_CLOSE = "edclose";
    static constexpr const char* BABYUI_XINYU_MIRROR = "edmirror";
    static constexpr const char* BABYUI_XINYU_ROTATION = "edrotation";

    // Textures of the older screens.
    static constexpr const char* BABYUI_ONEVIDEO_GOODUP = "playicon02";
    static constexpr const char* BABYUI_ONEVIDEO_GOODDOWN = "playicon02a";
    static constexpr const char* BABYUI_ONEVIDEO_KUANG = "playicon09";
    static constexpr const char* BABYUI_ONEVIDEO_FAV_EMPTY = "mainicon08";
    static constexpr const char* BABYUI_ONEVIDEO_FAV_FULL = "mainicon08a";
    static constexpr const char* BABYUI_ONESOUND_NEW = "new01";
    static constexpr const char* BABYUI_COMMON_I = "haowanicon05";
    // Holds the same texture as BABYUI_COMMON_I, haowanicon05. As text the two are equal, so they
    // can't serve as separate keys in a map.
    static constexpr const char* BABYUI_8_RED_LINE = "haowanicon05";
    static constexpr const char* BABYUI_ICON_LINK1 = "14icon02";
    static constexpr const char* BABYUI_ICON_LINK = "2icon02";
    static constexpr const char* BABYUI_ICON_SHARE1 = "2icon01";
    static constexpr const char* BABYUI_ICON_ARROW_BK = "14kuang03";
    static constexpr const char* BABYUI_ICON_WEB_BK = "14kuang01";
    // The last word is in mixed case, and C++ names are case-sensitive, so
    // BABYUI_ICON_WEB_BKBOTTOM wouldn't compile.
    static constexpr const char* BABYUI_ICON_WEB_BKBottom = "14kuang02";
    static constexpr const char* BABYUI_ICON_CLOSE = "2_09";
    // The disabled look is spelled in several ways across the file: "_gray" here, "grey" in
    // 1btn05grey and a lone "g" in playicon09g. There is no common ending to append.
    static constexpr const char* BABYUI_BTN_WECHAT_GRAY = "wechat_gray";
    static constexpr const char* BABYUI_BTN_WXCIRCLE_GRAY = "wxcircle_gray";
    static constexpr const char* BABYUI_ICON_TOPFRAME = "29bg01";
    static constexpr const char* BABYUI_ICON_STAR_DESC = "28icon04";
    static constexpr const char* DOWNLOAD_DOWNGREYBK = "background-disabled-skin";
    static constexpr const char* BABYUI_TEACHERFRAME = "10mask01";

    // Textures of layout files.
    static constexpr const char* BABYUI_PERSONAL_BK = "centericonbg01";

    // Names from earlier designs. No screen shows them, and the atlases need not hold them.
    static constexpr const char* BABYUI_ICON_CZSC = "1icon1";
    // These names have no leading zero: 1icon2 is a different key from 1icon02, the value of
    // HOME_ICON2. Adding or dropping the zero silently switches to the other series.
    static constexpr const char* BABYUI_ICON_HDFL = "1icon2";
    static constexpr const char* BABYUI_ICON_XZBB = "1icon3";
    static constexpr const char* BABYUI_ICON_TLTJ = "1icon4";
    static constexpr const char* BABYUI_BTN_BACK1 = "5btn-4";
    static constexpr const char* BABYUI_BTN_CZSC = "";
    static constexpr const char* BABYUI_BTN_TLTJ = "";
    static constexpr const char* BABYUI_BTN_FLHD = "";
    static constexpr const char* BABYUI_BTN_XZBB = "";

    // The blank lines from here on only split the list; no new heading follows before the private
    // part. Before using a name from this stretch, check that an atlas holds the texture.
    static constexpr const char* BABYUI_ICON_WDKC = "mainicon05";
    static constexpr const char* BABYUI_ICON_SELECT = "mainicon06";
    static constexpr const char* BABYUI_PAGE_VIDEO_LOVE_A = "haowanicon04";
    static constexpr const char* BABYUI_PAGE_VIDEO_LOVE_B = "haowanicon03";
    static constexpr const char* HOME_BAR_CIRCLE = "mainbar01";
    // Fills the number missing from the bottom tab bar, whose own names use 01, 02, 05 and 04. It
    // is paired like most of those, with "a" for the second picture.
    static constexpr const char* HOME_BAR_GWC = "mainbtn03";
    static constexpr const char* HOME_BAR_GWC1 = "mainbtn03a";
    static constexpr const char* BABYUI_PAGE_SOUND_FAV_EMPTY = "mainicon09";
    static constexpr const char* BABYUI_PAGE_SOUND_FAV_FULL = "mainicon09a";
    static constexpr const char* BABYUI_QZ_NEW = "new03";
    static constexpr const char* BABYUI_XINYU_CLONE = "edclone";
    static constexpr const char* BABYUI_COMMON_SD = "soundicon02";
    static constexpr const char* BABYUI_ONEVIDEO_KUANG_SELECT = "playicon09a";
    static constexpr const char* BABYUI_ONEVIDEO_KUANG_GREY = "playicon09g";

    // The myicon series starts here with 01 to 06 and goes on in the profile names below: 07 for
    // BABYUI_ICON_NICHENG18, 08 for BABYUI_ICON_BRITHDAY and 09 for BABYUI_ICON_ID18.
    static constexpr const char* BABYUI_PERSONAL_PAY = "myicon01";
    static constexpr const char* BABYUI_PERSONAL_DELIVER = "myicon02";
    static constexpr const char* BABYUI_PERSONAL_RECEPT = "myicon03";
    static constexpr const char* BABYUI_PERSONAL_EVALUATE = "myicon04";
    static constexpr const char* BABYUI_PERSONAL_COUPON = "myicon05";
    static constexpr const char* BABYUI_PERSONAL_MONEY = "myicon06";

    static constexpr const char* BABYUI_8_ONE_FAV = "haowanicon07";
    static constexpr const char* BABYUI_8_ONE_FAV_SEL = "haowanicon07a";
    static constexpr const char* BABYUI_COMMON_JIFEN = "jfd01";
    static constexpr const char* BABYUI_COMMON_TITLE_BK1 = "bgred02";
    static constexpr const char* BABYUI_ICON_ADCLOSE = "close";
    static constexpr const char* BABYUI_ICON_ARROW = "22icon13";

    static constexpr const char* BABYUI_ICON_TOPIC_ONE = "27icon01";
    static constexpr const char* BABYUI_ICON_TOPIC_TWO = "27icon02";
    static constexpr const char* BABYUI_ICON_TOPIC_THREE = "27icon03";
    static constexpr const char* BABYUI_ICON_TOPIC_FOUR = "27icon04";
    static constexpr const char* BABYUI_ICON_TOPIC_FIVE = "27icon05";

    // 8btn01 and 8btn-1a are separate series; the second, with the hyphen, starts at
    // BABYUI_BTN_LISTHOME1. The two constants here also differ by one letter, D, and that letter
    // decides whether the "a" is present.
    static constexpr const char* PERSONAL_SELECTD = "8btn01";
    static constexpr const char* PERSONAL_SELECT = "8btn01a";
    static constexpr const char* BABYUI_ICON_GIRL18 = "18icon-04";
    static constexpr const char* BABYUI_ICON_BOY18 = "18icon-05";
    static constexpr const char* BABYUI_ICON_ID18 = "myicon09";
    static constexpr const char* BABYUI_ICON_NICHENG18 = "myicon07";
    static constexpr const char* PERSONAL_NEXT = "right";
    // Ends in CATY18, while BABYUI_ICON_CATG18 further down ends in CATG18 and holds 18icon-07a.
    // Each has a mask of its own, loukong for this one and 18icon-07b for the other, so take
    // picture and mask from the same pair.
    static constexpr const char* BABYUI_ICON_CATY18 = "camera";
    static constexpr const char* BABYUI_ICON_CATYMASK18 = "loukong";
    static constexpr const char* BABYUI_ICON_BRITHDAY = "myicon08";
    // The numbers count down from mybnt05 to mybnt01, and the GOLD form adds "a". The last,
    // BABYUI_ICON_SETTING, has no GOLD partner here, so a loop over pairs must stop at mybnt02.
    static constexpr const char* BABYUI_ICON_HUODONG = "mybnt05";
    static constexpr const char* BABYUI_ICON_HUODONG_GOLD = "mybnt05a";
    static constexpr const char* BABYUI_ICON_DOWNLOAD2 = "mybnt04";
    static constexpr const char* BABYUI_ICON_DOWNLOAD2_GOLD = "mybnt04a";
    static constexpr const char* BABYUI_ICON_SHOUCANG = "mybnt03";
    static constexpr const char* BABYUI_ICON_SHOUCANG_GOLD = "mybnt03a";
    static constexpr const char* BABYUI_ICON_EMAIL1 = "mybnt02";
    static constexpr const char* BABYUI_ICON_EMAIL1_GOLD = "mybnt02a";
    static constexpr const char* BABYUI_ICON_SETTING = "mybnt01";
    static constexpr const char* BABYUI_ICON_GOLD = "9icon08";
    static constexpr const char* BABYUI_ICON_LINE = "9line01";

    static constexpr const char* BABYUI_ICON_ABOUT = "12icon01";
    static constexpr const char* BABYUI_ICON_SHARE_DISABLE = "12icon02_2";
    static constexpr const char* BABYUI_ICON_BAN = "12icon03";
    static constexpr const char* BABYUI_ICON_OPTION = "12icon04";
    static constexpr const char* BABYUI_ICON_VERSION = "12icon05";
    static constexpr const char* BABYUI_ICON_DELETE = "12icon06";
    static constexpr const char* BABYUI_ICON_WEIBO = "12icon13";
    static constexpr const char* BABYUI_ICON_WEIXIN = "12icon08";
    static constexpr const char* BABYUI_ICON_SKIPHEAD = "12icon09";
    static constexpr const char* BABYUI_ICON_ACCOUNT = "12icon10";
    static constexpr const char* BABYUI_ICON_PHONE = "seticon01";
    static constexpr const char* BABYUI_ICON_ADDRESS = "seticon02";

    static constexpr const char* BABYUI_ICON_JIEJIE = "jiejie";
    static constexpr const char* BABYUI_ICON_BK = "13pic01";
    static constexpr const char* BABYUI_BTN_YELLOW = "13btn02";
    static constexpr const char* BABYUI_ICON_LIST_P_BOUND = "19kuang01";
    static constexpr const char* BABYUI_ICON_LIST_P_SHADE = "touying07-1";
    static constexpr const char* BABYUI_BTN_STAR2 = "2icon04";
    static constexpr const char* BABYUI_ICON_POWER_VIDEO_UP = "29icon01";
    static constexpr const char* BABYUI_ICON_POWER_SOUND_UP = "29icon02";
    static constexpr const char* BABYUI_ICON_POWER_DISABLE = "29icon03";
    static constexpr const char* BABYUI_RIDAO_SELECTED = "btn01-4b";
    static constexpr const char* BABYUI_RIDAO_UNSELECTED = "btn01-4a";
    static constexpr const char* BABYUI_FRAME_DLG3 = "3kuang-2";

    static constexpr const char* BABYUI_ICON_BAR6 = "6bar-1";
    static constexpr const char* BABYUI_BTN_HOME1 = "6btn-4a";
    static constexpr const char* BABYUI_BTN_HOME2 = "6btn-4b";
    static constexpr const char* BABYUI_ICON_NEXT = "6icon-6";
    // The hyphen is gone from here on: BABYUI_ICON_NEXT is 6icon-6, but this is 6icon7. A name put
    // together from "6icon-" and a number would miss the rest of the series.
    static constexpr const char* BABYUI_ICON_NOVIP = "6icon7";
    static constexpr const char* BABYUI_ICON_VIP = "6icon8";
    static constexpr const char* BABYUI_ICON_CENTER = "6icon15";
    static constexpr const char* BABYUI_ICON_DOWNLOAD = "6icon9";
    static constexpr const char* BABYUI_ICON_FAVORITE = "6icon10";
    static constexpr const char* BABYUI_ICON_MESSAGE = "6icon11";
    static constexpr const char* BABYUI_ICON_EMAIL = "6icon12";
    static constexpr const char* BABYUI_ICON_LISTUP = "6kuang-2a";
    static constexpr const char* BABYUI_ICON_LISTDOWN = "6kuang-2b";
    static constexpr const char* BABYUI_ICON_LISTMASK = "6touyin-3";
    static constexpr const char* BABYUI_ICON_PHOTO = "6tx-5a";
    static constexpr const char* BABYUI_ICON_PHOTOMASK = "6tx-5b";
    // The ending "b" marks a mask in this series, but the number ties it to its picture: 6tx-5b
    // goes with 6tx-5a, while 6tx-13b has no partner in this list.
    static constexpr const char* BABYUI_ICON_PHOTOMASK1 = "6tx-13b";
    static constexpr const char* BABYUI_ICON_LIST_SELECT = "icon_list_select";

    static constexpr const char* BABYUI_BTN_LISTHOME1 = "8btn-1a";
    static constexpr const char* BABYUI_BTN_LISTHOME2 = "8btn-1b";
    static constexpr const char* BABYUI_BTN_DOT1 = "8btn-2a";
    static constexpr const char* BABYUI_BTN_DOT2 = "8btn-2b";
    // Reversed against its neighbours: VIP1 is the "b" picture and VIP2 the "a" picture, whereas
    // for LISTHOME, DOT and POINT the 1 goes with "a".
    static constexpr const char* BABYUI_BTN_VIP1 = "8btn-3b";
    static constexpr const char* BABYUI_BTN_VIP2 = "8btn-3a";
    static constexpr const char* BABYUI_BTN_POINT1 = "8icon-7a";
    static constexpr const char* BABYUI_BTN_POINT2 = "8icon-7b";
    static constexpr const char* BABYUI_ICON_KUANG8 = "8kuang-5";
    static constexpr const char* BABYUI_ICON_STAR = "8star-6";
    static constexpr const char* BABYUI_ICON_TAB = "8tab-9";

    static constexpr const char* HOME_BAR01 = "1bar01";
    static constexpr const char* HOME_BAR01A = "1bar01a";
    static constexpr const char* HOME_BAR01B = "1bar01b";
    static constexpr const char* HOME_BG02 = "1bg02";
    static constexpr const char* HOME_BTN01 = "1btn01";
    static constexpr const char* HOME_BTN01A = "1btn01a";
    static constexpr const char* HOME_BTN02 = "1btn02";
    static constexpr const char* HOME_BTN02A = "1btn02a";
    static constexpr const char* HOME_BTN03 = "1btn03";
    static constexpr const char* HOME_BTN03A = "1btn03a";
    static constexpr const char* HOME_BTN04 = "1btn04";
    static constexpr const char* HOME_BTN04A = "1btn04a";
    static constexpr const char* HOME_GREY = "1grey01";
    static constexpr const char* HOME_ICON1 = "1icon01";
    static constexpr const char* HOME_ICON2 = "1icon02";
    static constexpr const char* HOME_ICON3 = "1icon03";
    static constexpr const char* HOME_ICON4 = "1icon04";
    static constexpr const char* HOME_ICON5 = "1icon05";
    static constexpr const char* HOME_ICON6 = "1icon06";
    // The series has gaps: after 6 comes 8, and 15 and 17 are absent too. Number 16 exists only
    // with the endings "h" and "ah". A loop from 1 to 21 would ask for names that aren't defined
    // here.
    static constexpr const char* HOME_ICON8 = "1icon08";
    static constexpr const char* HOME_ICON9 = "1icon09";
    static constexpr const char* HOME_ICON10 = "1icon10";
    static constexpr const char* HOME_ICON11 = "1icon11";
    static constexpr const char* HOME_ICON12 = "1icon12";
    static constexpr const char* HOME_ICON13 = "1icon13";
    static constexpr const char* HOME_ICON14 = "1icon14";
    static constexpr const char* HOME_ICON16h = "1icon16h";
    static constexpr const char* HOME_ICON16ah = "1icon16ah";
    static constexpr const char* HOME_ICON18 = "1icon18";
    static constexpr const char* HOME_ICON18a = "1icon18a";
    static constexpr const char* HOME_ICON19 = "1icon19";
    static constexpr const char* HOME_ICON19a = "1icon19a";
    static constexpr const char* HOME_ICON20 = "1icon20";
    static constexpr const char* HOME_ICON21 = "1icon21";
    static constexpr const char* HOME_ICON21a = "1icon21a";
    static constexpr const char* HOME_PHOTO = "photo";
    static constexpr const char* HOME_PHOTO1 = "photo1";
    // Shares 2btn01 with BABYUI_BTN_PLAY1. In the same way HOME_DOWNLOAD equals
    // BABYUI_BTN_DOWNLOAD1, but HOME_GOOD equals BABYUI_BTN_GOOD2, the "a" picture, and not
    // BABYUI_BTN_GOOD1.
    static constexpr const char* HOME_SMALLPALY = "2btn01";
    static constexpr const char* HOME_DOWNLOAD = "2btn02";
    static constexpr const char* HOME_GOOD = "2btn03a";
    static constexpr const char* COMMON_MORE = "1more2";

    static constexpr const char* DIANTAI_5BA02 = "5ba02";
    static constexpr const char* DIANTAI_BTNPALY = "5btn01";
    static constexpr const char* DIANTAI_BTNPAUSE = "5btn01a";
    static constexpr const char* DIANTAI_BTNLEFT = "5icon03";
    static constexpr const char* DIANTAI_BTNLEFT1 = "5icon03a";
    static constexpr const char* DIANTAI_BTNRIGHT = "5icon04";
    // Spelled RIGTH, unlike DIANTAI_BTNRIGHT, so a search for the pair by name finds only the
    // first. Searching for the texture, 5icon04, finds both.
    static constexpr const char* DIANTAI_BTNRIGTH1 = "5icon04a";
    static constexpr const char* DIANTAI_BARWHITEBK = "5bar01";
    static constexpr const char* DIANTAI_ICONDUJIA = "5icon01";
    static constexpr const char* DOWNLOAD_BARGREYBK = "7btn01";
    static constexpr const char* DOWNLOAD_UPARROW = "7btn02";
    static constexpr const char* DOWNLOAD_DOWNARROW = "7btn03";

    static constexpr const char* BABYUI_BTN_TAB18A = "18btn-11a";
    static constexpr const char* BABYUI_BTN_TAB18B = "18btn-11b";
    static constexpr const char* BABYUI_ICON_MAN18 = "18icon-02";
    static constexpr const char* BABYUI_ICON_ADD18 = "18icon-03";
    static constexpr const char* BABYUI_ICON_CATG18 = "18icon-07a";
    static constexpr const char* BABYUI_ICON_CATGMASK18 = "18icon-07b";
    static constexpr const char* BABYUI_ICON_kuang18 = "18kuang-08";
    static constexpr const char* BABYUI_ICON_linea18 = "18line-10";
    static constexpr const char* BABYUI_ICON_lineb18 = "18line-12";
    static constexpr const char* BABYUI_ICON_linec18 = "18line-13";

    static constexpr const char* BABYUI_BTN_COLLECTION = "4btn01";
    static constexpr const char* BABYUI_BTN_MESSAGE1 = "4btn02";
    static constexpr const char* BABYUI_BTN_PLAY1 = "2btn01";
    static constexpr const char* BABYUI_BTN_PLAY2 = "2btn01a";
    static constexpr const char* BABYUI_BTN_DOWNLOAD1 = "2btn02";
    static constexpr const char* BABYUI_BTN_DOWNLOAD2 = "2btn02a";
    static constexpr const char* BABYUI_BTN_GOOD1 = "2btn03";
    static constexpr const char* BABYUI_BTN_GOOD2 = "2btn03a";
    static constexpr const char* BABYUI_BTN_DROPDOWN1 = "2btn04";
    static constexpr const char* BABYUI_BTN_DROPDOWN2 = "2btn04a";
    static constexpr const char* BABYUI_BTN_PLAY = "2btn05";
    static constexpr const char* BABYUI_BTN_EXTENSION1 = "9btn08";
    static constexpr const char* BABYUI_BTN_EXTENSION2 = "9btn08a";
    static constexpr const char* BABYUI_BTN_RETRACT1 = "9btn09";
    static constexpr const char* BABYUI_BTN_RETRACT2 = "9btn09a";

    // The 7 in front is the same for all twelve months, and the month follows the hyphen without a
    // leading zero: month 7 is 7-7 and month 12 is 7-12. Sorted as text, 7-10 would come before
    // 7-2, so keep the order by number.
    static constexpr const char* BABYUI_LIST_1MONTH = "7-1";
    static constexpr const char* BABYUI_LIST_2MONTH = "7-2";
    static constexpr const char* BABYUI_LIST_3MONTH = "7-3";
    static constexpr const char* BABYUI_LIST_4MONTH = "7-4";
    static constexpr const char* BABYUI_LIST_5MONTH = "7-5";
    static constexpr const char* BABYUI_LIST_6MONTH = "7-6";
    static constexpr const char* BABYUI_LIST_7MONTH = "7-7";
    static constexpr const char* BABYUI_LIST_8MONTH = "7-8";
    static constexpr const char* BABYUI_LIST_9MONTH = "7-9";
    static constexpr const char* BABYUI_LIST_10MONTH = "7-10";
    static constexpr const char* BABYUI_LIST_11MONTH = "7-11";
    static constexpr const char* BABYUI_LIST_12MONTH = "7-12";
    static constexpr const char* BABYUI_ICON_7BK = "7-bt";
    static constexpr const char* BABYUI_ICON_YIGOU = "7-yg";
    static constexpr const char* BABYUI_ICON_YIZHENG = "7-yz";
    static constexpr const char* BABYUI_ICON_7NEXT = "7-zk";

    static constexpr const char* BABYUI_ICON_20BK = "20btn-01";
    // Left, middle and right take the endings b, c and d of one stem, and the bare 20btn-01 is the
    // background. There is no "a" in this set.
    static constexpr const char* BABYUI_ICON_20LEFT = "20btn-01b";
    static constexpr const char* BABYUI_ICON_20MIDDLE = "20btn-01c";
    static constexpr const char* BABYUI_ICON_20RIGHT = "20btn-01d";
    static constexpr const char* BABYUI_ICON_20LINE = "20line-02";
    static constexpr const char* BABYUI_ICON_19PINGFENG = "19icon01";
    static constexpr const char* BABYUI_ICON_19APP = "19icon02";
    static constexpr const char* BABYUI_ICON_19TAOBAO = "19icon03";
    static constexpr const char* BABYUI_ICON_19VERSION = "19icon06";
    // The same texture as BABYUI_ICON_7NEXT, although its neighbours come from the 19icon series.
    // Changing the picture called 7-zk affects both.
    static constexpr const char* BABYUI_ICON_19NEXT = "7-zk";

private:
    // Builds the six formats above, which may call it and rely on its default margin although it
    // is declared last, because member bodies are compiled once the class is complete. It is
    // private so that sizes and colours stay in this list. The colours are six hex digits, so the
    // top byte of the quint32 is 0 and carries no alpha.
    static platform::TextFormat format(double designSize, quint32 color, double leftMargin = 0);
};

} // namespace model
