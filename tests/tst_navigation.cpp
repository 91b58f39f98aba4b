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

using testing::twips;

namespace {

enum class Input { Mouse, Space, Return, Enter };

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }

    void startState()
    {
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Quelmo"));
        QCOMPARE(main->size(), QSize(638, 467));
        QCOMPARE(main->geometry().topLeft(), QPoint(76, 80));
        QCOMPARE(testing::buttonCaptions(), testing::germanButtons);
        QCOMPARE(testing::textOf(quelmo::Form1(), "Label2"), QStringLiteral("English"));
        QCOMPARE(testing::textOf(quelmo::Form1(), "Label1"), QStringLiteral("Deutsch"));
        QCOMPARE(testing::textOf(quelmo::Form1(), "Label3"),
                 QStringLiteral("Click to change language"));
        QVERIFY(quelmo::Form1()->control("Label2")->widget()->isVisible());
        QVERIFY(!quelmo::Form1()->control("Label1")->widget()->isVisible());
        QCOMPARE(main->focusWidget(), quelmo::Form1()->control("Command1")->widget());
        testing::saveSnapshot(main, QStringLiteral("form1"));
    }

    void tabMovesThroughTheButtonsInTabIndexOrder()
    {
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        const QStringList order = {"Command2", "Command3", "Command5",
                                   "Command4", "Command1", "Command2"};
        for (const QString& expected : order) {
            QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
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
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QPoint>("place");

        struct Row {
            const char* button;
            const char* page;
            int captionIndex;
            QSize size;
            QPoint place;
        };
        const Row rows[] = {
            {"Command1", "Form2", 0, {639, 467}, {206, 151}},
            {"Command2", "Form3", 1, {638, 468}, {206, 151}},
            {"Command3", "Form4", 2, {639, 465}, {220, 151}},
            {"Command4", "Form5", 3, {640, 464}, {220, 151}},
            {"Command5", "Form6", 4, {639, 468}, {220, 137}},
        };
        const std::pair<Input, const char*> inputs[] = {{Input::Mouse, "click"},
                                                        {Input::Space, "Space"},
                                                        {Input::Return, "Return"},
                                                        {Input::Enter, "Enter"}};
        for (const Row& row : rows) {
            for (const auto& [input, inputName] : inputs) {
                QTest::addRow("%s %s", row.button, inputName)
                    << QByteArray(row.button) << input << QByteArray(row.page)
                    << testing::germanButtons[row.captionIndex] << row.size << row.place;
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
            buttonWidget->setFocus();
            QTest::keyClick(main->windowHandle(), Qt::Key_Space);
            break;
        case Input::Return:
            buttonWidget->setFocus();
            QTest::keyClick(main->windowHandle(), Qt::Key_Return);
            break;
        case Input::Enter:
            buttonWidget->setFocus();
            QTest::keyClick(main->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        }
        QVERIFY(fresh.errors().empty());
        QVERIFY(!quelmo::Form1()->isVisible());
        QVERIFY(quelmo::Form1()->isLoaded());
        QVERIFY(testing::form(page)->isVisible());
        QWidget* pageWindow = testing::form(page)->window();
        QTEST(pageWindow->windowTitle(), "caption");
        QTEST(pageWindow->size(), "clientSize");
        QTEST(pageWindow->geometry().topLeft(), "place");
        if (input == Input::Mouse)
            testing::saveSnapshot(pageWindow,
                                  QString::fromLatin1(testing::form(page)->name()).toLower());
    }

    // Every page returns from its background and brings the main window back as it was hidden.
    void backgroundReturnsToTheMainWindow_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("Form2 left of the return hint")
            << QByteArray("Command1") << QByteArray("Form2") << twips(1000, 6800);
        QTest::newRow("Form2 between text and hint")
            << QByteArray("Command1") << QByteArray("Form2") << twips(5000, 6300);
        QTest::newRow("Form2 strip below the hint")
            << QByteArray("Command1") << QByteArray("Form2") << twips(5000, 6990);
        QTest::newRow("Form3 below the story")
            << QByteArray("Command2") << QByteArray("Form3") << twips(5000, 5000);
        QTest::newRow("Form4 gap between the columns")
            << QByteArray("Command3") << QByteArray("Form4") << twips(3300, 3000);
        QTest::newRow("Form5 between requirements and hints")
            << QByteArray("Command4") << QByteArray("Form5") << twips(4620, 2800);
        QTest::newRow("Form6 below the profile")
            << QByteArray("Command5") << QByteArray("Form6") << twips(5000, 5000);
    }

    void backgroundReturnsToTheMainWindow()
    {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, page);
        QFETCH(QPoint, point);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        const QRect place = main->geometry();
        testing::clickButton(button.constData());
        QVERIFY(testing::form(page)->isVisible());
        testing::clickAt(testing::form(page)->window(), point);
        QVERIFY(fresh.errors().empty());
        QVERIFY(!testing::form(page)->isLoaded());
        QCOMPARE(quelmo::Form1()->window(), main);
        QVERIFY(main->isVisible());
        QCOMPARE(main->geometry(), place);
        QCOMPARE(testing::buttonCaptions(), testing::germanButtons);
        QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
    }

    // The main window comes back with the focus on the button that opened the page, so the
    // keyboard opens the same page again.
    void keyboardReopensThePageAfterTheReturn_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QPoint>("background");
        QTest::newRow("Command1, focused at start")
            << 0 << QByteArray("Command1") << QByteArray("Form2") << twips(1000, 6800);
        QTest::newRow("Command2, one Tab")
            << 1 << QByteArray("Command2") << QByteArray("Form3") << twips(5000, 5000);
        QTest::newRow("Command3, two Tabs")
            << 2 << QByteArray("Command3") << QByteArray("Form4") << twips(3300, 3000);
        QTest::newRow("Command5, three Tabs")
            << 3 << QByteArray("Command5") << QByteArray("Form6") << twips(5000, 5000);
        QTest::newRow("Command4, four Tabs")
            << 4 << QByteArray("Command4") << QByteArray("Form5") << twips(4620, 2800);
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
        QCOMPARE(QApplication::focusWidget(), buttonWidget);
        QTest::keyClick(main->windowHandle(), Qt::Key_Space);
        QVERIFY(testing::form(page)->isVisible());

        testing::clickAt(testing::form(page)->window(), background);
        QVERIFY(!testing::form(page)->isLoaded());
        QVERIFY(main->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(main->focusWidget(), buttonWidget);
        QCOMPARE(QApplication::focusWidget(), buttonWidget);
        QTest::keyClick(main->windowHandle(), Qt::Key_Space);
        QVERIFY(fresh.errors().empty());
        QCOMPARE(testing::windowStates(),
                 QStringLiteral("Form1:hidden %1:shown").arg(QString::fromLatin1(page)));
    }

    // Clicks that reach a label or the bare background of the main window run nothing.
    void mainWindowClicksThatChangeNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("hint, below its text") << twips(2200, 1300);
        QTest::newRow("hint, its first letter") << twips(200, 800);
        QTest::newRow("small print, left end") << twips(100, 6550);
        QTest::newRow("small print, at the right edge") << twips(9540, 6990);
        QTest::newRow("background between the buttons") << twips(4500, 3000);
        QTest::newRow("background, top-left corner") << twips(15, 15);
    }

    void mainWindowClicksThatChangeNothing()
    {
        QFETCH(QPoint, point);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        testing::clickAt(main, point);
        QVERIFY(fresh.errors().empty());
        QCOMPARE(testing::windowStates(), QStringLiteral("Form1:shown"));
        QCOMPARE(quelmo::Form1()->window(), main);
        QCOMPARE(testing::buttonCaptions(), testing::germanButtons);
    }

    void pageClosedThroughItsFrameBringsTheMainWindowBack_data()
    {
        QTest::addColumn<bool>("showFails");
        QTest::newRow("main window shown again") << false;
        QTest::newRow("its Show fails: reported, and the program ends") << true;
    }

    void pageClosedThroughItsFrameBringsTheMainWindowBack()
    {
        QFETCH(bool, showFails);
        testing::Fresh fresh;
        QWidget* main = testing::startMainWindow();
        testing::clickButton("Command3");
        if (showFails)
            rt::Runtime::global().planFailure(QStringLiteral("Form1"), QStringLiteral("Show"), -5);
        visiblePage()->close();
        if (showFails) {
            QCOMPARE(fresh.errors().size(), std::size_t(1));
            QCOMPARE(fresh.statesAtErrors().front(), QStringLiteral("Form1:hidden"));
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
        rt::Runtime::global().planFailure(QStringLiteral("Form1"), operation, -5);
        QCOMPARE(rt::Runtime::global().run(quelmo::startupForm()), 1);
        QCOMPARE(fresh.errors().size(), std::size_t(1));
        QCOMPARE(QString::fromLatin1(fresh.errors().front().operation), operation);
        QCOMPARE(testing::windowStates(), QString());
    }

private:
    static QWidget* visiblePage()
    {
        for (const rt::FormRef& form : rt::Runtime::global().instances()) {
            if (form->isVisible() && form.get() != quelmo::Form1().get())
                return form->window();
        }
        return nullptr;
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
