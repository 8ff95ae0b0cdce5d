// The page under the palettes players' desktops give it: every text of every
// screen measured from the painted pixels, its ink against the page around
// it. On the toolkit's light default the design's colours stand exactly as
// chosen; on any other palette each text stands at 4.5:1 or more and keeps
// its colour's hue.

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include "app/core/end_messages.h"
#include "app/core/readable_colours.h"
#include "app/startup/toolkit/window_fonts.h"
#include "app/window/tests/window_fixture.h"
#include "tests/support/fakes.h"

using namespace quorlendix;
using namespace quorlendix::testing;

namespace {

// A palette as a desktop sets it: its face and text (what the page reads)
// and, so that the buttons agree, the window's. The dark ones are the
// toolkit's faces and texts under KDE's Breeze Dark colours, GTK's dark
// Adwaita and qt6ct's darker scheme.
struct DesktopPalette {
    QColor face;
    QColor text;
};

// A screen of the game and how a player reaches it from a fresh window.
enum class Shown { Rules1, Rules2, Game1Won, Game1Lost, Game2Solved, Game2PlayersError };

const QFont& FontAt(double points)
{
    static const WindowFonts fonts;
    return fonts.atSize(points).font;
}

// What stands on the page: the last text printed at each place, the texts
// printed before it at the same place being covered by it.
std::vector<DrawnItem> TextsShown(const WindowModel& window)
{
    std::map<std::pair<int, int>, DrawnItem> shown;
    for (const DrawnItem& item : window.items()) {
        const bool blank = std::all_of(item.text.begin(), item.text.end(), [](char16_t c) { return c == u' '; });
        if (item.kind == ItemKind::TextRun && !blank) {
            shown.insert_or_assign(std::pair{item.x, item.y}, item);
        }
    }
    std::vector<DrawnItem> texts;
    texts.reserve(shown.size());
    for (auto& [place, item] : shown) {
        texts.push_back(item);
    }
    return texts;
}

// The cells of a text as it is printed at its place.
QRect CellsOf(const DrawnItem& item)
{
    const QFontMetrics metrics(FontAt(item.fontSize));
    const QString text = QString::fromStdU16String(item.text);
    return QRect(qRound(item.x / 15.0), qRound(item.y / 15.0), metrics.horizontalAdvance(text), metrics.height());
}

Colour ColourOf(const QColor& c)
{
    return Rgb(c.red(), c.green(), c.blue());
}

// Red clearly above the other two: the colour of the solved row.
bool Reddish(const QColor& c)
{
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

double HueDegrees(const QColor& c)
{
    const double degrees =
        std::atan2(std::numbers::sqrt3 * (c.green() - c.blue()), 2 * c.red() - c.green() - c.blue()) * 180 /
        std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

double HueDistance(const QColor& a, const QColor& b)
{
    const double d = std::abs(HueDegrees(a) - HueDegrees(b));
    return std::min(d, 360 - d);
}

}  // namespace

Q_DECLARE_METATYPE(DesktopPalette)
Q_DECLARE_METATYPE(Shown)

class PalettesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture_.open()); }
    void cleanup() { fixture_.close(); }

    // The palette the toolkit paints with where the desktop gives none is
    // the one the game takes for its light default.
    void theToolkitsOwnPaletteIsTakenForItsLightDefault()
    {
        const QPalette palette = QGuiApplication::palette();
        QVERIFY(IsToolkitLightDefault(
            {ColourOf(palette.color(QPalette::Button)), ColourOf(palette.color(QPalette::ButtonText))}));
    }

    void everyTextIsReadableOnThePage_data()
    {
        QTest::addColumn<DesktopPalette>("desktop");
        QTest::addColumn<Shown>("screen");
        const QPalette own = QGuiApplication::palette();
        const std::vector<std::pair<const char*, DesktopPalette>> palettes{
            {"light default", {own.color(QPalette::Button), own.color(QPalette::ButtonText)}},
            {"KDE dark", {QColor(49, 54, 59), QColor(239, 240, 241)}},
            {"GTK dark", {QColor(50, 50, 50), QColor(240, 240, 240)}},
            {"qt6ct dark", {QColor(66, 66, 69), Qt::white}},
            {"white on black", {Qt::black, Qt::white}},
            {"black on white", {Qt::white, Qt::black}},
        };
        const std::vector<std::pair<const char*, Shown>> screens{
            {"rules 1", Shown::Rules1},
            {"rules 2", Shown::Rules2},
            {"Game 1 won", Shown::Game1Won},
            {"Game 1 lost", Shown::Game1Lost},
            {"Game 2 solved", Shown::Game2Solved},
            {"Game 2 player's error", Shown::Game2PlayersError},
        };
        for (const auto& [paletteName, desktop] : palettes) {
            for (const auto& [screenName, screen] : screens) {
                QTest::addRow("%s, %s", paletteName, screenName) << desktop << screen;
            }
        }
    }
    void everyTextIsReadableOnThePage()
    {
        QFETCH(DesktopPalette, desktop);
        QFETCH(Shown, screen);
        const bool lightDefault = desktop.face == QGuiApplication::palette().color(QPalette::Button) &&
                                  desktop.text == QGuiApplication::palette().color(QPalette::ButtonText);
        setPalette(desktop);
        reach(screen);

        const QImage page = fixture_.picture();
        const std::vector<DrawnItem> texts = TextsShown(fixture_.window().game().window);
        QVERIFY(!texts.empty());
        for (const DrawnItem& item : texts) {
            const QRect cells = CellsOf(item);
            const QColor face = CommonestColour(page, cells);
            const QColor ink = CommonestColour(page, cells, face);
            const QString what = QString::fromStdU16String(item.text);
            QVERIFY2(ink.isValid(), qPrintable(u"no ink for "_qs + what));
            QCOMPARE(face, desktop.face);
            const double ratio = ContrastRatio(ColourOf(ink), ColourOf(face));
            qInfo("%5.2f:1  %s on %s  %s", ratio, qPrintable(ink.name()), qPrintable(face.name()), qPrintable(what));
            const QColor design = DesignColour(item.colour, desktop);
            if (lightDefault) {
                QCOMPARE(ink, design);
                continue;
            }
            QVERIFY2(ratio >= kReadableContrast, qPrintable(u"%1:1 for "_qs.arg(ratio, 0, 'f', 2) + what));
            if (design.hsvSaturation() > 0) {
                QVERIFY2(HueDistance(ink, design) <= 6,
                         qPrintable(what + u" in "_qs + ink.name() + u" for "_qs + design.name()));
            }
        }
    }

    // The solved row stays the one row in red: on every palette its ink is
    // another colour than the rows around it.
    void theSolvedRowStandsOutOfTheBoard_data()
    {
        QTest::addColumn<DesktopPalette>("desktop");
        QTest::newRow("KDE dark") << DesktopPalette{QColor(49, 54, 59), QColor(239, 240, 241)};
        QTest::newRow("white on black") << DesktopPalette{Qt::black, Qt::white};
        QTest::newRow("black on white") << DesktopPalette{Qt::white, Qt::black};
    }
    void theSolvedRowStandsOutOfTheBoard()
    {
        QFETCH(DesktopPalette, desktop);
        setPalette(desktop);
        fixture_.startGame1(u"1234"_qs);
        fixture_.type(u"55661234"_qs);

        const QImage page = fixture_.picture();
        const QRect missed = CellsOf({ItemKind::TextRun, 700, 900, 0, 14.25, Text(u"5566")});
        const QRect solved = CellsOf({ItemKind::TextRun, 700, 1240, 0, 14.25, Text(u"1234 $$$$")});
        const QColor rowInk = CommonestColour(page, missed, desktop.face);
        const QColor solvedInk = CommonestColour(page, solved, desktop.face);
        QVERIFY2(Reddish(solvedInk), qPrintable(u"the solved row in "_qs + solvedInk.name()));
        QVERIFY2(!Reddish(rowInk), qPrintable(u"the missed row in "_qs + rowInk.name()));
    }

private:
    void setPalette(const DesktopPalette& desktop) const
    {
        QPalette palette = fixture_.window().palette();
        for (const auto role : {QPalette::Button, QPalette::Window}) {
            palette.setColor(role, desktop.face);
        }
        for (const auto role : {QPalette::ButtonText, QPalette::WindowText}) {
            palette.setColor(role, desktop.text);
        }
        fixture_.window().setPalette(palette);
    }

    // The design's colour of a text: its own value, or the desktop's text.
    static QColor DesignColour(Colour colour, const DesktopPalette& desktop)
    {
        return IsSystemColour(colour) ? desktop.text : QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
    }

    void reach(Shown screen)
    {
        switch (screen) {
        case Shown::Rules1: fixture_.deliver(Click(Button::Command1)); break;
        case Shown::Rules2: fixture_.deliver(Click(Button::Command9)); break;
        case Shown::Game1Won:
            fixture_.startGame1(u"1234"_qs);
            fixture_.type(u"55661234"_qs);
            break;
        case Shown::Game1Lost:
            fixture_.startGame1(u"1234"_qs);
            fixture_.type(u"5555"_qs.repeated(51));
            break;
        case Shown::Game2Solved:
            // The first probe, 1111, is the code.
            fixture_.scriptDraws({0.5, DigitValue(1)});
            fixture_.deliver({Click(Button::Command9), Click(Button::Command9)});
            fixture_.type(u"4"_qs);
            break;
        case Shown::Game2PlayersError:
            // Five probes find no digit of 1 to 5, so the code is 6666 and
            // only "4" may answer its guess; a "0" all the same is the
            // player's error.
            fixture_.scriptDraws({0.5, DigitValue(1), DigitValue(3), DigitValue(2), DigitValue(4), DigitValue(5),
                                  PlaceValue(1), PlaceValue(2), PlaceValue(3), PlaceValue(4)});
            fixture_.deliver({Click(Button::Command9), Click(Button::Command9)});
            fixture_.type(u"00000"_qs);
            fixture_.buttonCaptioned(u'0')->setEnabled(true);
            fixture_.type(u"0"_qs);
            break;
        }
        QVERIFY(QTest::qWaitForWindowExposed(&fixture_.window()));
    }

    WindowFixture fixture_;
};

QTEST_MAIN(PalettesTest)
#include "palettes_test.moc"
