#include "runtime/runtime.h"
#include "viewer/designs/designs.h"
#include "viewer/forms.h"

namespace quelmo {

namespace {

// A click on the page's background discards the page and brings the main window back as it was.
void Form_Click(rt::FormRef)
{
    rt::check(rt::Unload(Form6()));
    rt::check(Form1()->Show());
}

constexpr rt::Binding kClicks[] = {{nullptr, Form_Click}};

const rt::FormClass kForm6{designs::form6, kClicks};

} // namespace

rt::FormRef Form6()
{
    return rt::Runtime::global().defaultInstance(kForm6);
}

} // namespace quelmo
