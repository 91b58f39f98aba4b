#include <QApplication>
#include <QIcon>

#include "runtime/runtime.h"
#include "viewer/forms.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelmo"));
    quelmo::initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quelmo.ico")));
    return rt::Runtime::global().run(quelmo::startupForm());
}
