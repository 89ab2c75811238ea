// The report window: shows a report and is its print preview at once. Its
// menu prints one page per "&Skriv ut", opens the page set-up and closes the
// window. Until the first print it shows the whole report; from then on the
// page that prints next. Closing it writes the report's HTML page.
//
// The window keeps its own copy of the report, so the page it writes on
// closing is always the report it shows, whatever ran meanwhile.
#pragma once

#include "reports/rapport.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QPrinter;
class QScrollArea;

namespace ui {

class UtskrifterWin : public QMainWindow {
  Q_OBJECT
public:
  // Releases the window lock unless the report is an own-category standings
  // (code 9), and reads the font setting from "FONTS".
  UtskrifterWin(reports::Rapport rapport, reports::Sidlage sidlage, QWidget *parent = nullptr);
  ~UtskrifterWin() override;

  // The print dialog; tests replace it (return false for "cancelled").
  static std::function<bool(QPrinter &, QWidget *)> utskriftsdialog;

  const reports::Rapport &rapport() const { return r_; }
  const reports::Sidlage &sidlage() const { return s_; }
  // The grid the report is laid out on (reports::rutnat of the client area).
  const reports::Yta &yta() const { return yta_; }
  // What the window draws now.
  reports::Bild bild() const;
  QPrinter *printer() const { return printer_.get(); }

public slots:
  void CmFilePrint();
  // The round list's result sheet, through the print dialog.
  void CmResultatblankett();
  void CmFilePageSetup();
  void CloseWindow();

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  void skrivHtml();

  reports::Rapport r_;
  reports::Sidlage s_;
  reports::Yta yta_;
  std::unique_ptr<QPrinter> printer_;
  QScrollArea *rulla_ = nullptr;
  QWidget *yta_widget_ = nullptr;
  bool htmlSkriven_ = false;
  int sida_ = 1; // the page the next "&Skriv ut" prints
};

} // namespace ui
