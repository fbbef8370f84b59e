#pragma once

// The content type ids that the server sends in links, and the column ids that statistics are counted under.

namespace model {

struct CADVMacro {
    // Subject tiles: the first type field names a video course, or an album.
    static constexpr const char* TYPESBKCZT = "99";
    static constexpr const char* TYPEMMDTZT = "100";

    // Columns of the course home: carousel and videos, sounds, subject tiles.
    static constexpr const char* TYPEHOME_VIDEO = "567";
    static constexpr const char* TYPEHOME_SOUND = "569";
    static constexpr const char* TYPEHOME_MULU = "568";

    // A link for the external browser, then those for the web page screen.
    static constexpr const char* TYPEWEBOUT = "107";
    static constexpr const char* TYPEWEBIN = "106";
    static constexpr const char* TYPEWEBIN_1 = "177";
    static constexpr const char* TYPEWEBIN_2 = "178";
    static constexpr const char* TYPEWEBIN_3 = "179";
    static constexpr const char* TYPEWEBIN_4 = "180";
    static constexpr const char* TYPEWEBIN_5 = "274";

    // Age-group courses, a video, parenting topics, one topic, the personal centre.
    static constexpr const char* TYPEFNKC = "98";
    static constexpr const char* TYPEVIDO = "97";
    static constexpr const char* TYPEYEHT = "275";
    static constexpr const char* TYPEYEHTAD = "356";
    static constexpr const char* TYPEPERSONAL = "370";

    // From earlier designs.
    static constexpr const char* TYPETLTJ = "agegroup";
    static constexpr const char* TYPEFLHD = "welfare";
    static constexpr const char* TYPEXZBB = "starbaby";
    static constexpr const char* TYPELASTADV = "527";
    static constexpr const char* TYPEQZLY = "528";

    // Columns of the favourites and of the downloads.
    static constexpr const char* TYPEKCSC = "529";
    static constexpr const char* TYPEKCDL = "530";

    // The points box.
    static constexpr const char* TYPEBAOHE = "956";
};

} // namespace model
