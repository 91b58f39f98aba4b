#include "runtime/runtime.h"
#include "viewer/designs/designs.h"
#include "viewer/forms.h"
#include "viewer/texts/english.h"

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

// English: 42 writes in one fixed order. Writing to a page that is not loaded loads it, hidden,
// so after the switch every page waits in English until it is opened and closed again.
void Label2_Click(rt::FormRef me)
{
    using namespace texts;
    rt::check(me->control("Label1")->setVisible(true));
    rt::check(me->control("Label2")->setVisible(false));
    rt::check(me->control("Command1")->setCaption(whyButton));
    rt::check(me->control("Command2")->setCaption(storyButton));
    rt::check(me->control("Command3")->setCaption(thanksButton));
    rt::check(me->control("Command4")->setCaption(installButton));
    rt::check(me->control("Command5")->setCaption(aboutButton));
    rt::check(Form2()->control("Label1")->setCaption(whyAnswer));
    rt::check(Form3()->control("Label1")->setCaption(story));
    rt::check(Form5()->control("Label2")->setCaption(installation));
    rt::check(Form5()->control("Label3")->setCaption(hints));
    rt::check(Form5()->control("Label6")->setCaption(mac));
    rt::check(Form5()->control("Label5")->setCaption(macHeading));
    rt::check(Form2()->setCaption(whyButton));
    rt::check(Form3()->setCaption(storyButton));
    rt::check(Form4()->setCaption(thanksButton));
    rt::check(Form5()->setCaption(installButton));
    rt::check(Form6()->setCaption(aboutButton));
    rt::check(Form2()->control("Label2")->setCaption(returnHint));
    rt::check(Form3()->control("Label2")->setCaption(returnHint));
    rt::check(Form4()->control("Label9")->setCaption(returnHint));
    rt::check(Form5()->control("Label7")->setCaption(returnHint));
    rt::check(Form6()->control("Label2")->setCaption(returnHint));
    rt::check(Form6()->control("Text1")->setVisible(false));
    rt::check(Form6()->control("Text2")->setVisible(true));
    rt::check(Form6()->control("Label1")->setCaption(aboutHeading));
    rt::check(Form4()->control("Label1")->setCaption(testersHeading));
    rt::check(Form4()->control("Label2")->setCaption(objectBuildersHeading));
    rt::check(Form4()->control("Label3")->setCaption(quenvariCredit));
    rt::check(Form4()->control("Label4")->setCaption(ploxCredit));
    rt::check(Form4()->control("Label5")->setCaption(othersHeading));
    rt::check(Form4()->control("Label6")->setCaption(tamselCredit));
    rt::check(Form4()->control("Label7")->setCaption(brennhaltCredit));
    rt::check(Form4()->control("Label8")->setCaption(makersCredit));
    rt::check(Form4()->control("Label10")->setCaption(orvelleCredit));
    rt::check(Form5()->control("Label1")->setCaption(installHeading));
    rt::check(Form4()->control("Label11")->setCaption(dravonCredit));
    rt::check(Form5()->control("Label4")->setCaption(requirements));
    rt::check(Form4()->control("Label12")->setCaption(testers));
    rt::check(Form4()->control("Label15")->setCaption(jyrnCredit));
    rt::check(Form4()->control("Label13")->setCaption(wimlCredit));
    rt::check(Form4()->control("Label14")->setCaption(puddlewigCredit));
}

// German: no text is written back. Every window is discarded, this one first, and the main
// window is built again from its design; each page comes back German when it is next opened.
void Label1_Click(rt::FormRef)
{
    rt::check(rt::Unload(Form1()));
    rt::check(rt::Unload(Form2()));
    rt::check(rt::Unload(Form3()));
    rt::check(rt::Unload(Form4()));
    rt::check(rt::Unload(Form5()));
    rt::check(rt::Unload(Form6()));
    rt::check(rt::Load(Form1()));
    rt::check(Form1()->Show());
}

constexpr rt::Binding kClicks[] = {
    {"Command1", Command1_Click}, {"Command2", Command2_Click}, {"Command3", Command3_Click},
    {"Command4", Command4_Click}, {"Command5", Command5_Click}, {"Label2", Label2_Click},
    {"Label1", Label1_Click},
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
