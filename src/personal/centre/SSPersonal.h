/*
 * Declares the signed-in user's screen as a set of shared pointers to its controls, with the
 * private steps that wire and fill them. Other code gets update() and the property table, while
 * the stage hooks are private overrides, reached through the base class.
 */
#pragma once

// The personal centre of a signed-in user: avatar, balances, badges, and the entries to everything of theirs.

#include "personal/centre/CentreScreen.h"

#include <array>

namespace dialogs {
class CShareBtnCtrl;
}

namespace media {
class CLDImage;
}

namespace personal {

// Naming these types is enough for the shared pointers below; code that creates or uses one needs
// its full header.
class CEnterpriseIconUtil;
class CNumDot;
class CPhotoImage;

class SSPersonal : public CentreScreen {
public:
    SSPersonal();

    // Redraws from the user record, if that has changed and the screen shows.
    void update();

    const platform::PropertyTable& properties() const override;

private:
    using BadgePtr = std::shared_ptr<CNumDot>;

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    BadgePtr addBadge(const char* name, double x, double y);
    ImagePtr addFrame(const char* textureName, double x, double y);
    // The size matches the seven badge fields below, so a badge added there needs a larger array
    // to be part of it. The pointers are returned by value and share ownership of the badges.
    std::array<BadgePtr, 7> badges() const;

    void wireHeader();
    void wireTiles();
    void wireEntries();
    void onTileSelected(platform::Event& event);
    void openCountedPage(const QString& url);

    void showUser();
    void showBabyCaption();
    void showBabyPhoto();
    void showEnterprise();

    ButtonPtr _btnEdit, _btnticket, _btncourse, _btnpublish, _btnxiaoyu, _btnreceive, _btnreply, _btnhitme;
    ButtonPtr _btnone, _btntwo, _btnthree, _btnfour, _btnfive;
    LabelPtr _txnichen, _txid, _txorder, _txfavorite, _txdownload, _txticket, _txcourse;
    ImagePtr _bkgreyquad, _imgsign, _imgsign2;

    BadgePtr _ndpay, _ndownload, _ndpublish, _ndreceive, _ndreply, _ndhitme, _ndrecipt;
    std::shared_ptr<CPhotoImage> m_avatar;
    platform::ContainerPtr m_babyWindow;
    std::shared_ptr<media::CLDImage> m_babyPhoto;
    ImagePtr m_babyFrame, m_enterpriseFrame;
    std::shared_ptr<CEnterpriseIconUtil> m_enterpriseIcon;
    std::shared_ptr<dialogs::CShareBtnCtrl> m_babyTile, m_enterpriseTile;
};

} // namespace personal
