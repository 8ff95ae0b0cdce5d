#include "app/window/window_icon.h"

#include <QPixmap>

namespace quorlendix {

namespace {

// The picture itself, as C source: the toolkit's built-in reader of such
// pictures draws it at once. Read as a file, even from the resources, the
// picture would first be offered to every image format plugin installed,
// each of them loaded to be asked whether it can read it.
#include "app/window/icon.xpm"

}  // namespace

QIcon WindowIcon()
{
    return QIcon(QPixmap(quorlendix_icon));
}

}  // namespace quorlendix
