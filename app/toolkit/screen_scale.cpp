#include "app/toolkit/screen_scale.h"

#include <vector>

#include <QGuiApplication>
#include <QScreen>

#include "app/core/window_model.h"
#include "app/painting/twips.h"
#include "app/session/scale_limits.h"

namespace quorlendix {

namespace {

ScreenScale ScaleOf(const QScreen& screen)
{
    const double ratio = screen.devicePixelRatio();
    // At a scale the window cannot be drawn at, the screen may have no size
    // that an int holds.
    if (!DrawableScale(ratio)) {
        return {ratio, 0, 0};
    }
    const QRect available = screen.availableGeometry();
    return {ratio, available.width(), available.height()};
}

}  // namespace

std::string ScaleRefusal()
{
    const QScreen* start = QGuiApplication::primaryScreen();  // where a new window opens
    if (start == nullptr) {
        return {};
    }
    std::vector<ScreenScale> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(ScaleOf(*screen));
    }
    return RefuseScale(ScaleFromEnvironment(), screens, ScaleOf(*start),
                       {TwipsToPixels(WindowModel::kClientWidth), TwipsToPixels(WindowModel::kClientHeight)});
}

}  // namespace quorlendix
