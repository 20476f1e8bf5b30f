// Every text the window shows, as fixed code page 1252 strings. The lines are kept in the
// order the pages show them, top to bottom and page after page, so each page's text can be
// checked here line by line. A trailing blank belongs to its line.
#pragma once

#include "rtl/cp1252.h"

#include <array>
#include <string_view>

namespace wizard::texts {

using namespace rtl::literals;
using Line = std::string_view;
using PageLines = std::array<Line, 7>;

inline constexpr Line kEmpty = ""_cp1252;

// ---- The window ---------------------------------------------------------------------------

inline constexpr Line kTitle = "Ardumar Rovidex II Pre release"_cp1252;

inline constexpr Line kStartNumberCaption = "&Aktuális szám"_cp1252;
inline constexpr Line kTargetNumberCaption = "&Kirakandó szám"_cp1252;
inline constexpr Line kChangedNumberCaption = "&Megváltozott szám"_cp1252;
inline constexpr Line kMaxPressesCaption = "&Max gombnyomás"_cp1252;
inline constexpr Line kBackCaption = "&Vissza"_cp1252;
inline constexpr Line kNextCaption = "&Tovább"_cp1252;

// What screen readers call the solution listing, which has no caption of its own.
inline constexpr Line kSolutionListName = "Megoldás"_cp1252;

// What screen readers say of a number field, and of Next while it waits for the player.
inline constexpr Line kNumberFieldDescription = "Hat számjegy, 0-tól 5-ig."_cp1252;
inline constexpr Line kNextWaitsForNumbers =
    "Mindkét szám hat számjegy legyen, és a kettô ne egyezzen."_cp1252;
inline constexpr Line kNextWaitsForChangedNumber = "Írd be a megváltozott számot."_cp1252;
inline constexpr Line kNextHasNoWayOn = "Innen csak vissza lehet lépni."_cp1252;

// Where a player reports a fault, and who made the program; both appear in the hint and in the
// internal-error message.
inline constexpr Line kContactAddress = "rovidex@example.org"_cp1252;
inline constexpr Line kAuthorCredit = "A Rovidex csapata"_cp1252;
inline constexpr Line kAuthorGameNote = "(a játékban Rovidex néven)"_cp1252;

inline constexpr Line kHintFirstLine =
    "Ha valami hibát vettél észre, akkor legyszives szólj."_cp1252;
inline constexpr Line kHintEmailPrefix = "Email: "_cp1252;

// ---- The pages ----------------------------------------------------------------------------

inline constexpr PageLines kStartPage = {
    "Elsô lépésként el kellene jutni a Mágusok fájába a táblához."_cp1252,
    "Azt Tolvenar fôterétöl 14 észak, 2 kelet, fa, fel irányba"_cp1252,
    "találod. Itt nézd meg a táblát, és ekkor kapsz 2 számot."_cp1252,
    "Amit be kellene állítani, és amiröl kell a beállítást kezdeni."_cp1252,
    "A két számot ird be a megfelelô helyre, és mehet TOVÅBB."_cp1252,
    kEmpty,
    kEmpty,
};

inline constexpr PageLines kMaxPressesPage = {
    "Most be kellene állítani a gombnyomások maximális értékét."_cp1252,
    kEmpty,
    "Ez az érték erôsen befolyásolja a számítás idejét."_cp1252,
    "Az ajánlott értéknél a megfejtés és a hozzá tartozó idô"_cp1252,
    "elfogadható arányban áll egymással. Természetesen több"_cp1252,
    "gombnyomáshoz, nagyobb megfejtési esély tartozik."_cp1252,
    kEmpty,
};

inline constexpr PageLines kReadyPage = {
    "Ha most tovább mész akkor kiszámlódik, hogy a megadott"_cp1252,
    "maximális gombnyomással megoldható-e a feladvány."_cp1252,
    kEmpty,
    "Ez idôigényes feladat."_cp1252,
    "Légy türelmes...."_cp1252,
    "Elvégre te állítottad be a max gombnyomást. :)"_cp1252,
    kEmpty,
};

inline constexpr PageLines kUnsolvablePage = {
    "Sajnos a megadott maximális gombnyomással, nem megoldható a"_cp1252,
    "feladvány."_cp1252,
    kEmpty,
    "Ha tovább folytatod, akkor elolrol kezdheted a bellítást."_cp1252,
    kEmpty,
    "Sok szerencsét!"_cp1252,
    kEmpty,
};

inline constexpr PageLines kFirstPressButtonPage = {
    "Hoppá. Szerencséd van!"_cp1252,
    "A megadott max. gombnyomással megoldható a feladvány."_cp1252,
    "Most jön egy kis kényes feladat. A mondottak szerint járj el"_cp1252,
    "pontosan, különben kezdheted az egészet elölröl."_cp1252,
    "A fában nyomd meg az 1. gombot /gomb 1/, és utánna"_cp1252,
    "nézd meg a táblát /nez tabla/, a megváltozott aktuális"_cp1252,
    "számot írd be a helyére."_cp1252,
};

// The press-button page of buttons 2 to 6; line 3 names the button (kPressButtonLine).
inline constexpr PageLines kLaterPressButtonPage = {
    "Eddig jol haladunk :)"_cp1252,
    kEmpty,
    kEmpty,
    "Ezután ird be megint az ismét meváltozott számot."_cp1252,
    kEmpty,
    kEmpty,
    kEmpty,
};

// The restore page of every button; lines 1 and 2 name the button (kRestoreLines) and line 5
// ends with the start number as typed.
inline constexpr PageLines kRestorePage = {
    kEmpty,
    kEmpty,
    kEmpty,
    "Ekkor ha megnézed a táblát, akkor a következô számot"_cp1252,
    "kell látnod: "_cp1252,
    "Ha ezt a számot látod, akkor mehetünk tovább."_cp1252,
    "Ha nem akkor vagy beállítod azt, vagy kezdjük elölröl."_cp1252,
};

inline constexpr PageLines kFinalNoticePage = {
    "Lassan közeledünk a végéhez."_cp1252,
    kEmpty,
    "Most ha tovább mész akkor egy ujabb számolás következik."_cp1252,
    "Ha a számolás befejezôdött, akkor megkapod a megfejtést."_cp1252,
    kEmpty,
    "Remélem megéri az ujabb várakozás. :)"_cp1252,
    kEmpty,
};

// Line 3 of the press-button page of button k, for k = 2 to 6 (index k).
inline constexpr std::array<Line, 7> kPressButtonLine = {
    kEmpty,
    kEmpty,
    "Most gyomd meg a 2. gombot /gomb 2/"_cp1252,
    "Most gyomd meg a 3. gombot /gomb 3/"_cp1252,
    "Most gyomd meg a 4. gombot /gomb 4/"_cp1252,
    "Most gyomd meg a 5. gombot /gomb 5/"_cp1252,
    "Most gyomd meg a 6. gombot /gomb 6/"_cp1252,
};

// Lines 1 and 2 of the restore page of button k (index k).
inline constexpr std::array<std::array<Line, 2>, 7> kRestoreLines = {{
    {kEmpty, kEmpty},
    {"Most légyiszves nyomd meg ötször az 1. gombot"_cp1252,
     "/gomb 1, gomb 1, gomb 1, gomb 1, gomb 1/ "_cp1252},
    {"Most légyiszves nyomd meg ötször az 2. gombot"_cp1252,
     "/gomb 2, gomb 2, gomb 2, gomb 2, gomb 2/ "_cp1252},
    {"Most légyiszves nyomd meg ötször az 3. gombot"_cp1252,
     "/gomb 3, gomb 3, gomb 3, gomb 3, gomb 3/ "_cp1252},
    {"Most légyiszves nyomd meg ötször az 4. gombot"_cp1252,
     "/gomb 4, gomb 4, gomb 4, gomb 4, gomb 4/ "_cp1252},
    {"Most légyiszves nyomd meg ötször az 5. gombot"_cp1252,
     "/gomb 5, gomb 5, gomb 5, gomb 5, gomb 5/ "_cp1252},
    {"Most légyiszves nyomd meg ötször az 6. gombot"_cp1252,
     "/gomb 6, gomb 6, gomb 6, gomb 6, gomb 6/ "_cp1252},
}};

// ---- The game's commands -----------------------------------------------------------------

// The commands the pages name between slashes, word for word as the game takes them: a press
// of a button is the first with the button's number after it. Ctrl+Shift+C puts the page's
// commands on the clipboard, one a line, for the game's client to take as typed.
inline constexpr Line kPressCommand = "gomb "_cp1252;
inline constexpr Line kLookCommand = "nez tabla"_cp1252;

// The solution list's context menu: the copy of the whole list, as Ctrl+C makes it, and the
// copy of the solution's commands, as Ctrl+Shift+C makes it.
inline constexpr Line kCopyListCaption = "&Másolás"_cp1252;
inline constexpr Line kCopyCommandsCaption = "&Parancsok másolása"_cp1252;

// ---- Messages -----------------------------------------------------------------------------

inline constexpr Line kMismatchMessage =
    "A megváltozott szám nem megfelelô. Valószínüleg elépelted."_cp1252;

// The internal-error message, line by line; the blanks in front are part of the lines.
inline constexpr Line kInternalErrorLine1 =
    "Nem tudom, hogy mit csináltál, de ezt a szöveget nem lenne szabad látnod."_cp1252;
inline constexpr Line kInternalErrorLine2 = "A program ki fog lépni!"_cp1252;
inline constexpr Line kInternalErrorLine3 =
    "Ha van rá módod, akkor szólj légyszi nekem, hogy ezt a hibát kaptad."_cp1252;
inline constexpr Line kInternalErrorLine4Suffix = "E-mail címen elérsz."_cp1252;
inline constexpr Line kInternalErrorLine5 = "Elôre köszi."_cp1252;
inline constexpr int kInternalErrorLine2Indent = 33;
inline constexpr int kInternalErrorLine5Indent = 39;
inline constexpr int kInternalErrorLine6Indent = 72;

// ---- The solution listing -----------------------------------------------------------------

inline constexpr Line kTaskHeader = "A feladat:"_cp1252;
inline constexpr Line kTaskFrom = " számból kirakni a "_cp1252;
inline constexpr Line kTaskTo = " számot."_cp1252;
inline constexpr Line kSolutionHeader = "Megoldás:"_cp1252;
inline constexpr Line kPressInfix = ". gomb "_cp1252;
inline constexpr Line kPressGap = "   "_cp1252;
inline constexpr Line kPressArrow = " => "_cp1252;

inline constexpr std::array<Line, 6> kClosingDirections = {
    "Miután megnyomkodtad a gombokat elteleportálódsz."_cp1252,
    "Onnan menj nyugatra, és ott vedd fel a tekercset"_cp1252,
    "a földröl. Utánna menj északra, majd a hallba."_cp1252,
    "A hallból pedig 2 keletre Selmiahoz. Add Selmianak a"_cp1252,
    "tekercset, es máris megvan a varázsbot varázslatod."_cp1252,
    "További jó játékot! :)"_cp1252,
};

} // namespace wizard::texts
