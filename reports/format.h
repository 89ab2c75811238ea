// Number and text forms shared by the printed reports and the HTML pages.
#pragma once

#include <ctime>
#include <string>

namespace reports {

// Shortest decimal form with at most `siffror` significant digits ("%g").
std::string gtal(double x, int siffror);

// Result text of a game for codes 1-8 ("1-0" ... "0-1(W.O)"), "" otherwise.
std::string resultattext(int resultat);

// Date and time stamp: "YYYY.MM.DD     HH.MM.SS".
std::string docht(const std::tm &t);
std::string dochtNu();

// Characters that would break an HTML page (&, <, >) as entities.
std::string htmlskydd(const std::string &s);

// "Ej angiven" for the club "nej" (no clubs recorded), else the club.
std::string klubbtext(const std::string &klubb);

} // namespace reports
