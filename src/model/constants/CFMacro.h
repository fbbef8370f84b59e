/*
 * A table of text styles: each accessor hands a design size, a colour and, unless the text is
 * centred, an alignment to the private format(), which scales the size. The result is returned by
 * value, so a caller can change its copy without touching other labels. Look at the arguments
 * before choosing or changing a style, because some names differ only in the spelling FORMAT or
 * FROMAT, and some styles are equal under two names.
 */
#pragma once

// The text formats of labels and buttons. The first use of any of them fixes the font scale for all. The
// number in a name is usually, but not always, the design size.

#include "platform/display/TextFormat.h"

namespace model {

struct CFMacro {
    using Format = platform::TextFormat;
    using enum platform::Align;

    // With a font scale of 0.5 the size comes out as 9.
    static Format TEXTFORMAT_18() { return format(18, 0x673A1B); }
    static Format TEXTFORMAT_20() { return format(20, 0x6E6E6E); }
    static Format TEXTFORMAT_21() { return format(21, 0x9FA0A0); }
    static Format TEXTFORMAT_22() { return format(22, 0x9FA0A0); }
    static Format TEXTFORMAT_23() { return format(23, 0xDBDCDC, Start); }
    static Format TEXTFORMAT_24() { return format(24, 0x6E6E6E, Start); }
    static Format TEXTFORMAT_25() { return format(25, 0x595757); }
    static Format TEXTFORMAT_26() { return format(26, 0x565656, Start); }
    static Format TEXTFORMAT_27() { return format(27, 0x036EB7); }
    static Format TEXTFORMAT_28() { return format(28, 0x6E6E6E, Start); }
    static Format TEXTFORMAT_29() { return format(29, 0xFF774E); }
    static Format TEXTFORMAT_30() { return format(30, 0x673A1B); }
    static Format TEXTFORMAT_32() { return format(32, 0xAAAAAA, Start); }
    // The same size and colour as TEXTFORMAT_30_1, but aligned to the start instead of centred.
    static Format TEXTFORMAT_30_10() { return format(30, 0x6E6E6E, Start); }
    static Format TEXTFORMAT_43() { return format(43, 0x693A06); }
    static Format TEXTFORMAT_28_2() { return format(28, 0x9FA0A0); }
    static Format TEXTFORMAT_28_1() { return format(28, 0xAAAAAA, Start); }
    static Format TEXTFORMAT_36_10() { return format(36, 0x6F6E6E); }
    static Format TEXTFORMAT_40() { return format(40, 0xEA5514); }
    static Format TEXTFORMAT_28_13() { return format(28, 0xC30D23); }
    static Format TEXTFORMAT_28_14() { return format(28, 0xFFFFFF); }
    static Format TEXTFORMAT_21_1() { return format(21, 0xFFFFFF, End); }
    // The design size is 24, not 36.
    static Format TEXTFROMAT_36_1() { return format(24, 0xFFFFFF); }
    // Not the same as TEXTFORMAT_24_1, which has the colour 0x9FA0A0.
    static Format TEXTFROMAT_24_1() { return format(24, 0x595757); }
    static Format TEXTFORMAT_21_2() { return format(21, 0x9E9F9F, End); }
    static Format TEXTFORMAT_21_3() { return format(21, 0xAAAAAA, Start); }
    static Format TEXTFORMAT_24_10() { return format(24, 0x595758); }
    static Format TEXTFORMAT_40_1() { return format(40, 0xFFFFFF); }
    static Format TEXTFORMAT_32_4() { return format(32, 0xE73828, Start); }
    static Format TEXTFORMAT_60() { return format(60, 0xFFF000); }
    static Format TEXTFROMAT_24_3() { return format(24, 0xF7B52D); }
    static Format TEXTFROMAT_24_2() { return format(24, 0x9F8C7C); }
    static Format TEXTFORMAT_26_1() { return format(26, 0xFFFFFF); }
    static Format TEXTFORMAT_28_4() { return format(28, 0x339CD0); }
    // Equal to TEXTFORMAT_30_1; a change to one does not reach the labels that use the other.
    static Format TEXTFORMAT_30_11() { return format(30, 0x6E6E6E); }
    static Format TEXTFROMAT_42() { return format(42, 0xFFFFFF); }
    // Differs from TEXTFORMAT_24_4 in its colour, though the names differ only in two swapped
    // letters.
    static Format TEXTFROMAT_24_4() { return format(24, 0x919191); }
    // The design size is 21, not 18.
    static Format TEXTFORMAT_18_2() { return format(21, 0xA9A9A9); }
    // Equal to TEXTFORMAT_20_2.
    static Format TEXTFORMAT_20_1() { return format(20, 0xEA5514); }
    // The design size is 28, not 30.
    static Format TEXTFORMAT_30_14() { return format(28, 0xB5B5B6, Start); }
    static Format TEXTFORMAT_28_11() { return format(28, 0x673A1B); }
    static Format TEXTFORMAT_30_9() { return format(30, 0xEA5514); }
    static Format TEXTFORMAT_20_2() { return format(20, 0xEA5514); }
    static Format TEXTFORMAT_30_1() { return format(30, 0x6E6E6E); }
    static Format TEXTFORMAT_30_15() { return format(30, 0xF79F00); }
    static Format TEXTFORMAT_30_13() { return format(30, 0x898989, Start); }
    // The colour is close to the 0x673A1B of TEXTFORMAT_30 and others, but not equal to it, so a
    // search for that value misses this style.
    static Format TEXTFROMAT_42_1() { return format(42, 0x6F3A1B); }
    static Format TEXTFROMAT_30_5() { return format(30, 0xFFFFFF); }
    static Format TEXTFROMAT_30_6() { return format(30, 0x6F6E6E); }
    // The design size is 28, not 42, so this is no variant of the two styles above that share the
    // number.
    static Format TEXTFROMAT_42_2() { return format(28, 0x565656); }
    static Format TEXTFROMAT_30_7() { return format(30, 0xEA5F32); }
    // Equal to TEXTFORMAT_24_5.
    static Format TEXTFORMAT_24_4() { return format(24, 0xC8C9CA); }
    static Format TEXTFORMAT_24_1() { return format(24, 0x9FA0A0); }
    static Format TEXTFORMAT_24_5() { return format(24, 0xC8C9CA); }
    static Format TEXTFORMAT_34_1() { return format(34, 0x673A1B); }
    static Format TEXTFORMAT_30_12() { return format(30, 0xE95514); }
    static Format TEXTFORMAT_28_10() { return format(28, 0xE95514); }
    static Format TEXTFORMAT_18_1() { return format(18, 0x9FA0A0, Start); }
    static Format TEXTFORMAT_91() { return format(91, 0xFF774E, End); }
    static Format TEXTFORMAT_39() { return format(39, 0xFF774E, Start); }
    static Format TEXTFORMAT_36() { return format(36, 0xFFFFFF); }
    static Format TEXTFORMAT_30_20() { return format(30, 0x7098EB); }
    static Format TEXTFORMAT_25_1() { return format(25, 0x828282); }
    static Format TEXTFORMAT_17() { return format(17, 0xFFFFFF); }
    static Format TEXTFORMAT_27_1() { return format(27, 0xE73828); }
    static Format TEXTFORMAT_16() { return format(16, 0xEDC761, Start); }
    static Format TEXTFORMAT_19() { return format(19, 0xAAAAAA, Start); }

private:
    // Centred unless the accessor says otherwise. The bare names Center, Start and End come from
    // the using enum declaration above.
    static Format format(double designSize, quint32 color, platform::Align align = Center);
};

} // namespace model
