// The form runtime's contracts, on small windows of its own that know nothing of the viewer.

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QResource>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "runtime/fonts.h"
#include "runtime/labelwidget.h"
#include "runtime/pictures.h"
#include "runtime/placement.h"
#include "runtime/runtime.h"
#include "tests/support.h"

namespace {

// Positions and sizes are in design units. windowOpensAtItsStoredPlaceAndSize expects 15 of them
// per pixel, so Note lies at pixels 10–110 across and 10–50 down, Close at 120–180 and 120–160,
// and Go at 10–70 and 150–190.
constexpr rt::ControlDesign kAlphaControls[] = {
    {.name = "Note",
     .kind = rt::Kind::Label,
     .left = 150,
     .top = 150,
     .width = 1500,
     .height = 600,
     .font = {"Arial", 9},
     .text = "A note"},
    {.name = "Hidden",
     .kind = rt::Kind::Label,
     .left = 150,
     .top = 1500,
     .width = 1500,
     .height = 300,
     .font = {"Arial", 9},
     .visible = false,
     .text = "Hidden"},
    {.name = "Close",
     .kind = rt::Kind::CommandButton,
     .left = 1800,
     .top = 1800,
     .width = 900,
     .height = 600,
     .font = {"Arial", 9},
     .tabIndex = 1,
     .text = "Close"},
    {.name = "Go",
     .kind = rt::Kind::CommandButton,
     .left = 150,
     .top = 2250,
     .width = 900,
     .height = 600,
     .font = {"Arial", 9},
     .tabIndex = 2,
     .text = "Go"},
};

// At 15 units per pixel, this design stores a 200 × 200 client area at (100, 100).
constexpr rt::FormDesign kAlphaDesign{.name = "Alpha",
                                      .caption = "Alpha",
                                      .clientLeft = 1500,
                                      .clientTop = 1500,
                                      .clientWidth = 3000,
                                      .clientHeight = 3000,
                                      .picture = ":/none.bmp",
                                      .controls = kAlphaControls};

// Beta has no controls, so any click in its 100 × 100 client area is a click on its background.
constexpr rt::FormDesign kBetaDesign{.name = "Beta",
                                     .caption = "Beta",
                                     .clientLeft = 4500,
                                     .clientTop = 1500,
                                     .clientWidth = 1500,
                                     .clientHeight = 1500,
                                     .picture = ":/none.bmp",
                                     .controls = {}};

// Labels whose last line only partly fits their box. Each line holds one word of capitals, whose
// strokes run from the capital height down to the base line, so a line cut anywhere in between
// leaves ink in the box's last row.
constexpr rt::FontDesign kCutFont{"Arial", 12};
// Each word fills one line, since 1350 units are 90 pixels. Heights of 120, 600 and 705 units give
// boxes 8, 40 and 47 pixels tall.
constexpr const char* kCutText = "HHHH HHHH HHHH HHHH HHHH";
constexpr rt::ControlDesign kGammaControls[] = {
    {.name = "OnlyLine",
     .kind = rt::Kind::Label,
     .left = 150,
     .top = 150,
     .width = 1350,
     .height = 120,
     .font = kCutFont,
     .foreColor = 0x000000FF,
     .text = kCutText},
    {.name = "ThirdLineTop",
     .kind = rt::Kind::Label,
     .left = 1650,
     .top = 150,
     .width = 1350,
     .height = 600,
     .font = kCutFont,
     .foreColor = 0x000000FF,
     .text = kCutText},
    {.name = "ThirdLineToItsBase",
     .kind = rt::Kind::Label,
     .left = 3150,
     .top = 150,
     .width = 1350,
     .height = 705,
     .font = kCutFont,
     .foreColor = 0x000000FF,
     .text = kCutText},
};

// 4650 units are 310 pixels, enough for the three labels side by side at 10, 110 and 210 pixels.
constexpr rt::FormDesign kGammaDesign{.name = "Gamma",
                                      .caption = "Gamma",
                                      .clientLeft = 1500,
                                      .clientTop = 4500,
                                      .clientWidth = 4650,
                                      .clientHeight = 1500,
                                      .picture = ":/none.bmp",
                                      .controls = kGammaControls};

// A text box between two buttons, in the stored order and in the Tab order.
constexpr rt::ControlDesign kDeltaControls[] = {
    {.name = "First",
     .kind = rt::Kind::CommandButton,
     .left = 150,
     .top = 150,
     .width = 900,
     .height = 600,
     .font = {"Arial", 9},
     .tabIndex = 0,
     .text = "First"},
    {.name = "Box",
     .kind = rt::Kind::TextBox,
     .left = 150,
     .top = 900,
     .width = 2400,
     .height = 600,
     .font = {"Courier", 9.75},
     .tabIndex = 1,
     .text = "one\r\ntwo\r\n",
     .locked = true},
    {.name = "Last",
     .kind = rt::Kind::CommandButton,
     .left = 1650,
     .top = 150,
     .width = 900,
     .height = 600,
     .font = {"Arial", 9},
     .tabIndex = 2,
     .text = "Last"},
};

// Delta's TabIndex order runs First, Box, Last, so Tab wraps from Last back to First.
constexpr rt::FormDesign kDeltaDesign{.name = "Delta",
                                      .caption = "Delta",
                                      .clientLeft = 1500,
                                      .clientTop = 1500,
                                      .clientWidth = 3000,
                                      .clientHeight = 1800,
                                      .picture = ":/none.bmp",
                                      .controls = kDeltaControls};

// These are declared ahead because the handlers below call Alpha() and Beta() before they are
// defined.
rt::FormRef Alpha();
rt::FormRef Beta();

// Every fixture handler writes its name here when it runs.
QStringList ran;

// What the Go button's and Beta's background handlers do beyond that, set by each test.
std::function<void()> goScript;
// Runs inside Beta_Form_Click. init() resets both scripts to null, so one test's script never runs
// in the next test.
std::function<void()> betaScript;

// Unloads the very window whose event it runs, then goes on to show another one.
void Alpha_Form_Click(rt::FormRef me)
{
    ran << QStringLiteral("Alpha");
    rt::check(rt::Unload(Alpha()));
    // me still refers to the instance after the unload, and now reports that it is not loaded.
    QVERIFY(!me->isLoaded());
    // Showing Beta loads it, so a window stays loaded after Alpha's unload.
    rt::check(Beta()->Show());
}

void Alpha_Note_Click(rt::FormRef)
{
    // Records the click and nothing else, so a Note click leaves every window as it was.
    ran << QStringLiteral("Alpha.Note");
}

void Alpha_Close_Click(rt::FormRef)
{
    ran << QStringLiteral("Alpha.Close");
    // The window unloads itself while its own button's event is still being handled.
    rt::check(rt::Unload(Alpha()));
    rt::check(Beta()->Show());
}

// Records the click, then runs whatever the current test put in goScript, if anything.
void Alpha_Go_Click(rt::FormRef)
{
    ran << QStringLiteral("Alpha.Go");
    if (goScript)
        goScript();
}

void Beta_Form_Click(rt::FormRef)
{
    ran << QStringLiteral("Beta");
    if (betaScript)
        betaScript();
}

// A null name binds the window's own Click, which runs for clicks on its background, and each
// other name binds that control's Click. Gamma and Delta get no bindings.
constexpr rt::Binding kAlphaClicks[] = {{nullptr, Alpha_Form_Click},
                                        {"Note", Alpha_Note_Click},
                                        {"Close", Alpha_Close_Click},
                                        {"Go", Alpha_Go_Click}};
constexpr rt::Binding kBetaClicks[] = {{nullptr, Beta_Form_Click}};
const rt::FormClass kAlpha{kAlphaDesign, kAlphaClicks};
const rt::FormClass kBeta{kBetaDesign, kBetaClicks};
const rt::FormClass kGamma{kGammaDesign};
const rt::FormClass kDelta{kDeltaDesign};

rt::FormRef Alpha()
{
    // Every call returns the same instance, as defaultInstanceIsCreatedWithoutLoading checks.
    return rt::Runtime::global().defaultInstance(kAlpha);
}

rt::FormRef Beta()
{
    return rt::Runtime::global().defaultInstance(kBeta);
}

rt::FormRef Gamma()
{
    return rt::Runtime::global().defaultInstance(kGamma);
}

rt::FormRef Delta()
{
    return rt::Runtime::global().defaultInstance(kDelta);
}

// A point of Alpha's client area that no control covers.
const QPoint kAlphaBackground(150, 50);

QWidget* widgetOf(const rt::FormRef& form, const char* control)
{
    return form->control(control)->widget();
}

// Created is the bare default instance. LoadedAndChanged is loaded with Note's caption rewritten.
// Shown is that state, shown as well.
enum class Start { Created, LoadedAndChanged, Shown };
enum class Operation { Load, Unload, GetControl, WriteCaption, Hide, Show, UnloadThenLoad };
// The order matters: onlyTheLeftButtonClicks indexes its handler names and click points by
// int(target).
enum class Target { Label, Background, Button };

// What a handler does with the windows, for the tests of the program's end.
enum class Script {
    HideOwn,
    LoadOtherThenHideOwn,
    LoadOtherThenUnloadOwn,
    UnloadOwn,
    UnloadAll,
    UnloadAllThenShowOwn,
    UnloadAllThenShowOther,
};

// Runs from inside Go's click handler, so "own" always means Alpha, the window whose event is
// under way.
void perform(Script script)
{
    switch (script) {
    case Script::HideOwn:
        rt::check(Alpha()->Hide());
        break;
    case Script::LoadOtherThenHideOwn:
        rt::check(rt::Load(Beta()));
        rt::check(Alpha()->Hide());
        break;
    case Script::LoadOtherThenUnloadOwn:
        rt::check(rt::Load(Beta()));
        rt::check(rt::Unload(Alpha()));
        break;
    case Script::UnloadOwn:
        rt::check(rt::Unload(Alpha()));
        break;
    case Script::UnloadAll:
        rt::check(rt::Unload(Alpha()));
        rt::check(rt::Unload(Beta()));
        break;
    case Script::UnloadAllThenShowOwn:
        rt::check(rt::Unload(Alpha()));
        rt::check(rt::Unload(Beta()));
        rt::check(rt::Load(Alpha()));
        rt::check(Alpha()->Show());
        break;
    case Script::UnloadAllThenShowOther:
        rt::check(rt::Unload(Alpha()));
        rt::check(rt::Unload(Beta()));
        rt::check(rt::Load(Beta()));
        rt::check(Beta()->Show());
        break;
    }
}

} // namespace

class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::initProgram(); }
    void init()
    {
        // init() runs before each test function and clears the state that the handlers share.
        ran.clear();
        goScript = nullptr;
        betaScript = nullptr;
    }

    void defaultInstanceIsCreatedWithoutLoading()
    {
        testing::Fresh fresh;
        const rt::FormRef first = Alpha();
        // Asking for the default instance creates it but does not load it.
        QVERIFY(!first->isLoaded());
        QCOMPARE(Alpha().get(), first.get());
    }

    void operationContract_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("changeKept");

        QTest::newRow("Load of a loaded window changes nothing")
            << Start::LoadedAndChanged << Operation::Load << true << false << true;
        QTest::newRow("Unload of a window not loaded does nothing")
            << Start::Created << Operation::Unload << false << false << false;
        QTest::newRow("Unload discards every change")
            << Start::LoadedAndChanged << Operation::Unload << false << false << false;
        QTest::newRow("next load after an unload builds anew")
            << Start::LoadedAndChanged << Operation::UnloadThenLoad << true << false << false;
        QTest::newRow("reaching a control loads hidden")
            << Start::Created << Operation::GetControl << true << false << false;
        QTest::newRow("writing a caption loads hidden")
            << Start::Created << Operation::WriteCaption << true << false << false;
        QTest::newRow("Hide loads hidden")
            << Start::Created << Operation::Hide << true << false << false;
        QTest::newRow("Show loads and shows")
            << Start::Created << Operation::Show << true << true << false;
        QTest::newRow("Hide keeps the window loaded and unchanged")
            << Start::Shown << Operation::Hide << true << false << true;
    }

    void operationContract()
    {
        QFETCH(Start, start);
        QFETCH(Operation, operation);
        testing::Fresh fresh;
        const rt::FormRef alpha = Alpha();
        const QString changed = QStringLiteral("changed at run time");
        // Every start other than Created loads Alpha and rewrites Note's caption. Whether that
        // caption survives shows whether the same built window is still there.
        if (start != Start::Created) {
            rt::check(rt::Load(alpha));
            rt::check(alpha->control("Note")->setCaption(changed));
        }
        if (start == Start::Shown)
            rt::check(alpha->Show());
        QWidget* before = alpha->window();

        // GetControl never assigns status. The check below then needs a default-constructed Status
        // to have code Ok.
        rt::Status status;
        switch (operation) {
        case Operation::Load:
            status = rt::Load(alpha);
            break;
        case Operation::Unload:
            status = rt::Unload(alpha);
            break;
        case Operation::GetControl:
            QVERIFY(alpha->control("Hidden"));
            break;
        case Operation::WriteCaption:
            status = alpha->setCaption(QStringLiteral("New"));
            break;
        case Operation::Hide:
            status = alpha->Hide();
            break;
        case Operation::Show:
            status = alpha->Show();
            break;
        case Operation::UnloadThenLoad:
            rt::check(rt::Unload(alpha));
            status = rt::Load(alpha);
            break;
        }
        QCOMPARE(status.code, rt::code::Ok);

        QFETCH(bool, loaded);
        QFETCH(bool, visible);
        QFETCH(bool, changeKept);
        QCOMPARE(alpha->isLoaded(), loaded);
        QCOMPARE(alpha->isVisible(), visible);
        if (loaded) {
            // Reading the control would itself load the window, so it is read only when the row
            // expects Alpha to be loaded.
            auto* note = static_cast<rt::LabelWidget*>(alpha->control("Note")->widget());
            QCOMPARE(note->text() == changed, changeKept);
            // A kept change must also mean the very same window object as before the operation.
            if (changeKept)
                QCOMPARE(alpha->window(), before);
        }
    }

    // The window goes at once but its widgets live until the handler and the event are over;
    // under the sanitizers a use after free here fails the run.
    void unloadFromTheWindowsOwnHandler()
    {
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        // The QPointer becomes null once the widget is deleted, so the test can see when the
        // window is freed.
        QPointer<QWidget> window = Alpha()->window();
        testing::clickAt(window, kAlphaBackground);
        QCOMPARE(ran, QStringList{"Alpha"});
        QVERIFY(!Alpha()->isLoaded());
        // Right after the handler the window may already be gone, or still exist while hidden.
        QVERIFY(!window || !window->isVisible());
        QVERIFY(Beta()->isVisible());
        // The widgets are deleted only once the pending events run, and only then does the pointer
        // become null.
        testing::runPendingEvents();
        QVERIFY(!window);
        QVERIFY(fresh.errors().empty());
    }

    // A button's own event code runs on after its handler has unloaded the button's window.
    void unloadFromAButtonOfTheWindow_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("Space") << true;
    }

    void unloadFromAButtonOfTheWindow()
    {
        QFETCH(bool, keyboard);
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        QWidget* window = Alpha()->window();
        QWidget* close = Alpha()->control("Close")->widget();
        if (keyboard) {
            // Space only reaches the button when its window is active and the button has the
            // focus.
            QVERIFY(QTest::qWaitForWindowActive(window));
            close->setFocus();
            QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        } else {
            testing::clickAt(window, close->geometry().center());
        }
        // Pending events are handled first, so the end of the button's event and any deferred
        // deletion have happened before the checks.
        testing::runPendingEvents();
        QCOMPARE(ran, QStringList{"Alpha.Close"});
        QVERIFY(!Alpha()->isLoaded());
        QVERIFY(Beta()->isVisible());
    }

    // Pressing on one place and releasing on another is no click of either.
    void clickNeedsPressAndReleaseOnTheSamePlace()
    {
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        QWindow* handle = Alpha()->window()->windowHandle();
        // (20, 20) lies inside Note, which covers pixels 10–110 across and 10–50 down.
        // kAlphaBackground at (150, 50) is right of it.
        const QPoint onNote(20, 20);
        QTest::mousePress(handle, Qt::LeftButton, {}, onNote);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, kAlphaBackground);
        QTest::mousePress(handle, Qt::LeftButton, {}, kAlphaBackground);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, onNote);
        // Neither mismatched pair, in either direction, ran a handler.
        QCOMPARE(ran, QStringList());
        QVERIFY(Alpha()->isVisible());
        // A press and release on the same place does run Note's handler.
        testing::clickAt(Alpha()->window(), onNote);
        QCOMPARE(ran, QStringList{"Alpha.Note"});
    }

    void hiddenControlTakesNoClick()
    {
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        using namespace testing::spots;
        // The hidden label's centre is used as the point, as if the label were there.
        testing::clickAt(Alpha()->window(), testing::at(kAlphaDesign, inside("Hidden", Centre)));
        // The window's own Click: the hidden label is not there.
        QCOMPARE(ran, QStringList{"Alpha"});
        // Alpha_Form_Click unloads Alpha, which proves that the window's own handler ran.
        QVERIFY(!Alpha()->isLoaded());
    }

    void plannedFailureFailsOnceWithoutEffect()
    {
        testing::Fresh fresh;
        // The failure applies to the object "Alpha.Note" and its Caption, with code -5.
        rt::Runtime::global().planFailure(QStringLiteral("Alpha.Note"), QStringLiteral("Caption"),
                                          -5);
        // Reaching the control loads Alpha hidden.
        const rt::ControlRef note = Alpha()->control("Note");
        const rt::Status failed = note->setCaption(QStringLiteral("x"));
        QCOMPARE(failed.code, -5);
        QCOMPARE(failed.object(), QStringLiteral("Alpha.Note"));
        QCOMPARE(QString::fromLatin1(failed.interface), QStringLiteral("Label"));
        QCOMPARE(QString::fromLatin1(failed.operation), QStringLiteral("Caption"));
        // The failed write leaves the text as designed.
        QCOMPARE(static_cast<rt::LabelWidget*>(note->widget())->text(), QStringLiteral("A note"));
        // The planned failure is used up after one call, so the same write now succeeds.
        QCOMPARE(note->setCaption(QStringLiteral("x")).code, rt::code::Ok);
    }

    void windowOpensAtItsStoredPlaceAndSize()
    {
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        const QWidget* window = Alpha()->window();
        // 1500 and 3000 design units at 15 per pixel give (100, 100, 200, 200).
        QCOMPARE(window->geometry(), QRect(100, 100, 200, 200));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowTitle(), QStringLiteral("Alpha"));
    }

    // Only a window that is loaded keeps the program running, visible or not; the end comes
    // once the handler that unloaded the last one has returned.
    void handlerDecidesWhetherTheProgramRunsOn_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("statesAfter");
        // An empty exitStatus means the program is still running, and 0 means it ended.
        QTest::addColumn<std::optional<int>>("exitStatus");

        QTest::newRow("hides its own window, the only one loaded")
            << Script::HideOwn << "Alpha:hidden" << std::optional<int>();
        QTest::newRow("hides its own window, another loaded and hidden")
            << Script::LoadOtherThenHideOwn << "Alpha:hidden Beta:hidden" << std::optional<int>();
        QTest::newRow("unloads its own window, another loaded and hidden")
            << Script::LoadOtherThenUnloadOwn << "Beta:hidden" << std::optional<int>();
        // Unloading the last loaded window ends the program with status 0, even though Beta was
        // never involved.
        QTest::newRow("unloads the last loaded window")
            << Script::UnloadOwn << "" << std::optional<int>(0);
    }

    void handlerDecidesWhetherTheProgramRunsOn()
    {
        QFETCH(Script, script);
        testing::Fresh fresh;
        // script is captured by value, because the lambda runs later, inside Go's handler.
        goScript = [script] { perform(script); };
        rt::check(Alpha()->Show());
        testing::clickAt(Alpha()->window(), widgetOf(Alpha(), "Go")->geometry().center());
        QCOMPARE(ran, QStringList{"Alpha.Go"});
        QVERIFY(fresh.errors().empty());
        // windowStates lists each loaded window as "Name:state", separated by spaces, and is empty
        // when none is loaded.
        QTEST(testing::windowStates(), "statesAfter");
        QTEST(rt::Runtime::global().exitStatus(), "exitStatus");
    }

    // The part of the last line that fits is drawn up to the box's lower edge, and nothing
    // below it. Ink is whatever differs from the same window with the label's text taken out.
    void labelDrawsThePartOfItsLastLineThatFits_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("its only line, the upper rows") << 0;
        QTest::newRow("its third line, a few rows") << 1;
        QTest::newRow("its third line, down to the base line") << 2;
    }

    void labelDrawsThePartOfItsLastLineThatFits()
    {
        QFETCH(int, index);
        const rt::ControlDesign& design = kGammaControls[index];
        testing::Fresh fresh;
        // rowsShown is the height of the partial last line: the box height modulo the line height.
        // capitalTop is the number of rows from the line's top down to the top of the capitals.
        const QRect box = testing::toRect(rt::pixelBox(design));
        const QFontMetrics metrics(rt::fontFor(design.font));
        const int rowsShown = box.height() % metrics.height();
        const int capitalTop = metrics.ascent() - qCeil(metrics.capHeight());
        // Only a cut between the capitals' top and the base line is sure to leave ink in the last
        // row. Any other box would make the ink check meaningless.
        QVERIFY2(rowsShown > capitalTop && rowsShown <= metrics.ascent(),
                 "the box must cut its last line between the capitals' top and the base line");

        rt::check(Gamma()->Show());
        const auto* label = static_cast<rt::LabelWidget*>(widgetOf(Gamma(), design.name));
        // More lines than fit whole in the box, so the text really goes on past it.
        QVERIFY2(label->lines().size() > box.height() / metrics.height(),
                 "the text must go on past the box");
        QWidget* window = Gamma()->window();
        const QImage withText = window->grab().toImage();
        // With the caption cleared, the window shows the background alone, and every changed pixel
        // counts as ink.
        rt::check(Gamma()->control(design.name)->setCaption(QString()));
        const QImage withoutText = window->grab().toImage();
        QCOMPARE(withText.size(), withoutText.size());

        const qreal scale = withText.devicePixelRatio(); // device pixels per client pixel
        bool inkInLastRow = false;
        int inkBelow = 0;
        for (int y = 0; y < withText.height(); ++y) {
            for (int x = 0; x < withText.width(); ++x) {
                if (withText.pixel(x, y) == withoutText.pixel(x, y))
                    continue;
                // The device pixel is mapped back to client coordinates, as in the page test.
                const QPoint at(int(x / scale), int(y / scale));
                // QRect::bottom() is top + height − 1, the box's last row. Ink only counts there
                // when it also lies within the box's columns.
                if (at.y() == box.bottom() && box.contains(at))
                    inkInLastRow = true;
                // Ink below the box counts anywhere in the window, not only under the label's
                // columns.
                if (at.y() > box.bottom())
                    ++inkBelow;
            }
        }
        QVERIFY2(inkInLastRow, "the cut line reaches the box's lower edge");
        QCOMPARE(inkBelow, 0);
    }

    // Only the left mouse button clicks; the other buttons run no handler anywhere.
    void onlyTheLeftButtonClicks_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("handler");

        const std::pair<Target, const char*> targets[] = {{Target::Label, "label"},
                                                          {Target::Background, "background"},
                                                          {Target::Button, "button"}};
        const std::pair<Qt::MouseButton, const char*> buttons[] = {
            {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
        // These names follow the order of Target: the label runs Alpha.Note, the background runs
        // Alpha, and the button runs Alpha.Go.
        const QString handlers[] = {"Alpha.Note", "Alpha", "Alpha.Go"};
        for (const auto& [target, targetName] : targets) {
            for (const auto& [button, buttonName] : buttons) {
                QTest::addRow("%s, %s button", targetName, buttonName)
                    << target << button
                    << (button == Qt::LeftButton ? handlers[int(target)] : QString());
            }
        }
    }

    void onlyTheLeftButtonClicks()
    {
        QFETCH(Target, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, handler);
        testing::Fresh fresh;
        rt::check(Alpha()->Show());
        QWidget* window = Alpha()->window();
        const QPoint points[] = {widgetOf(Alpha(), "Note")->geometry().center(), kAlphaBackground,
                                 widgetOf(Alpha(), "Go")->geometry().center()};
        // The click point is picked by the same index as the handler name, so the two arrays must
        // keep the order of Target.
        QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, points[int(target)]);
        QCOMPARE(ran, handler.isEmpty() ? QStringList() : QStringList{handler});
        // When nothing ran, Alpha must still be shown in its original window, not rebuilt.
        if (handler.isEmpty()) {
            QCOMPARE(testing::windowStates(), QStringLiteral("Alpha:shown"));
            QCOMPARE(Alpha()->window(), window);
        }
    }

    // A window hidden and shown again gives the keyboard back to the control that had it; a
    // window unloaded meanwhile is built anew and starts on its first control.
    void focusComesBackWithTheWindow_data()
    {
        QTest::addColumn<bool>("hideBeta");
        QTest::addColumn<bool>("unloadAlpha");
        QTest::addColumn<QString>("focused");

        QTest::newRow("Beta hidden, Alpha shown again") << true << false << "Go";
        QTest::newRow("Beta unloaded, Alpha shown again") << false << false << "Go";
        QTest::newRow("Alpha unloaded and shown anew") << true << true << "Close";
    }

    void focusComesBackWithTheWindow()
    {
        QFETCH(bool, hideBeta);
        QFETCH(bool, unloadAlpha);
        QFETCH(QString, focused);
        testing::Fresh fresh;
        // Go's handler hides Alpha and shows Beta.
        goScript = [] {
            rt::check(Alpha()->Hide());
            rt::check(Beta()->Show());
        };
        // Beta's background handler hides or unloads Beta, optionally unloads Alpha, and shows
        // Alpha again.
        betaScript = [hideBeta, unloadAlpha] {
            rt::check(hideBeta ? Beta()->Hide() : rt::Unload(Beta()));
            if (unloadAlpha)
                rt::check(rt::Unload(Alpha()));
            rt::check(Alpha()->Show());
        };
        rt::check(Alpha()->Show());
        QVERIFY(QTest::qWaitForWindowActive(Alpha()->window()));
        // Close has the lowest TabIndex among the controls that take the focus, so it gets the
        // focus when the window first shows.
        QCOMPARE(QApplication::focusWidget(), widgetOf(Alpha(), "Close"));
        QTest::keyClick(Alpha()->window()->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widgetOf(Alpha(), "Go"));
        // Space presses Go, the focused button, and runs goScript.
        QTest::keyClick(Alpha()->window()->windowHandle(), Qt::Key_Space);
        QCOMPARE(testing::windowStates(), QStringLiteral("Alpha:hidden Beta:shown"));

        // (50, 50) lies within Beta's 100 × 100 client area, which has no controls.
        testing::clickAt(Beta()->window(), {50, 50});
        QCOMPARE(ran, QStringList({"Alpha.Go", "Beta"}));
        QVERIFY(Alpha()->isVisible());
        QWidget* window = Alpha()->window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* expected = widgetOf(Alpha(), focused.toLatin1().constData());
        QCOMPARE(window->focusWidget(), expected);
        QCOMPARE(QApplication::focusWidget(), expected);
        // Space presses whichever button got the focus back, so the third recorded handler names
        // it.
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        QCOMPARE(ran.size(), 3);
        QCOMPARE(ran.last(), "Alpha." + focused);
        QVERIFY(fresh.errors().empty());
    }

    // Inside the event loop a handler may unload every window and load one again: the program
    // ends only when the handler has returned with none loaded. The check runs from a later
    // timer, which fires only while the loop still runs.
    void programEndsOnlyAfterTheHandler_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("statesAfter");

        QTest::newRow("loads and shows its own window anew")
            << Script::UnloadAllThenShowOwn << "Alpha:shown";
        QTest::newRow("loads and shows another window")
            << Script::UnloadAllThenShowOther << "Beta:shown";
        QTest::newRow("loads none: the program ends") << Script::UnloadAll << "";
    }

    void programEndsOnlyAfterTheHandler()
    {
        QFETCH(Script, script);
        QFETCH(QString, statesAfter);
        testing::Fresh fresh;
        goScript = [script] { perform(script); };
        // The timers belong to this object. It is destroyed when the test returns, which cancels
        // any timer that has not fired.
        QObject loop; // the timers go with it, fired or not
        QPointer<QWidget> first;
        bool rebuilt = false;
        bool ranOn = false;
        QString statesSeen;
        // This timer fires only after run() has started the event loop, so the click is handled
        // inside that loop.
        QTimer::singleShot(0, &loop, [&] {
            first = Alpha()->window();
            testing::clickAt(first, widgetOf(Alpha(), "Go")->geometry().center());
            // True only when Alpha is loaded again in a new window object, as happens when the
            // handler unloads and reloads it.
            rebuilt = Alpha()->isLoaded() && Alpha()->window() != first.data();
            // This timer fires only if the loop is still running after the handler. Closing every
            // visible window through its handle then ends the program, as if closed through the
            // frame.
            QTimer::singleShot(20, &loop, [&] {
                ranOn = !rt::Runtime::global().exitStatus();
                statesSeen = testing::windowStates();
                for (const rt::FormRef& form : rt::Runtime::global().instances()) {
                    if (form->isVisible())
                        form->window()->windowHandle()->close(); // as through the frame
                }
            });
        });
        // This guard ends a hung loop with 99, which fails the check that run() returns 0.
        QTimer::singleShot(10000, &loop, [] { QCoreApplication::exit(99); });
        // Beta is loaded hidden before the loop starts, so the scripts that unload everything must
        // unload it too.
        rt::check(rt::Load(Beta()));

        QCOMPARE(rt::Runtime::global().run(kAlpha), 0);
        QCOMPARE(ran, QStringList{"Alpha.Go"});
        QVERIFY(fresh.errors().empty());
        QCOMPARE(ranOn, !statesAfter.isEmpty());
        QCOMPARE(statesSeen, statesAfter);
        // Only the script that reloads Alpha gives it a new window.
        QCOMPARE(rebuilt, script == Script::UnloadAllThenShowOwn);
        // Whichever script ran, the window from before the click must have been freed.
        QVERIFY(!first); // the discarded window was freed
        QCOMPARE(testing::windowStates(), QString());
        QCOMPARE(rt::Runtime::global().exitStatus(), std::optional<int>(0));
    }

    void checkRaisesTheStatusAsARuntimeError()
    {
        // The status reports failure code -7 for the operation "Show" on Beta, and the error's
        // message must name both.
        const rt::Status failing{-7, "Show", "Beta", nullptr, "Beta"};
        try {
            rt::check(failing);
            QFAIL("no error raised");
        } catch (const rt::RuntimeError& error) {
            QCOMPARE(error.status().code, -7);
            QVERIFY(QString::fromStdString(error.what()).contains(QStringLiteral("Show of Beta")));
        }
    }

    // A window keeps its stored place while it fits on the screen with its frame, moves just
    // enough to fit, and goes to the area's left or top edge where it is larger than the area.
    void windowPlaceOnTheScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QRect area(0, 0, 640, 480);
        // The frame adds 4 + 4 across and 25 + 5 down. A 400 × 300 client area at (100, 100) needs
        // 408 × 330 pixels, which fits in 640 × 480.
        QTest::newRow("fits") << QRect(100, 100, 400, 300) << area << QPoint(100, 100);
        QTest::newRow("touches the right edge with its frame")
            << QRect(236, 100, 400, 300) << area << QPoint(236, 100);
        // The furthest a 400-pixel-wide client area can be placed right is 640 − 4 − 400 = 236, so
        // 300 moves to 236.
        QTest::newRow("right edge out") << QRect(300, 100, 400, 300) << area << QPoint(236, 100);
        // 200 + 300 + 5 = 505 is more than 480, so the top moves to 480 − 5 − 300 = 175.
        QTest::newRow("lower edge out") << QRect(100, 200, 400, 300) << area << QPoint(100, 175);
        // The client area moves just inside the frame: its left at 4 and its top at 25.
        QTest::newRow("left and top edges out")
            << QRect(-50, -10, 400, 300) << area << QPoint(4, 25);
        // 638 + 8 = 646 is more than 640, so the window goes to the area's left edge, at client x
        // = 4.
        QTest::newRow("wider than the area") << QRect(100, 100, 638, 300) << area << QPoint(4, 100);
        // 467 + 30 = 497 is more than 480, so it also goes to the top, at client y = 25.
        QTest::newRow("larger than the area") << QRect(76, 80, 638, 467) << area << QPoint(4, 25);
        // The area's left edge is at 200, so the client's left is at least 204.
        QTest::newRow("an area that does not start at the corner")
            << QRect(100, 100, 400, 300) << QRect(200, 30, 640, 480) << QPoint(204, 100);
    }

    void windowPlaceOnTheScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, area);
        const QMargins frame(4, 25, 4, 5); // a title bar above, thin borders elsewhere
        QTEST(rt::clientPlace(stored, frame, area), "place");
    }

    // A picture is decoded from where its resource lies. Built into the program, the pages of its
    // encoded bytes are given back afterwards; registered from the program's own memory they must
    // stay, or the next window to show the picture would decode nothing.
    void pictureFromResourcesInMemoryDecodesAgain()
    {
        // The file named by QUELMO_FIXTURE_PICTURES holds compiled resource data, which is read
        // whole into memory.
        QFile file(QStringLiteral(QUELMO_FIXTURE_PICTURES));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray resources = file.readAll();
        const auto* data = reinterpret_cast<const uchar*>(resources.constData());
        // The resource is registered from this buffer in memory. The QByteArray must outlive the
        // unregistration below.
        QVERIFY(QResource::registerResource(data, QStringLiteral("/fixture")));
        const QImage first = rt::Picture(":/fixture/mountain-range.bmp").pixmap().toImage();
        // A second decode from the same resource must give the same picture as the first.
        const QImage again = rt::Picture(":/fixture/mountain-range.bmp").pixmap().toImage();
        // The resource is unregistered while resources still holds its bytes.
        QVERIFY(QResource::unregisterResource(data, QStringLiteral("/fixture")));
        QCOMPARE(first.size(), QSize(245, 140));
        QCOMPARE(again, first);
    }

    // Tab follows TabIndex through every control that takes the focus, a text box included, and
    // the first of them has the focus when the window shows.
    void tabFollowsTabIndex()
    {
        testing::Fresh fresh;
        rt::check(Delta()->Show());
        QWidget* window = Delta()->window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* first = Delta()->control("First")->widget();
        QWidget* box = Delta()->control("Box")->widget();
        QWidget* last = Delta()->control("Last")->widget();
        // The control with the lowest TabIndex has the focus as soon as the window shows.
        QVERIFY(testing::focusIn(window, first));
        // Four Tabs go through the text box, wrap from Last back to First, and reach the box
        // again.
        for (QWidget* next : {box, last, first, box}) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            QVERIFY(testing::focusIn(window, next));
        }
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed for the Q_OBJECT class declared in
// this file.
QTEST_MAIN(RuntimeTest)
#include "tst_runtime.moc"
