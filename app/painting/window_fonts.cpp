#include "app/painting/window_fonts.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include "app/painting/twips.h"

namespace quorlendix {

namespace {

// The design's faces, each with the installed faces that stand in for it,
// nearest first. Liberation Mono has the metrics of the window font; the
// button font has no metric twin, so the nearest plain sans face stands in.
const QString kWindowFamily = QStringLiteral("Courier New");
const QStringList kWindowStandIns{QStringLiteral("Liberation Mono")};
const QString kButtonFamily = QStringLiteral("MS Sans Serif");
const QStringList kButtonStandIns{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
constexpr int kButtonPixelSize = 16;  // 12 points

// A face is asked for by the name it is installed under: a family the
// toolkit does not know sends every size and weight of it through
// fontconfig's fallback matching before any stand-in is tried. Naming the
// face also keeps fontconfig's own choice of a fallback from changing the
// layout. The design's face wins where it is installed; where neither it
// nor a stand-in is, the toolkit's fallback has the last word.
QString InstalledFamily(const QStringList& installed, const QString& design, const QStringList& standIns)
{
    if (installed.contains(design, Qt::CaseInsensitive)) {
        return design;
    }
    const auto found = std::find_if(standIns.begin(), standIns.end(), [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    return found != standIns.end() ? *found : design;
}

SizedFont MakeWindowFont(const QString& family, int pixelSize)
{
    QFont font(family);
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

const WindowFonts::Families& WindowFonts::families() const
{
    if (!families_) {
        const QStringList installed = QFontDatabase::families();
        families_ = Families{InstalledFamily(installed, kWindowFamily, kWindowStandIns),
                             InstalledFamily(installed, kButtonFamily, kButtonStandIns)};
    }
    return *families_;
}

const SizedFont& WindowFonts::atSize(double points) const
{
    const int pixelSize = PointsToPixelSize(points);
    auto found = byPixelSize_.find(pixelSize);
    if (found == byPixelSize_.end()) {
        found = byPixelSize_.emplace(pixelSize, MakeWindowFont(families().window, pixelSize)).first;
    }
    return found->second;
}

QStringList WindowFonts::facesLookedFor()
{
    return QStringList{kWindowFamily} + kWindowStandIns + QStringList{kButtonFamily} + kButtonStandIns;
}

QFont WindowFonts::buttonFont(bool bold) const
{
    QFont font(families().button);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kButtonPixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace quorlendix
