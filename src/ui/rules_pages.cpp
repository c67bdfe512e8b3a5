// The rules page: the program's rules as coloured text, the current iteration count, the
// warning after a run that hit the vector limit, and the input of a new count.
#include "ui/rules_pages.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/place.hpp"

namespace fraktalas {

namespace {

// One printed line with its text colour; an empty text gives a blank line between paragraphs.
struct RulesRow {
  int colour;
  std::string_view text;
};

// The array size must follow the rows: one too many does not compile, and one too few adds an
// empty row of colour 0.
constexpr std::array<RulesRow, 23> rulesRows{{
    {2, ""},
    {2, "      Lange su laukeliu [Meniu] nusipieskite fraktalo elementa."},
    {2, " Pasirinke meniu komanda [Pradines], nusipieskite pradini kontura,"},
    {2, " ant kurio programa nupies fraktala, kai pasirinksite [Meniu] komanda"},
    {2, " [Vykdyk]. Jei pradinio konturo nepasirinksite, programa pati ji "},
    {2, " parinks - tai bus viena linija istrizai ekranui."},
    {2, ""},
    {2, "      Kiekvienas naujas elementas konstruojamas vektoriaus kaireje"},
    {2, " puseje (sukant pries laikrodzio rodykle), todel ziurekite, kaip"},
    {2, " piesiate linijas."},
    {2, ""},
    {4, "      Atminkite, kad atmintis smarkiai ribota (Morvek), todel"},
    {4, " nepersistenkite piesdami didelius fraktalus, nes staiga gali"},
    {4, " programa \"nuluzti\". Konstruojant fraktalo pradini elementa,"},
    {4, " sukuriamas 50 vektoriu masyvas, visam fraktalui - 5094 vektoriu masyvas."},
    {4, ""},
    {4, " Programa bet kada galite nutraukti spusteleje <Ctrl+Break>."},
    {4, ""},
    {6, "      Konstruojant fraktala, jo atkarpos (vektoriai) yra suskaidomi"},
    {6, " i pradinio fraktalo elemento vektoriu skaiciu, ir visi nauji vektoriai"},
    {6, " surasomi i masyva. Iteraciju skaicius - tai sios proceduros atlikimo"},
    {6, " skaicius. "},
    {6, ""},
}};

void printRules(Screen& screen) {
  for (const RulesRow& line : rulesRows) {
    screen.setTextColour(line.colour);
    screen.printText(line.text, true);
  }
}

// Anything else means no, including a mouse click that leaves the key empty.
bool answersYes(const std::string& key) { return key == "t" || key == "T"; }

}  // namespace

void showRules(Program& program) {
  Screen& screen = program.screen;
  ProgramState& state = program.state;
  program.services.mouseHide();
  screen.clearScreen();
  printRules(screen);

  screen.setTextColour(11);
  // false keeps the line open, so the count follows on it.
  screen.printText("   Dabar iteracijus skaicius yra", false);
  screen.printNumber(state.iterationCount);
  // The flag is raised elsewhere, and this page is where the user learns of it.
  if (state.overflowFlag == 1) {
    screen.printText("   Jums deretu ji pakeisti, nes masyvo riba(5094) jau virsyta", true);
  }
  // Cleared after the test and whatever the answer, so the warning does not come back on the next
  // visit unless the flag is raised again.
  state.overflowFlag = 0;
  screen.printText("   Ar norite ji pakeisti?(t/n)", true);

  // waitForClick needs all four, but the key alone decides here.
  float buttons = 0, x = 0, y = 0;
  std::string key;
  program.services.waitForClick(buttons, x, y, key);
  if (answersYes(key)) {
    // Set before the input blocks, because fraktalas_place reports the place to the web page while
    // the run waits.
    program.showPlace(Place::rulesInput);
    // The new number goes straight into the shared state and replaces the count shown above; with
    // any other answer the old count stays.
    state.iterationCount = program.services.inputInteger("   Iveskite nauja iteraciju skaiciu:");
  }
}

}  // namespace fraktalas
