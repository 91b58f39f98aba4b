// The label rule: lines broken at spaces only, within the box's width; a box that never grows.

#include <QTest>

#include "runtime/fonts.h"
#include "runtime/labelwidget.h"
#include "runtime/wrap.h"
#include "tests/support.h"

namespace {

// A monospaced font whose every character is 6 pixels wide, so that widths count characters.
QFont monospaced()
{
    // The 6-pixel width is only assumed here; initTestCase checks it, and every width in the wrap
    // rows is a count of characters times 6.
    return rt::fontFor({"Courier", 7.5});
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testing::initProgram();
        // Ten characters must advance exactly 60 pixels, or every row below would measure against
        // the wrong width, so a mismatching font fails the whole run at once.
        QCOMPARE(QFontMetricsF(monospaced()).horizontalAdvance(QStringLiteral("0123456789")), 60.0);
    }

    void wrapAtSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("a slash keeps its words together")
            << "Probleme bei der Installation/beim Spielen?" << 20
            << QStringList{"Probleme bei der", "Installation/beim", "Spielen?"};
        QTest::newRow("a hyphen ends no line") << "dieser Sch***- Level auf Mac" << 13
                                               << QStringList{"dieser", "Sch***- Level", "auf Mac"};
        QTest::newRow("a hyphenated word stays whole")
            << "des Tisch-Wads" << 11 << QStringList{"des", "Tisch-Wads"};
        QTest::newRow("doubled blanks inside a line stay")
            << "dass  jetzt genau" << 11 << QStringList{"dass  jetzt", "genau"};
        QTest::newRow("blanks at a break are dropped") << "ab  cd" << 3 << QStringList{"ab", "cd"};
        // "die" fits in 4 characters, but "Zimtsterne" is 10 wide with no space inside, so it is
        // cut every 4 characters: Zimt, ster, ne.
        QTest::newRow("a word wider than the box breaks at its edge")
            << "die Zimtsterne" << 4 << QStringList{"die", "Zimt", "ster", "ne"};
        QTest::newRow("the rest of a broken word goes on with the next words")
            << "Zimtsterne ab" << 6 << QStringList{"Zimtst", "erne", "ab"};
        QTest::newRow("a word wider than the box, in the middle of a text")
            << "ab Zimtsterne cd" << 4 << QStringList{"ab", "Zimt", "ster", "ne", "cd"};
        // "ab   cd" is 7 characters wide, one more than the box, so the three blanks count towards
        // the width and force the break.
        QTest::newRow("several blanks in a row count their width")
            << "ab   cd" << 6 << QStringList{"ab", "cd"};
        QTest::newRow("several blanks in a row inside a line stay")
            << "ab   cd ef" << 7 << QStringList{"ab   cd", "ef"};
        QTest::newRow("several blanks in a row at a break are dropped")
            << "ab   cd" << 4 << QStringList{"ab", "cd"};
        QTest::newRow("blanks before the first word stay")
            << "  ab cd" << 5 << QStringList{"  ab", "cd"};
        QTest::newRow("a text that ends in a blank keeps it where it fits")
            << "ab cd " << 6 << QStringList{"ab cd "};
        // "ab cd" fills the 5 characters exactly; the trailing blank would make 6, so it is
        // dropped instead of starting a new line.
        QTest::newRow("a text that ends in a blank drops it at the edge")
            << "ab cd " << 5 << QStringList{"ab cd"};
        QTest::newRow("a text that ends in blanks past a break")
            << "ab cd   " << 3 << QStringList{"ab", "cd"};
        // With a width of zero no character fits, yet each line still takes one, so the wrap
        // always moves forward.
        QTest::newRow("a box narrower than a character shows one on each line")
            << "ab" << 0 << QStringList{"a", "b"};
        QTest::newRow("a text that fits is one line") << "English" << 10 << QStringList{"English"};
        QTest::newRow("an exact fit is one line")
            << "0123456789" << 10 << QStringList{"0123456789"};
        // An empty text gives no lines at all, not a single empty one.
        QTest::newRow("no text, no line") << "" << 10 << QStringList{};
    }

    void wrapAtSpaces()
    {
        QFETCH(QString, text);
        QFETCH(int, characters);
        // The width is a whole number of characters, so an exact fit lands right on the box edge.
        const QStringList lines = rt::wrapAtSpaces(text, monospaced(), characters * 6.0);
        QTEST(lines, "lines");
    }

    // The box keeps its size whatever its text; what falls below its lower edge is not shown.
    void boxNeverGrows()
    {
        QWidget window;
        rt::LabelWidget label(&window);
        label.setFont(monospaced());
        // The box is 10 characters wide and 30 pixels high.
        label.setGeometry(10, 10, 60, 30);
        const QFontMetrics metrics(monospaced());
        label.setText(QStringLiteral("eins zwei drei vier fuenf sechs sieben acht neun zehn"));
        QCOMPARE(label.geometry(), QRect(10, 10, 60, 30));
        // The wrapped text needs more height than 30 pixels, yet the geometry stayed the same.
        QVERIFY(label.lines().size() * metrics.height() > 30);
        QCOMPARE(label.sizeHint().isValid(), false);
    }

    // A click anywhere in the box, also where no letter is, belongs to the label.
    void takesClicksOnItsTransparentParts()
    {
        QWidget window;
        window.resize(200, 100);
        rt::LabelWidget label(&window);
        label.setGeometry(10, 10, 150, 60);
        label.setText(QStringLiteral("x"));
        int clicks = 0;
        label.onClick = [&clicks] { ++clicks; };
        window.show();
        // Clicks reach the label only after the window is actually exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // These are the box's first pixel, an inner point, and its last pixel (10 + 150 - 1, 10 +
        // 60 - 1), none of them under the single letter.
        for (const QPoint point : {QPoint(11, 11), QPoint(150, 60), QPoint(159, 69)})
            testing::clickAt(&window, point);
        QCOMPARE(clicks, 3);
        // This point is inside the window but outside the box, so the count must stay at 3.
        testing::clickAt(&window, QPoint(165, 75));
        QCOMPARE(clicks, 3);
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
