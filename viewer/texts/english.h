/*
 * Holds the English strings as UTF-16 literals. The main window's English switch writes each one
 * into a named control or window caption. Some are shared: each button caption is also a page
 * caption, and the return hint goes to five pages, so one edit changes several places. There is no
 * German counterpart here, because German returns by unloading the windows and rebuilding them
 * from their designs.
 */
#pragma once

// The English texts that the language switch writes into the windows. The spelling is the
// texts' own and stays as it is.
namespace quelmo::texts {

// The captions of the main window's buttons, which are also the captions of the pages they open.
inline constexpr char16_t whyButton[] = u"Why I have made a level again";
// Caption of the second main-window button and of Form3's window.
inline constexpr char16_t storyButton[] = u"Story";
inline constexpr char16_t thanksButton[] = u"Thanks to";
// Written both to the fourth button and to Form5's caption, so its length shows in both places.
inline constexpr char16_t installButton[] =
    u"Problems by installing or playing this level? Why doesn't this shit level run on a mac?";
// Caption of the fifth button and of Form6, whose heading gets aboutHeading instead.
inline constexpr char16_t aboutButton[] = u"About the level designer";

// The return hint of every page.
inline constexpr char16_t returnHint[] = u"Click anywhere to go back to the main window";

// Why the level was made.
inline constexpr char16_t whyAnswer[] =
    u"Ok, I don't know it either, at first I only want to build objects for the Wendalk Advent "
    u"calendar. Maybe I built this level because I want to put the objects to the test or maybe "
    u"that you can enjoy antoher Christmas level. I have no idea ;-)";

// The story.
inline constexpr char16_t story[] =
    u"The Frostavel has already been decorated wonderfully( ok, there is only snow on the ground "
    u"but what do you expect from dinos? ). Really stupid is that accurate one day before "
    u"Christmas the Snowmachine crashed caused by a operator error. Now, it looks like it won't "
    u"snow on Christmas Day. But there is one hope: Yelva. She has to find three cinnamonstars to "
    u"refloat the Snowmachine.";

// Thanks.
inline constexpr char16_t testersHeading[] = u"1.My testers:";
// Goes to Form4's Label2; the first heading goes to Label1 and the others heading to Label5.
inline constexpr char16_t objectBuildersHeading[] = u"Following object builders:";
inline constexpr char16_t othersHeading[] = u"Others:";
// Written into Form4's Label12, separate from its heading.
inline constexpr char16_t testers[] = u"selkor, Vrask, Tibb and Quenvari";
inline constexpr char16_t dravonCredit[] = u"Dravon for Yelva's outfit";
// This credit and the next go to Form4's Label3 and Label4.
inline constexpr char16_t quenvariCredit[] =
    u"Quenvari for the snow horse, icicles, crystals and building up the table wad";
inline constexpr char16_t ploxCredit[] = u"plox for the snowy fir-tree";
// This credit and the next go to Label13 and Label14, which are the last writes of the switch.
inline constexpr char16_t wimlCredit[] = u"Wiml(?) for the fireplace";
inline constexpr char16_t puddlewigCredit[] = u"Puddlewig for the ice tree";
inline constexpr char16_t tamselCredit[] = u"Tamsel for ripping the VQJ textures";
inline constexpr char16_t brennhaltCredit[] = u"Brennhalt for the nepaltextures on the horizon";
inline constexpr char16_t orvelleCredit[] = u"orvelle for the water textures.";
inline constexpr char16_t jyrnCredit[] = u"jyrn for the backgroundsounds from Karvolin";
// Written to Form4's Label8.
inline constexpr char16_t makersCredit[] =
    u"4.And, of course to Valmor, Bruxenwald( who have aprroved the QVDX ), inventors of WPKA, "
    u"MOXU and so on.";

// Installation and play.
inline constexpr char16_t installHeading[] = u"Installation and play:";
// This text and the next go to Form5's Label2 and Label3.
inline constexpr char16_t installation[] =
    u"The installation is really simply, you only had to unzip the files of the level and to "
    u"click on vexor.exe. This should work. Do not delete anything in the level folder and create "
    u"a save folder in the level directory if this hasn't been created yet.";
inline constexpr char16_t hints[] =
    u"Attention: At all players who own a widescreen, you are able to have a slim instead a fat "
    u"Yelva. Activate Widescreen Mode in the setup of vexor.exe. Maybe a few people will have "
    u"problems with the sounds or vexor.exe even won't start. Please check wheter a codec for ogg "
    u"vorbis has been installed on your PC.";
// Written to Form5's Label4, below the heading written to Label1.
inline constexpr char16_t requirements[] = u"Bump Mapping and VolumetricFX are required";
inline constexpr char16_t macHeading[] = u"Mac doesn't like this?";
// Written to Form5's Label6; its heading is written to Label5 just after.
inline constexpr char16_t mac[] =
    u"For mac there is only the default vexor.exe availble, but my level won't run by using this "
    u"exe and so it won't run on a mac. The zvl file uses things which aren't available in the "
    u"default exe. Please, understand this. If anybody want to play my level absolutely, please "
    u"send a mail to flinka@example.org. I'll try my best to create a zvl file which is "
    u"compatible to the default vexor.exe. Of course, there will be some reservations then "
    u"playing my level on a mac.";

// About the builder.
inline constexpr char16_t aboutHeading[] = u"Something about me";

} // namespace quelmo::texts
