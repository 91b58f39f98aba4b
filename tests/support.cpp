#include "tests/support.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "runtime/fonts.h"
#include "runtime/labelwidget.h"
#include "viewer/forms.h"

namespace testing {

Fresh::Fresh()
{
    rt::Runtime::global().reset();
    rt::Runtime::global().setErrorReporter([this](const rt::RuntimeError& error) {
        m_errors.push_back(error.status());
        m_states << windowStates();
    });
}

Fresh::~Fresh()
{
    rt::Runtime::global().reset();
}

QString windowStates()
{
    QStringList states;
    for (const rt::FormRef& form : rt::Runtime::global().instances()) {
        if (form->isLoaded())
            states << QStringLiteral("%1:%2").arg(QString::fromLatin1(form->name()),
                                                  form->isVisible() ? QStringLiteral("shown")
                                                                    : QStringLiteral("hidden"));
    }
    states.sort();
    return states.join(u' ');
}

rt::FormRef form(const QByteArray& name)
{
    using Accessor = rt::FormRef (*)();
    static const Accessor forms[] = {quelmo::Form1, quelmo::Form2, quelmo::Form3,
                                     quelmo::Form4, quelmo::Form5, quelmo::Form6};
    const int index = name.mid(4).toInt() - 1;
    Q_ASSERT(name.startsWith("Form") && index >= 0 && index < 6);
    return forms[index]();
}

QWidget* startMainWindow()
{
    rt::Runtime::global().start(quelmo::startupForm());
    QWidget* window = quelmo::Form1()->window();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
    return window;
}

void clickButton(const char* button)
{
    const rt::FormRef main = quelmo::Form1();
    clickAt(main->window(), main->control(button)->widget()->geometry().center());
}

const char* buttonOpening(const QByteArray& page)
{
    static const char* const buttons[] = {"Command1", "Command2", "Command3", "Command4",
                                          "Command5"};
    const int index = page.mid(4).toInt() - 2;
    Q_ASSERT(page.startsWith("Form") && index >= 0 && index < 5);
    return buttons[index];
}

QString textOf(const rt::FormRef& form, const QByteArray& control)
{
    QWidget* widget = form->control(control.constData())->widget();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return static_cast<rt::LabelWidget*>(widget)->text();
}

const QStringList germanButtons = {
    QStringLiteral("Warum ich doch nochmal einen Level gebaut habe"),
    QStringLiteral("Die Story"),
    QStringLiteral("Ein Dankeschön an"),
    QStringLiteral("Probleme bei der Installation/beim Spielen? Warum läuft dieser Sch***- Level "
                   "auf Mac nicht?"),
    QStringLiteral("Über die Bauerin des Levels"),
};

QStringList buttonCaptions()
{
    QStringList captions;
    for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"})
        captions << textOf(quelmo::Form1(), button);
    return captions;
}

void initProgram()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    quelmo::initResources();
    rt::installEmbeddedFonts();
}

QPoint twips(int x, int y)
{
    return {x / rt::kTwipsPerPixel, y / rt::kTwipsPerPixel};
}

void clickAt(QWidget* window, QPoint pixel)
{
    QVERIFY(window);
    QVERIFY(window->windowHandle());
    QVERIFY2(!pixel.isNull(), "QTest reads the point (0, 0) as the window's centre");
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel);
}

void saveSnapshot(QWidget* window, const QString& name)
{
    QDir().mkpath(QStringLiteral(QUELMO_SNAPSHOT_DIR));
    window->grab().save(QStringLiteral(QUELMO_SNAPSHOT_DIR "/%1.png").arg(name));
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testing
