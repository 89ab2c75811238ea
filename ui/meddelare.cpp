#include "ui/meddelare.h"

namespace ui {

Meddelande meddelande(int id) {
  Meddelande m;
  m.id = id;
  switch (id) {
  case 36: m.rader = {"Stäng först det fönster som du redan", "har öppet!"}; break;
  case 26: m.rader = {"En schweizerturnering måste ha ", "rankingtal."}; break;
  case 27: m.rader = {"Ännu en rond ska enligt uppgift inte", "spelas i denna turnering."}; break;
  case 20:
    m.rader = {"Systemet har låst sig. Förmodligen beror detta",
               "på för få spelare på för många ronder eller",
               "för många spelare(>900) totalt sett.",
               "Inga fler ronder kan spelas i denna turnering."};
    break;
  case 21: m.rader = {"Denna rond har aldrig spelats", "i denna turnering."}; break;
  case 23: m.rader = {"Den här turneringen innehåller", "inga rankinggrupper."}; break;
  case 34:
    m.rader = {"Vill du slumpa om startordningen innan", "turneringen börjar?"};
    m.knappar = {"&Ja", "&Nej"};
    break;
  case 2357:
    m.rader = {"Ska rondlistan innehålla startnummer (förutom", "namn etc)?"};
    m.knappar = {"Ja", "Nej"};
    break;
  case 44:
    m.rubrik = "Hjälp";
    m.rader = {"Interaktiv hjälp finns där den behövs. För att underlätta",
               "hanteringen ges ändå några allmänna råd.",
               "Använd gärna Tab-tangenten vid inskrivningen av ",
               "spelare och resultat. Du behöver aldrig spara resultat",
               "eller liknande, du behöver heller aldrig vara rädd för att",
               "resultat eller aktuell draxning ska försvinna eftersom",
               "sparande alltid sker automatiskt."};
    m.knappar = {"&Stäng"};
    break;
  case 46:
    m.rubrik = "Fontstorlek";
    m.rader = {"Om fonten är för liten (beroende på ", "skärmupplösningen) Kan du justera",
               "upp den i programmet genom att", "trycka på Större-knappen."};
    m.knappar = {"&Större", "&Standard"};
    break;
  case 993:
    m.rubrik = "Om programmet";
    m.rader = {"Dizuvoruviduzus-program", "Dizuvoruviduzus-program 4.56 i Windows",
               "Skrivet för skol- och klubbturneringar."};
    m.knappar = {"&Stäng"};
    break;
  default: break;
  }
  return m;
}

} // namespace ui
