#include "runtime/runtime.h"
#include "viewer/designs/designs.h"
#include "viewer/forms.h"

namespace quelmo {

namespace {

// A click on the page's background discards the page and brings the main window back as it was.
void Form_Click(rt::FormRef)
{
    rt::check(rt::Unload(Form5()));
    rt::check(Form1()->Show());
}

constexpr rt::Binding kClicks[] = {{nullptr, Form_Click}};

const rt::FormClass kForm5{designs::form5, kClicks};

} // namespace

rt::FormRef Form5()
{
    return rt::Runtime::global().defaultInstance(kForm5);
}

} // namespace quelmo
