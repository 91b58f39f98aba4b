/*
 * Starts the viewer by setting up Qt, registering built-in resources and fonts, and then running
 * the start-up window.
 */
#include <QApplication>
#include <QIcon>

#include "runtime/fonts.h"
#include "runtime/runtime.h"
#include "viewer/forms.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelmo"));
    quelmo::initResources();
    rt::installEmbeddedFonts();
    // Resources are registered first because the icon is read from them.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quelmo.ico")));
    return rt::Runtime::global().run(quelmo::startupForm());
}
