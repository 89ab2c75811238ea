// "Läs inskannade resultatblanketter": reads a stack of scanned result
// sheets, shows every board with what was read (the unclear ones first, each
// with the picture of its row), lets the user decide the unclear ones and
// stores each group's round. Works on the current folder.
#pragma once

#include "tools/scanentry/blankettlagring.h"
#include "ui/kit/meddelare.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace scanentry {

class BlankettFonster : public QWidget {
  Q_OBJECT
public:
  // `valjFiler` asks for the scanned files (empty when cancelled).
  using Filval = std::function<QStringList(QWidget *)>;
  BlankettFonster(Filval valjFiler, ui::Meddelare &m, QWidget *parent = nullptr);

  // Reads the files as choosing them does.
  void las(const QStringList &filer);
  // Decides the selected unclear board: a result code or hoppaOver.
  void besluta(int kod);
  // Stores every group's round; the summary goes into the text box.
  void spara();

private:
  void fyll();

  Filval valjFiler_;
  ui::Meddelare &m_;
  std::vector<Grupprond> grupper_;
  std::vector<std::string> olasta_;                // pages not read, with why
  std::vector<std::map<int, int>> beslut_;         // per group round: board -> decision
  std::vector<std::pair<std::size_t, int>> rader_; // table row -> group round, board
  QTableWidget *tabell_;
  QLabel *bild_;
  QPlainTextEdit *sammanfattning_;
  QPushButton *sparaKnapp_;
};

} // namespace scanentry
