#include "runtime/runtime.h"
#include "viewer/designs/designs.h"
#include "viewer/forms.h"

namespace quelmo {

namespace {

// A click on the page's background discards the page and brings the main window back as it was.
void Form_Click(rt::FormRef)
{
    rt::check(rt::Unload(Form2()));
    rt::check(Form1()->Show());
}

constexpr rt::Binding kClicks[] = {{nullptr, Form_Click}};

const rt::FormClass kForm2{designs::form2, kClicks};

} // namespace

rt::FormRef Form2()
{
    return rt::Runtime::global().defaultInstance(kForm2);
}

} // namespace quelmo
