#include "app/window/window_fonts.h"

#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include "app/window/twips.h"

namespace quorlendix {

namespace {

const QString kWindowFamily = QStringLiteral("Courier New");
const QString kButtonFamily = QStringLiteral("MS Sans Serif");
constexpr int kButtonPixelSize = 16;  // 12 points

// Named explicitly so that fontconfig's choice of a fallback cannot change
// the layout. Liberation Mono has the metrics of the window font; the button
// font has no metric twin, so the nearest plain sans face stands in.
void RegisterSubstitutes()
{
    QFont::insertSubstitution(kWindowFamily, QStringLiteral("Liberation Mono"));
    QFont::insertSubstitutions(kButtonFamily, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

SizedFont MakeWindowFont(int pixelSize)
{
    QFont font(kWindowFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    // Character cells of whole pixels, as the board was laid out for: a line
    // of the rules screen 41 characters long fits the page at 11 pixels a
    // character, but not at the face's own 11.39. Letter spacing, unlike full
    // hinting, keeps the cells the same at every device-pixel ratio.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, std::round(advance) - advance);
    const QFontMetrics metrics(font);
    return {font, metrics.ascent(), metrics.height()};
}

}  // namespace

WindowFonts::WindowFonts()
{
    RegisterSubstitutes();
}

const SizedFont& WindowFonts::atSize(double points) const
{
    const int pixelSize = PointsToPixelSize(points);
    auto found = byPixelSize_.find(pixelSize);
    if (found == byPixelSize_.end()) {
        found = byPixelSize_.emplace(pixelSize, MakeWindowFont(pixelSize)).first;
    }
    return found->second;
}

QFont WindowFonts::buttonFont(bool bold)
{
    QFont font(kButtonFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kButtonPixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace quorlendix
