#include "app/startup/toolkit/window_fonts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include "app/core/twips.h"
#include "app/startup/toolkit/qt_text_metrics.h"
#include "game2/board2.h"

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
// layout. The design's face wins where it is installed, then its stand-ins
// in order; where none is, the game chooses for the page, and leaves the
// buttons to the toolkit's fallback.
std::optional<QString> InstalledFamily(const QStringList& installed, const QString& design, const QStringList& standIns)
{
    if (installed.contains(design, Qt::CaseInsensitive)) {
        return design;
    }
    const auto found = std::find_if(standIns.begin(), standIns.end(), [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    return found != standIns.end() ? std::optional(*found) : std::nullopt;
}

// Among the faces with Cyrillic, those of one width for every character
// first, as the boards are laid out in cells; of each kind, the one the
// toolkit's fallback gives for the window font first, then in the font
// configuration's order. Without any, the design's name, and the toolkit's
// fallback has the last word (the game refuses to start without Cyrillic).
QString FaceForThePage()
{
    const QStringList cyrillic = QFontDatabase::families(QFontDatabase::Cyrillic);
    QFont wanted(kWindowFamily);
    wanted.setStyleHint(QFont::TypeWriter);
    const QString fallback = QFontInfo(wanted).family();
    const auto rank = [&fallback](const QString& family) {
        return std::pair(!QFontDatabase::isFixedPitch(family), family != fallback);
    };
    const auto best = std::min_element(cyrillic.begin(), cyrillic.end(),
                                       [&rank](const QString& a, const QString& b) { return rank(a) < rank(b); });
    return best != cyrillic.end() ? *best : kWindowFamily;
}

// The largest sizes of the face, each at most the design's, at which every
// page fits the window.
PixelSizes SizesThatFit(const QString& family)
{
    PixelSizes design;
    for (const double points : {WindowModel::kWindowFontSize, kNormalFontSize, kLargeFontSize}) {
        design.emplace(PointsToPixelSize(points), PointsToPixelSize(points));
    }
    FaceMeasures measures(family);
    return ShrinkToFit(design, [&measures](const PixelSizes& sizes) {
        measures.setSizes(sizes);
        std::set<int> atFault;
        for (const double points : SizesAtFault(measures)) {
            atFault.insert(PointsToPixelSize(points));
        }
        return atFault;
    });
}

}  // namespace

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

const WindowFonts::Families& WindowFonts::families() const
{
    if (!families_) {
        const QStringList installed = QFontDatabase::families();
        const QString button = InstalledFamily(installed, kButtonFamily, kButtonStandIns).value_or(kButtonFamily);
        if (const auto window = InstalledFamily(installed, kWindowFamily, kWindowStandIns)) {
            families_ = Families{*window, button, {}};
        } else {
            const QString face = FaceForThePage();
            families_ = Families{face, button, SizesThatFit(face)};
        }
    }
    return *families_;
}

const SizedFont& WindowFonts::atSize(double points) const
{
    const int designSize = PointsToPixelSize(points);
    auto found = byPixelSize_.find(designSize);
    if (found == byPixelSize_.end()) {
        const Families& face = families();
        const int pixelSize = PixelSizeFor(face.windowSizes, designSize);
        found = byPixelSize_.emplace(designSize, MakeWindowFont(face.window, pixelSize)).first;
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
