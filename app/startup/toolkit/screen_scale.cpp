/*
 * Describes the toolkit's screens by ratio and available size and hands them, with the window's
 * size, to RefuseScale and ScaleToDrawAt, which decide. Both entry points need the QGuiApplication
 * to exist, and return empty where it has no primary screen.
 */
#include "app/startup/toolkit/screen_scale.h"

#include <cmath>
#include <vector>

#include <QGuiApplication>
#include <QScreen>

#include "app/core/twips.h"
#include "app/core/window_model.h"

namespace quorlendix {

namespace {

ScreenScale ScaleOf(const QScreen& screen)
{
    const double ratio = screen.devicePixelRatio();
    // Below the smallest scale the screen may have no size that an int holds.
    if (!std::isfinite(ratio) || ratio < kSmallestScale) {
        return {ratio, 0, 0};
    }
    const QRect available = screen.availableGeometry();
    return {ratio, available.width(), available.height()};
}

constexpr WindowSize kWindowSize{TwipsToPixels(WindowModel::kClientWidth), TwipsToPixels(WindowModel::kClientHeight)};

// Where a new window opens.
const QScreen* StartScreen()
{
    return QGuiApplication::primaryScreen();
}

}  // namespace

std::string ScaleRefusal(const ScaleVariables& player)
{
    const QScreen* start = StartScreen();
    if (start == nullptr) {
        return {};
    }
    std::vector<ScreenScale> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(ScaleOf(*screen));
    }
    return RefuseScale(player, screens, ScaleOf(*start), kWindowSize);
}

std::optional<double> FactorToFitTheDesktopScale(const ScaleVariables& player)
{
    const QScreen* start = StartScreen();
    if (start == nullptr) {
        return {};
    }
    const ScreenScale desktop = ScaleOf(*start);
    const double scale = ScaleToDrawAt(player, desktop, kWindowSize);
    // NaN equals nothing, itself included, so the comparison alone would let it through to the
    // division.
    if (scale == desktop.ratio || std::isnan(desktop.ratio)) {
        return {};
    }
    // QT_SCALE_FACTOR multiplies the desktop's ratio, so the wanted scale is divided by it: to
    // draw at 1.5 on a desktop at 2, the factor is 0.75.
    return scale / desktop.ratio;
}

}  // namespace quorlendix
