// Prints what the desktop test clicks and expects, as shell assignments taken from the designs
// and the English texts: a point as "X Y" in client pixels, a client area as
// "LEFT,TOP WIDTHxHEIGHT" on the screen, a title as the window shows it.

#include <QTextStream>

#include "tests/support.h"
#include "viewer/texts/english.h"

using namespace testing::spots;

namespace {

void assign(const char* name, QString value)
{
    static QTextStream out(stdout);
    value.replace(u'\'', QStringLiteral("'\\''"));
    out << name << "='" << value << "'\n";
    out.flush();
}

void point(const char* name, const char* window, const Spot& spot)
{
    const QPoint at = testing::at(window, spot);
    assign(name, QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
}

void area(const char* name, const char* window)
{
    const rt::PixelBox client = rt::clientArea(testing::designOf(window));
    assign(name, QStringLiteral("%1,%2 %3x%4")
                     .arg(client.left)
                     .arg(client.top)
                     .arg(client.width)
                     .arg(client.height));
}

} // namespace

int main()
{
    assign("main_title", testing::designCaption("Form1"));
    area("main_area", "Form1");
    point("switch_point", "Form1", inside("Label2", Centre)); // "English" and "Deutsch" share it
    point("command1_point", "Form1", inside("Command1", Centre));
    point("command2_point", "Form1", inside("Command2", Centre));
    point("command4_point", "Form1", inside("Command4", Centre));

    assign("install_title", testing::designCaption("Form5"));
    area("install_area", "Form5");
    point("install_background", "Form5", between("Label4", "Label3"));

    assign("story_title", testing::designCaption("Form3"));
    point("story_background", "Form3", between("Label1", "Label2"));

    assign("why_title_english", QString::fromUtf16(quelmo::texts::whyButton));
    return 0;
}
