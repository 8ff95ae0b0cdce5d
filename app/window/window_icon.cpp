#include "app/window/window_icon.h"

#include <QImage>
#include <QPixmap>

#include "icon_pixels.h"

namespace quorlendix {

// The pixels as the build wrote them from the picture: the toolkit takes
// them as they stand. Read from the picture itself, even from the resources
// or compiled in, they would first be parsed, colour by colour, as the
// window is made.
QIcon WindowIcon()
{
    const QImage picture(reinterpret_cast<const uchar*>(kIconPixels), kIconWidth, kIconHeight,
                         QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(picture));  // a copy of its own
}

}  // namespace quorlendix
