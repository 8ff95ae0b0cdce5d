// What the toolkit costs on its own: the least Widgets window with the
// game's client size and ten push buttons, gone after its first paint.
// Start-up and memory of the game are measured against it.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char* argv[])
{
    constexpr int kWidth = 460;
    constexpr int kHeight = 486;
    constexpr int kButtons = 10;
    constexpr int kPitch = 44;

    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kWidth, kHeight);
    for (int i = 0; i < kButtons; ++i) {
        auto* button = new QPushButton(QString::number(i), &window);
        button->setGeometry(8 + i * kPitch, 16, kPitch - 8, 25);
    }
    quorlendix::bench::EndAtFirstPaint(window);
    window.show();
    return QApplication::exec();
}
