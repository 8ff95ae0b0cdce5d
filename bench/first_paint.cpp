#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quorlendix::bench {

namespace {

class QuitAfterFirstPaint final : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The paint event is delivered while the toolkit syncs its backing
            // store, which it flushes to the screen before the event loop takes
            // up the next posted event: this quit.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

void EndAtFirstPaint(QWidget& window)
{
    new QuitAfterFirstPaint(window);  // owned by the window
}

}  // namespace quorlendix::bench
