/*
 * Runs the user's personal centre. initialize() makes the views that outlast a visit, such as the
 * avatar, the baby's photo and the badges, and each visit builds the layout, wires its controls
 * and fills everything from the user model. While the screen shows, update() fills the same views
 * again whenever that model is dirty. Taps either open a web page or a dialog, or raise an event
 * for another screen. Leaving cleans the pictures and badges, so the next visit starts afresh.
 */
#include "personal/centre/SSPersonal.h"

#include "baselib/text/CStarUtil.h"
#include "dialogs/sharing/CShareBtnCtrl.h"
#include "media/pictures/CLDImage.h"
#include "model/downloads/CDownLoadData.h"
#include "model/user/CUserInfo.h"
#include "personal/centre/CNumDot.h"
#include "personal/centre/CPhotoImage.h"
#include "personal/common/Pages.h"
#include "personal/photo/CEnterpriseIconUtil.h"
#include "platform/display/Mask.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

using namespace platform;
using dialogs::CShareBtnCtrl;
using shell::CGlobalData;
using toolkit::CPosUtil;

namespace {

constexpr double ScrollExtent = 500;
constexpr double BabyPhotoSide = 94;
constexpr const char* ShoppingColumn = "22";

// The circle is in the coordinates of the square it is given, so that square must be in the space
// of the view to be masked: the photo's bounds() for the window that contains it, but
// localBounds() for an image that is masked itself.
std::shared_ptr<Mask> circleIn(const QRectF& square) {
    return Mask::circle(square.center(), square.width() / 2);
}

} // namespace

LAYOUT_MEMBERS(SSPersonal, CentreScreen, _btnEdit, _btnticket, _btncourse, _btnpublish, _btnxiaoyu,
               _btnreceive, _btnreply, _btnhitme, _btnone, _btntwo, _btnthree, _btnfour, _btnfive, _txnichen,
               _txid, _txorder, _txfavorite, _txdownload, _txticket, _txcourse, _bkgreyquad, _imgsign,
               _imgsign2)

SSPersonal::SSPersonal() {
    m_bkquad->setVisible(false);
    bToplimit = true;
}

void SSPersonal::initialize() {
    CentreScreen::initialize();
    m_avatar = _container->add<CPhotoImage>();
    place(m_avatar, {200, 47, CPhotoImage::Side, CPhotoImage::Side});

    m_babyWindow = _container->add<Container>();
    m_babyWindow->setTouchable(false);
    m_babyPhoto = m_babyWindow->add<media::CLDImage>(BabyPhotoSide, BabyPhotoSide);
    place(m_babyPhoto, {45, 304, BabyPhotoSide, BabyPhotoSide});
    // The mask goes on the window and not on the photo, and it has to wait for place(), which
    // gives the photo its final bounds.
    m_babyWindow->setMask(circleIn(m_babyPhoto->bounds()));
    // Added after the window, so the frame lies over the edge of the photo.
    m_babyFrame = addFrame("test3", 44, 302);
    m_enterpriseFrame = addFrame("test4", 502, 303);

    _ndpay = addBadge("_ndpay", 110, 643);
    _ndownload = addBadge("_ndownload", 567, 641);
    _ndpublish = addBadge("_ndpublish", 110, 860);
    _ndreceive = addBadge("_ndreceive", 340, 860);
    _ndreply = addBadge("_ndreply", 455, 860);
    _ndhitme = addBadge("_ndhitme", 569, 860);
    _ndrecipt = addBadge("_ndrecipt", 70, 41);
    CGlobalData::g_functions.add(this, &SSPersonal::update);
}

SSPersonal::BadgePtr SSPersonal::addBadge(const char* name, double x, double y) {
    const auto badge = _container->add<CNumDot>();
    badge->setName(name);
    place(badge, {x, y, CPosUtil::Keep, CPosUtil::Keep});
    return badge;
}

SSPersonal::ImagePtr SSPersonal::addFrame(const char* textureName, double x, double y) {
    const auto frame = _container->add<toolkit::MyImageEx>(shell::CQApp::texture(textureName));
    frame->setTouchable(false);
    place(frame, {x, y, CPosUtil::Keep, CPosUtil::Keep});
    return frame;
}

// removedFromStageHandler() cleans the badges through this list, so a new badge must be entered
// here as well as in initialize() and showUser(), and the array's size must grow with it.
std::array<SSPersonal::BadgePtr, 7> SSPersonal::badges() const {
    return {_ndpay, _ndownload, _ndpublish, _ndreceive, _ndreply, _ndhitme, _ndrecipt};
}

void SSPersonal::addedToStageHandler() {
    CentreScreen::addedToStageHandler();
    setVisible(true);
    showCentre("personal", _container);
    // The avatar shows through a window in the header picture.
    _container->addChildAt(m_avatar, 0);
    _imgsign->setVisible(false);
    _imgsign2->setVisible(false);
    // The grey area's top moves up by 32 and its lower edge down by 3300 - 32 = 3268.
    _bkgreyquad->setY(_bkgreyquad->y() - 32);
    _bkgreyquad->setHeight(_bkgreyquad->height() + 3300);

    // The three wiring steps use members that showCentre() has filled, and wireTiles() also makes
    // the icon helper that showUser() needs below.
    wireHeader();
    wireTiles();
    wireEntries();

    enableScrolling();
    setScrollExtent(ScrollExtent);
    // The screen still scrolls, but its bar stays invisible.
    _vertScrollBar->setAlpha(0);

    showBabyCaption();
    // Called whether or not the model is dirty, because the labels of a new layout are still
    // unfilled.
    showUser();
}

void SSPersonal::removedFromStageHandler() {
    releaseScrolling();
    setVisible(false);
    for (const auto& badge : badges())
        badge->clean();
    // A new photo keeps the old one's path, so the next show must load again.
    m_avatar->clean();
    m_babyPhoto->clean();
    if (m_enterpriseIcon)
        m_enterpriseIcon->clean();
    CentreScreen::removedFromStageHandler();
}

void SSPersonal::wireHeader() {
    _btnEdit->hitAreaExtraReset(290, 270, 0, 78);
    onTrigger(_btnEdit, raising("personalinfo"));
    onTrigger(_btnSetting, raising("setting"));
    onTrigger(_btnEmail, [this] { openPage("html/notice.html?uid="); });
    onTap(_txquan, [this] { openPage("coupon.php?flag=list&uid="); });
    onTap(_txnummoney, [this] { openPage("html/#/transition?uid="); });
    // The address is built at the tap and not when the control is wired, so it reflects the state
    // at that moment.
    onTap(_txpoints, [this] { openCountedPage(pointsPage()); });
}

void SSPersonal::wireTiles() {
    m_babyTile = std::make_shared<CShareBtnCtrl>(_imgbaby, _txbaby);
    m_enterpriseTile = std::make_shared<CShareBtnCtrl>(_imgMoney, _txMoney, false);
    // The caption also stands in for the icon while the baby's photo hides that.
    _txbaby->setHitAreaExtraTop(std::max(100.0, _txbaby->y() - _imgbaby->bounds().top()));
    // Both tiles report to one handler, which tells them apart by the icon.
    m_layout->addEventListener(CShareBtnCtrl::Select, this, &SSPersonal::onTileSelected);

    m_enterpriseIcon = std::make_shared<CEnterpriseIconUtil>();
    // The icon is a new object in each layout, so the helper must be given it before
    // showEnterprise() loads a picture.
    m_enterpriseIcon->setImage(_imgMoney);
}

void SSPersonal::wireEntries() {
    const auto entry = [this](const ButtonPtr& button, Action action) {
        button->hitAreaExtraReset(20, 20, 20, 45);
        onTrigger(button, std::move(action));
    };
    // The inner function keeps only the bare pointer, which is enough because each path below is a
    // string literal. A temporary string would be gone before the tap.
    const auto page = [this](const char* path) { return [this, path] { openPage(path); }; };
    entry(_btnorder, [this] { openCountedPage(ordersPage()); });
    entry(_btnfavorite, raising("fav"));
    entry(_btndownload, raising("download"));
    entry(_btncourse, raising("buycourse"));
    entry(_btnticket, page("html/#/ticket?uid="));
    entry(_btnpublish, page("html/#/ownpublish?uid="));
    entry(_btnxiaoyu, page("html/#/ownheartlan?uid="));
    entry(_btnreceive, page("html/#/ownreply?uid="));
    entry(_btnreply, page("html/#/ownreplyme?uid="));
    entry(_btnhitme, page("html/#/ownlikeme?uid="));
    for (const auto& decoration : {_btnone, _btntwo, _btnthree, _btnfour, _btnfive}) {
        // A null one is passed over, and the others must not take taps.
        if (decoration)
            decoration->setTouchable(false);
    }

    wireServiceRows(570, 570);
    wireTextRow(_txshare, 537);
    wireTextRow(_txfeedback, 537);
    onTap(_txshare, [this] { offerSharing(); });
    onTap(_txfeedback, raising("feedback"));
}

void SSPersonal::onTileSelected(Event& event) {
    // A scroll that begins on a tile must not open it.
    if (mDraging())
        return;
    // Any target but the baby's icon counts as the enterprise tile, which opens the enterprise's
    // page if the user has one and otherwise raises "enterprise".
    if (CShareBtnCtrl::targetOf(event) == _imgbaby.get())
        bubble("babyinfo");
    else if (CGlobalData::g_userinfo->enterprisename.isEmpty())
        bubble("enterprise");
    else
        openAddress(enterprisePage());
}

// For the orders and points pages, whose openings are counted. Pages opened through openPage() or
// openAddress() directly send no count from here.
void SSPersonal::openCountedPage(const QString& url) {
    openAddress(url);
    CGlobalData::g_skcount->send(ShoppingColumn);
}

void SSPersonal::update() {
    model::CUserInfo& user = *CGlobalData::g_userinfo;
    // While the screen is away the flag stays set, and nothing is lost, as the next visit calls
    // showUser() in any case.
    if (!user.bDirty || !isActivity())
        return;
    showUser();
    user.setDirty(false);
}

void SSPersonal::showUser() {
    const model::CUserInfo& user = *CGlobalData::g_userinfo;
    _txnichen->setText("昵称：" + user.nichen);
    _txid->setText("ID：" + user.usercode);
    _txquan->setText(user.numcoupon);
    _txpoints->setText(user.point);
    _txnummoney->setText(user.orvikpoint);

    _ndpay->setStrNum(user.waitPay);
    // This count comes from the download model, unlike the other badges, whose texts are in the
    // user model. A "0" hides its badge.
    _ndownload->setStrNum(QString::number(CGlobalData::g_dldata->ncount()));
    _ndpublish->setStrNum(user.numpublish);
    _ndreceive->setStrNum(user.numreceive);
    _ndreply->setStrNum(user.numreply);
    _ndhitme->setStrNum(user.numhitme);
    _ndrecipt->setStrNum(user.waitReceive);

    m_avatar->update();
    showBabyPhoto();
    showEnterprise();
}

void SSPersonal::showBabyCaption() {
    const auto& babies = CGlobalData::g_userinfo->ababy;
    // Without a baby or a name, the caption that the layout brought stays.
    if (babies.empty() || babies.front().babyname.isEmpty())
        return;
    const model::CBabyData& baby = babies.front();
    _txbaby->setText(baby.babyname + "  " +
                     baselib::CStarUtil::instance().calculatorTimer(CGlobalData::csv_data, baby.birthday));
}

void SSPersonal::showBabyPhoto() {
    const auto& babies = CGlobalData::g_userinfo->ababy;
    const bool hasPhoto = !babies.empty() && !babies.front().photo.isEmpty();
    // Either the layout's icon shows or the photo with its frame. All three are set in both cases,
    // so the icon comes back when the photo is gone.
    _imgbaby->setVisible(!hasPhoto);
    m_babyWindow->setVisible(hasPhoto);
    m_babyFrame->setVisible(hasPhoto);
    if (hasPhoto)
        m_babyPhoto->loadfile(babies.front().photo);
}

void SSPersonal::showEnterprise() {
    const model::CUserInfo& user = *CGlobalData::g_userinfo;
    // The frame and picture need both a name and a picture path, whereas onTileSelected() asks for
    // the name alone. A user with only a name can open the page but gets no frame here.
    const bool member = !user.enterprisename.isEmpty() && !user.enterpriseulr.isEmpty();
    m_enterpriseFrame->setVisible(member);
    if (!member)
        return;
    _imgMoney->setMask(circleIn(_imgMoney->localBounds()));
    _txMoney->setText(user.enterprisename);
    m_enterpriseIcon->loadfile(user.enterpriseulr);
}

} // namespace personal
