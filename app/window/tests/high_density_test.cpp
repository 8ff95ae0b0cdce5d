// The window on a screen of twice the pixel density (run with
// QT_SCALE_FACTOR=2): the same picture at twice the pixel coordinates, its
// glyphs drawn at the finer resolution rather than enlarged.

#include <QPainter>
#include <QPalette>
#include <QTest>

#include "app/window/tests/window_fixture.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

const QColor kRulesPurple(64, 0, 64);

// How many of the ink pixels of region have the text's own colour; the rest
// are the shades of its edges.
double SolidShare(const QImage& image, const QRect& region, QColor background, QColor colour)
{
    const QRect ink = InkBox(image, region, background);
    int inked = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            inked += image.pixelColor(x, y) != background ? 1 : 0;
        }
    }
    return inked == 0 ? 0 : static_cast<double>(CountPixels(image, ink, colour)) / inked;
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(fixture_.open());
        QCOMPARE(fixture_.window().devicePixelRatioF(), qreal(2));
    }
    void cleanup() { fixture_.close(); }

    void textStandsAtTwiceItsPixelCoordinates_data()
    {
        QTest::addColumn<bool>("game1");  // else the rules of Game 1
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Two blank cells of 11 pixels before the title: 330 twips.
        QTest::newRow("title of the rules") << false << QStringLiteral("Игра ''Тарвиклон 1''.") << 330 << 0;
        QTest::newRow("a won row") << true << QStringLiteral("1234 $$$$") << 700 << 900;
        QTest::newRow("message of a win") << true << QStringLiteral("Комбинация угадана.") << 1900 << 6850;
    }
    void textStandsAtTwiceItsPixelCoordinates()
    {
        QFETCH(bool, game1);
        QFETCH(QString, text);
        QFETCH(int, x);
        QFETCH(int, y);
        if (game1) {
            fixture_.startGame1(QStringLiteral("1234"));
            fixture_.type(QStringLiteral("1234"));
        } else {
            fixture_.deliver(Click(Button::Command1));
            y = TitleY();
        }
        const QImage page = fixture_.picture();
        QCOMPARE(page.size(), QSize(920, 972));

        QCOMPARE(MisplacedInk(page, text, x, y, Face()), QString());
    }

    // An enlarged picture of ratio 1 has shaded edges twice as wide as the
    // glyphs drawn at ratio 2, so fewer of its ink pixels are solid.
    void glyphsAreDrawnAtTheFinerResolution()
    {
        fixture_.deliver(Click(Button::Command1));
        const QImage page = fixture_.picture();
        QImage single(460, 486, QImage::Format_ARGB32_Premultiplied);
        single.setDevicePixelRatio(1);
        fixture_.window().render(&single);
        const QImage enlarged = single.scaled(920, 972, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        const QRect rules(0, 2 * TitleY() / 15, 920, 972 - 2 * TitleY() / 15);
        const double drawn = SolidShare(page, rules, Face(), kRulesPurple);
        const double blown = SolidShare(enlarged, rules, Face(), kRulesPurple);
        QVERIFY2(drawn > blown + 0.1,
                 qPrintable(QStringLiteral("solid share %1 drawn, %2 enlarged").arg(drawn).arg(blown)));
    }

private:
    [[nodiscard]] QColor Face() const { return fixture_.window().palette().color(QPalette::Button); }

    // The title is the fifth line of the rules, below four blank ones.
    [[nodiscard]] int TitleY() const
    {
        const auto& items = fixture_.window().game().window.items();
        return items.empty() ? 0 : items.front().y;
    }

    WindowFixture fixture_;
};

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
