#include "runtime/runtime.h"
#include "viewer/designs/designs.h"
#include "viewer/forms.h"

namespace quelmo {

namespace {

// Builds the page while the main window still shows, then hides the main window and shows the
// page in its place.
void openPage(rt::FormRef (*page)())
{
    rt::check(rt::Load(page()));
    rt::check(Form1()->Hide());
    rt::check(page()->Show());
}

void Command1_Click(rt::FormRef)
{
    openPage(Form2);
}

void Command2_Click(rt::FormRef)
{
    openPage(Form3);
}

void Command3_Click(rt::FormRef)
{
    openPage(Form4);
}

void Command4_Click(rt::FormRef)
{
    openPage(Form5);
}

void Command5_Click(rt::FormRef)
{
    openPage(Form6);
}

constexpr rt::Binding kClicks[] = {
    {"Command1", Command1_Click}, {"Command2", Command2_Click}, {"Command3", Command3_Click},
    {"Command4", Command4_Click}, {"Command5", Command5_Click},
};

const rt::FormClass kForm1{designs::form1, kClicks};

} // namespace

rt::FormRef Form1()
{
    return rt::Runtime::global().defaultInstance(kForm1);
}

const rt::FormClass& startupForm()
{
    return kForm1;
}

} // namespace quelmo
