// The main road: the main window at start, each button opening its page, the return from a page,
// closes through a window's frame, and the end of the program.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "runtime/labelwidget.h"
#include "runtime/runtime.h"
#include "tests/support.h"
#include "viewer/forms.h"

using namespace testing::spots;

namespace {

// The four ways a button is worked. Mouse clicks the button's centre, and the three keys go to the
// button after it has taken the focus.
enum class Input { Mouse, Space, Return, Enter };

} // namespace

// Each test makes its own testing::Fresh, reads errors from it, and mostly starts the main window
// itself.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test.
    void initTestCase() { testing::initProgram(); }

    void startState()
    {
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        // Right after start only Form1 is loaded, and it is shown.
        QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
        QCOMPARE(main->windowTitle(), testing::designCaption("Form1"));
        // The window's whole geometry, not just its corner, equals the client area its design
        // gives.
        QCOMPARE(main->geometry(), testing::toRect(rt::clientArea(testing::designOf("Form1"))));
        QCOMPARE(testing::buttonCaptions(), testing::germanButtons());
        for (const char* label : {"Label1", "Label2", "Label3"})
            QCOMPARE(testing::textOf(quelmo::Form1(), label), testing::designText("Form1", label));
        // Label2 shows at start and Label1 is hidden; the language switch swaps these two.
        QVERIFY(quelmo::Form1()->control("Label2")->widget()->isVisible());
        QVERIFY(!quelmo::Form1()->control("Label1")->widget()->isVisible());
        // The focus starts on Command1.
        QCOMPARE(main->focusWidget(), quelmo::Form1()->control("Command1")->widget());
    }

    void tabMovesThroughTheButtonsInTabIndexOrder()
    {
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        // From Command1, Tab visits Command2, Command3, Command5, Command4, then Command1. The
        // sixth press checks that it wraps back to Command2.
        const QStringList order = {"Command2", "Command3", "Command5",
                                   "Command4", "Command1", "Command2"};
        for (const QString& expected : order) {
            QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
            // Checked first so that a window without a focus widget fails here and not in the
            // comparison.
            QVERIFY(main->focusWidget());
            QCOMPARE(main->focusWidget(),
                     quelmo::Form1()->control(expected.toStdString())->widget());
        }
    }

    void buttonOpensItsPage_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<Input>("input");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("clientArea");

        // Each input has a name that appears in the row tag.
        const std::pair<Input, const char*> inputs[] = {{Input::Mouse, "click"},
                                                        {Input::Space, "Space"},
                                                        {Input::Return, "Return"},
                                                        {Input::Enter, "Enter"}};
        // Five pages times four inputs give twenty rows, tagged for example "Command1 click".
        for (const char* page : {"Form2", "Form3", "Form4", "Form5", "Form6"}) {
            // Gives the Form1 button that opens this page.
            const char* button = testing::buttonOpening(page);
            for (const auto& [input, inputName] : inputs) {
                QTest::addRow("%s %s", button, inputName)
                    << QByteArray(button) << input << QByteArray(page)
                    << testing::designCaption(page)
                    << testing::toRect(rt::clientArea(testing::designOf(page)));
            }
        }
    }

    void buttonOpensItsPage()
    {
        QFETCH(QByteArray, button);
        QFETCH(Input, input);
        QFETCH(QByteArray, page);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        QWidget* buttonWidget = quelmo::Form1()->control(button.toStdString())->widget();
        switch (input) {
        case Input::Mouse:
            testing::clickAt(main, buttonWidget->geometry().center());
            break;
        case Input::Space:
            // The keys go to the focused widget, so the button takes the focus before each key
            // press.
            buttonWidget->setFocus();
            QTest::keyClick(main->windowHandle(), Qt::Key_Space);
            break;
        case Input::Return:
            buttonWidget->setFocus();
            QTest::keyClick(main->windowHandle(), Qt::Key_Return);
            break;
        case Input::Enter:
            buttonWidget->setFocus();
            // KeypadModifier marks the key as the keypad's Enter rather than Return.
            QTest::keyClick(main->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        }
        QVERIFY(fresh.errors().empty());
        // Opening a page hides Form1 but keeps it loaded.
        QVERIFY(!quelmo::Form1()->isVisible());
        QVERIFY(quelmo::Form1()->isLoaded());
        QVERIFY(testing::form(page)->isVisible());
        QWidget* pageWindow = testing::form(page)->window();
        QTEST(pageWindow->windowTitle(), "caption");
        // The page's geometry equals the client area of its design.
        QTEST(pageWindow->geometry(), "clientArea");
    }

    // Every page returns from its background and brings the main window back as it was hidden.
    void backgroundReturnsToTheMainWindow_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QPoint>("point");
        // Adds one row tagged "page where", with the button that opens the page and the point of
        // the spot in that page.
        const auto row = [](const char* page, const char* where, const Spot& spot) {
            QTest::addRow("%s %s", page, where) << QByteArray(testing::buttonOpening(page))
                                                << QByteArray(page) << testing::at(page, spot);
        };
        row("Form2", "left of the return hint", leftOf("Label2"));
        row("Form2", "between text and hint", between("Label1", "Label2"));
        row("Form2", "strip below the hint", below("Label2"));
        row("Form3", "below the story", below("Label1"));
        row("Form4", "gap between the columns", between("Label3", "Label14"));
        row("Form5", "between requirements and hints", between("Label4", "Label3"));
        row("Form6", "below the profile", below("Text1"));
    }

    void backgroundReturnsToTheMainWindow()
    {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, page);
        QFETCH(QPoint, point);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        // Remembered to check that the main window comes back exactly where it was.
        const QRect place = main->geometry();
        testing::clickButton(button.constData());
        QVERIFY(testing::form(page)->isVisible());
        testing::clickAt(testing::form(page)->window(), point);
        QVERIFY(fresh.errors().empty());
        // The background click unloads the page rather than only hiding it.
        QVERIFY(!testing::form(page)->isLoaded());
        // The same window object shows again, so Form1 was only hidden, not rebuilt.
        QCOMPARE(quelmo::Form1()->window(), main);
        QVERIFY(main->isVisible());
        QCOMPARE(main->geometry(), place);
        QCOMPARE(testing::buttonCaptions(), testing::germanButtons());
        QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
    }

    // The main window comes back with the focus on the button that opened the page, so the
    // keyboard opens the same page again.
    void keyboardReopensThePageAfterTheReturn_data()
    {
        // tabs counts Tab presses from the start focus on Command1, in the tab order checked
        // above.
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QPoint>("background");
        const auto row = [](const char* tag, int tabs, const char* page, const Spot& background) {
            QTest::newRow(tag) << tabs << QByteArray(testing::buttonOpening(page))
                               << QByteArray(page) << testing::at(page, background);
        };
        row("Command1, focused at start", 0, "Form2", leftOf("Label2"));
        row("Command2, one Tab", 1, "Form3", below("Label1"));
        row("Command3, two Tabs", 2, "Form4", between("Label3", "Label14"));
        // Three Tabs go Command2, Command3, Command5, and Command5 opens Form6.
        row("Command5, three Tabs", 3, "Form6", below("Text1"));
        row("Command4, four Tabs", 4, "Form5", between("Label4", "Label3"));
    }

    void keyboardReopensThePageAfterTheReturn()
    {
        QFETCH(int, tabs);
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, page);
        QFETCH(QPoint, background);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        QWidget* buttonWidget = quelmo::Form1()->control(button.toStdString())->widget();
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        // The button must hold the focus before Space works it.
        QCOMPARE(QApplication::focusWidget(), buttonWidget);
        QTest::keyClick(main->windowHandle(), Qt::Key_Space);
        QVERIFY(testing::form(page)->isVisible());

        testing::clickAt(testing::form(page)->window(), background);
        QVERIFY(!testing::form(page)->isLoaded());
        QVERIFY(main->isVisible());
        // QApplication::focusWidget reports the focus widget of the active window, so the main
        // window must be active before that comparison.
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(main->focusWidget(), buttonWidget);
        QCOMPARE(QApplication::focusWidget(), buttonWidget);
        // Space works the button that opened the page, so the same page opens again.
        QTest::keyClick(main->windowHandle(), Qt::Key_Space);
        QVERIFY(fresh.errors().empty());
        // Form1 is hidden behind the reopened page.
        QCOMPARE(testing::windowStates(),
                 QStringLiteral("Form1:hidden %1:shown").arg(QString::fromLatin1(page)));
    }

    // Clicks that reach a label or the bare background of the main window run nothing.
    void mainWindowClicksThatChangeNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        const auto row = [](const char* tag, const Spot& spot) {
            QTest::newRow(tag) << testing::at("Form1", spot);
        };
        row("hint, below its text", inside("Label3", BottomRight));
        // Five pixels right and down from the label's top-left corner, within its first letter.
        row("hint, its first letter", moved(inside("Label3", TopLeft), {5, 5}));
        row("small print, left end", inside("Label4", Left));
        row("small print, at the right edge", inside("Label4", BottomRight));
        row("background between the buttons", between("Command3", "Command2"));
        // A fixed point at the window's corner, outside every control.
        QTest::newRow("background, top-left corner") << QPoint(1, 1);
    }

    void mainWindowClicksThatChangeNothing()
    {
        QFETCH(QPoint, point);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        testing::clickAt(main, point);
        QVERIFY(fresh.errors().empty());
        QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
        // The main window object is unchanged, so nothing reloaded it.
        QCOMPARE(quelmo::Form1()->window(), main);
        QCOMPARE(testing::buttonCaptions(), testing::germanButtons());
    }

    void pageClosedThroughItsFrameBringsTheMainWindowBack_data()
    {
        QTest::addColumn<bool>("showFails");
        QTest::newRow("main window shown again") << false;
        // Makes Form1's Show fail while the page is closed through its frame.
        QTest::newRow("its Show fails: reported, and the program ends") << true;
    }

    void pageClosedThroughItsFrameBringsTheMainWindowBack()
    {
        QFETCH(bool, showFails);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        testing::clickButton("Command3");
        // The failure is planned after the page is opened, so only the Show that follows the close
        // meets it.
        if (showFails)
            rt::Runtime::global().planFailure(QStringLiteral("Form1"), QStringLiteral("Show"), -5);
        // visiblePage finds the page that Command3 opened.
        visiblePage()->close();
        if (showFails) {
            // Exactly one error is reported, and at the moment of that error Form1 is loaded but
            // hidden.
            QCOMPARE(fresh.errors().size(), std::size_t(1));
            QCOMPARE(fresh.statesAtErrors().front(), QStringLiteral("Form1:hidden"));
            // After the failed Show the program ends with status 1.
            QCOMPARE(rt::Runtime::global().exitStatus(), std::optional<int>(1));
            return;
        }
        QVERIFY(fresh.errors().empty());
        QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
        QCOMPARE(quelmo::Form1()->window(), main);
        QVERIFY(!rt::Runtime::global().exitStatus());
    }

    void mainWindowClosedThroughItsFrameEndsTheProgram_data()
    {
        QTest::addColumn<bool>("pageLoadedHidden");
        QTest::newRow("no page loaded") << false;
        QTest::newRow("a page loaded and hidden") << true;
    }

    void mainWindowClosedThroughItsFrameEndsTheProgram()
    {
        QFETCH(bool, pageLoadedHidden);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        if (pageLoadedHidden)
            rt::check(rt::Load(quelmo::Form4()));
        main->close();
        // Closing the main window unloads every window, including a page loaded only to be kept
        // hidden.
        QCOMPARE(testing::windowStates(), QString());
        QCOMPARE(rt::Runtime::global().exitStatus(), std::optional<int>(0));
    }

    // A start-up that leaves no window to click ends the program, after the error's message.
    void failingStartUpEndsTheProgram_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("Load of the main window") << "Load";
        QTest::newRow("Show of the main window") << "Show";
    }

    void failingStartUpEndsTheProgram()
    {
        QFETCH(QString, operation);
        testing::Fresh fresh;
        // Planned before run, so the main window's Load or Show fails during start-up itself.
        rt::Runtime::global().planFailure(QStringLiteral("Form1"), operation, -5);
        // With no window left to click, run returns 1 instead of entering the event loop.
        QCOMPARE(rt::Runtime::global().run(quelmo::startupForm()), 1);
        QCOMPARE(fresh.errors().size(), std::size_t(1));
        // The single error names the operation that failed.
        QCOMPARE(QString::fromLatin1(fresh.errors().front().operation), operation);
        QCOMPARE(testing::windowStates(), QString());
    }

private:
    // Returns the first visible instance other than Form1, compared by pointer, or nullptr when
    // none is visible.
    static QWidget* visiblePage()
    {
        for (const rt::FormRef& form : rt::Runtime::global().instances()) {
            if (form->isVisible() && form.get() != quelmo::Form1().get())
                return form->window();
        }
        return nullptr;
    }
};

// Generates main, which creates the application and runs every private slot as a test, each data
// function before its test.
QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
