#pragma once

#include <string>

#include "engine/world.h"

namespace doors {

/// The countries and territories of ISO 3166-1, in the picker's order.
class CountriesFlags {
public:
    // clang-format off
    enum class CountriesNames {
        JP, KR, US, AD, AE, AF, AG, AI, AL, AM, AO, AQ, AR, AS, AT, AU, AW, AX, AZ, BA, BB, BD, BE,
        BF, BG, BH, BI, BJ, BL, BM, BN, BO, BQ, BR, BS, BT, BV, BW, BY, BZ, CA, CC, CD, CF, CG, CH,
        CI, CK, CL, CM, CN, CO, CR, CU, CV, CW, CX, CY, CZ, DE, DJ, DK, DM, DO, DZ, EC, EE, EG, EH,
        ER, ES, ET, FI, FJ, FK, FM, FO, FR, GA, GB, GD, GE, GF, GG, GH, GI, GL, GM, GN, GP, GQ, GR,
        GS, GT, GU, GW, GY, HK, HM, HN, HR, HT, HU, ID, IE, IL, IM, IN, IO, IQ, IR, IS, IT, JE, JM,
        JO, KE, KG, KH, KI, KM, KN, KP, KW, KY, KZ, LA, LB, LC, LI, LK, LR, LS, LT, LU, LV, LY, MA,
        MC, MD, ME, MF, MG, MH, MK, ML, MM, MN, MO, MP, MQ, MR, MS, MT, MU, MV, MW, MX, MY, MZ, NA,
        NC, NE, NF, NG, NI, NL, NO, NP, NR, NU, NZ, OM, PA, PE, PF, PG, PH, PK, PL, PM, PN, PR, PS,
        PT, PW, PY, QA, RE, RO, RS, RU, RW, SA, SB, SC, SD, SE, SG, SH, SI, SJ, SK, SL, SM, SN, SO,
        SR, SS, ST, SV, SX, SY, SZ, TC, TD, TF, TG, TH, TJ, TK, TL, TM, TN, TO, TR, TT, TV, TW, TZ,
        UA, UG, UM, UY, UZ, VA, VC, VE, VG, VI, VN, VU, WF, WS, YE, YT, ZA, ZM, ZW,
    };
    // clang-format on
    static constexpr int kCount = static_cast<int>(CountriesNames::ZW) + 1;

    CountriesFlags() = delete;

    static std::string code(CountriesNames name);
    /// Begins with a blank, on which the consent screen's comparison relies.
    static std::string displayName(CountriesNames name);

    /// No picture if the flags folder of the settings has none for that country.
    static Sprite LoadFlag(World& world, std::string CountryShortCode);
    static Sprite LoadFlag(World& world, CountriesNames name) { return LoadFlag(world, code(name)); }
};

}  // namespace doors
