#include <QApplication>

#include "app/clock.h"
#include "app/random_draws.h"
#include "app/window/game_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORLENDIX_APP_ID));
    quorlendix::MersenneRandom random;
    quorlendix::SystemClock clock;
    quorlendix::GameWindow window(random, clock);
    window.show();
    return QApplication::exec();
}
