// The window moving between screens of different device-pixel ratios: run on
// the offscreen platform with the screens of two_screens.json.

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include "app/window/tests/window_fixture.h"

using namespace quorlendix;
using namespace quorlendix::testing;

class ScreenRatioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 3); }

    // Mid-row in a Game 1 with the secret 1234.
    void init()
    {
        QVERIFY(fixture_.open());
        fixture_.startGame1(QStringLiteral("1234"));
        fixture_.type(QStringLiteral("12"));
    }
    void cleanup() { fixture_.close(); }

    // rowsDrawn is how far the board repaint counted: 0 when it did not run.
    // The open row "12" stands at (700, 900) twips at the ratio of the screen.
    void newRatioRebuildsTheScreen_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("rowsDrawn");
        QTest::newRow("a screen of twice the ratio") << QPoint(1200, 100) << "double" << qreal(2) << 1;
        QTest::newRow("another screen of the same ratio") << QPoint(2200, 100) << "plain too" << qreal(1) << 0;
    }
    void newRatioRebuildsTheScreen()
    {
        QFETCH(QPoint, to);
        QFETCH(QString, screen);
        QFETCH(qreal, ratio);
        QFETCH(int, rowsDrawn);
        GameWindow& window = fixture_.window();
        QCOMPARE(window.devicePixelRatioF(), qreal(1));

        window.move(to);

        QTRY_COMPARE(window.screen()->name(), screen);
        QCOMPARE(window.devicePixelRatioF(), ratio);
        QCOMPARE(fixture_.state().loopIndex, rowsDrawn);
        const QImage page = fixture_.picture();
        QCOMPARE(page.devicePixelRatio(), ratio);
        QCOMPARE(MisplacedInk(page, QStringLiteral("12"), 700, 900, window.palette().color(QPalette::Button)),
                 QString());
    }

private:
    WindowFixture fixture_;
};

QTEST_MAIN(ScreenRatioTest)
#include "screen_ratio_test.moc"
