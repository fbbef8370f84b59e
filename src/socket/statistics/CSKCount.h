#pragma once

// Counts views and taps by column. The server answers with the user's activeness.

#include "socket/frame/Request.h"

namespace sockets {

class CSKCount : public Request {
public:
    static constexpr const char* TYPE_COLUMNYUER = "289";
    static constexpr const char* TYPE_COLUMNHOME = "2";
    static constexpr const char* TYPE_COLUMNYBKC = "5";
    static constexpr const char* TYPE_COLUMNMMDT = "6";
    static constexpr const char* TYPE_COLUMNADV = "202";
    static constexpr const char* TYPE_COLUMNFOCUS = "358";
    static constexpr const char* TYPE_COLUMNFOCUS1 = "357";
    static constexpr const char* TYPE_CLOUMNINFOKUANG = "12";
    static constexpr const char* TYPE_CLOUMNINFO = "14";
    static constexpr const char* TYPE_CLOUMNIF = "355";
    static constexpr const char* TYPE_CLOUMNYEHT = "331";
    static constexpr const char* TYPE_ITEMALL = "101";
    static constexpr const char* TYPE_ITEMXZRQ = "1";
    static constexpr const char* TYPE_ITEMKLEG = "2";
    static constexpr const char* TYPE_ITEMJXTS = "3";
    static constexpr const char* TYPE_ITEMZHCY = "4";
    static constexpr const char* TYPE_ITEMYXTH = "5";
    static constexpr const char* TYPE_ITEMLYXG = "6";
    static constexpr const char* TYPE_ITEMCZSC = "331";
    static constexpr const char* TYPE_ITEMTLTJ = "22";
    static constexpr const char* TYPE_ITEMFLHD = "23";
    static constexpr const char* TYPE_ITEMRMJX = "24";
    static constexpr const char* TYPE_ITEMZTTJ = "25";
    static constexpr const char* TYPE_ITEMTLTJ1 = "26";
    static constexpr const char* TYPE_ITEMRMJX1 = "27";
    static constexpr const char* TYPE_ITEMTOPICTITLE = "436";
    static constexpr const char* TYPE_ITEMFNKC = "144";
    static constexpr const char* TYPE_ITEMSBKC = "143";
    static constexpr const char* TYPE_ITEMMVKC = "278";
    static constexpr const char* TYPE_ITEMMMKC = "6";
    static constexpr const char* TYPE_ITEMSHAREFNKC = "343";
    static constexpr const char* TYPE_ITEMSHARESBKC = "342";
    static constexpr const char* TYPE_ITEMSHAREMVKC = "344";
    static constexpr const char* TYPE_ITEMSHAREMMKC = "375";

    void send(const QString& columnId, const QString& typeId = {}, const QString& itemId = {});

    // The column under which shares from a column are counted.
    static QString docheckid(const QString& columnId);
};

} // namespace sockets
