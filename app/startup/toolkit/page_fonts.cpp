#include "app/startup/toolkit/page_fonts.h"

#include <QFontDatabase>

#include "app/startup/toolkit/window_fonts.h"

namespace quorlendix {

std::string NoFontForThePage()
{
    // The toolkit's fallback finds a face for the page among those with the
    // script wherever the window's own are missing.
    if (!QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty()) {
        return {};
    }
    return "quorlendix: no installed font can draw the page's Cyrillic text; looked for " +
           WindowFonts::facesLookedFor().join(QStringLiteral(", ")).toStdString() +
           "; fonts-liberation or fonts-dejavu gives them";
}

}  // namespace quorlendix
