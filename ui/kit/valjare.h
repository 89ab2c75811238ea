// Drive, folder and file choosers for the tool windows, over QStorageInfo and
// QFileSystemModel, and a seam for the file-open dialog so that tests can
// answer it. Qt's file dialog never changes the process's current folder, so
// a chosen path is always absolute and the tools work in its folder.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <deque>
#include <optional>

class QFileSystemModel;

namespace ui {

// Mounted, ready volumes in a drop-down list; picking one emits enhetBytt
// with its root folder.
class EnhetVal : public QComboBox {
  Q_OBJECT
public:
  explicit EnhetVal(QWidget *parent = nullptr);
  // Selects the volume that holds `mapp` (the one with the longest root).
  void visaEnhetFor(const QString &mapp);
  QString rot() const;

signals:
  void enhetBytt(const QString &rot);
};

// The folder tree of one volume; clicking a folder makes it current and
// emits mappBytt.
class MappVal : public QTreeView {
  Q_OBJECT
public:
  explicit MappVal(QWidget *parent = nullptr);
  // Shows the tree from `rot` down (a volume's root).
  void setRot(const QString &rot);
  // Makes `mapp` current, expands the tree to it and emits mappBytt.
  void setMapp(const QString &mapp);
  QString mapp() const { return mapp_; }

signals:
  void mappBytt(const QString &mapp);

protected:
  void mousePressEvent(QMouseEvent *e) override;
  void wheelEvent(QWheelEvent *e) override;

private:
  void visaMapp();

  QFileSystemModel *modell_;
  QString mapp_;
  bool folj_ = false; // keep the current folder in view while the tree is read
};

// The files of one folder that match a mask, sorted by name.
class FilVal : public QListView {
  Q_OBJECT
public:
  explicit FilVal(QWidget *parent = nullptr);
  // Mask as "*.txt;*.xls".
  void setMask(const QString &mask);
  void setMapp(const QString &mapp);
  QString mapp() const { return mapp_; }
  void setFlerval(bool flera);
  // Number of files listed (0 until the folder has been read).
  int antal() const;
  // The file name in row `rad`.
  QString namn(int rad) const;
  // Full paths of the selected files, in list order.
  QStringList valda() const;

private:
  QFileSystemModel *modell_;
  QString mapp_;
};

// The file-open dialog. Returns the chosen absolute path, nothing when
// cancelled.
class FilFragare {
public:
  virtual ~FilFragare() = default;
  // `filter` in Qt's form: "textfiler (*.txt)".
  virtual std::optional<QString> oppna(QWidget *parent, const QString &filter) = 0;
};

class QtFilFragare : public FilFragare {
public:
  std::optional<QString> oppna(QWidget *parent, const QString &filter) override;
};

// Answers from a queue (cancelled when it is empty) and counts the questions.
class SkriptadFilFragare : public FilFragare {
public:
  std::optional<QString> oppna(QWidget *parent, const QString &filter) override;
  std::deque<std::optional<QString>> svar;
  QStringList filter; // the filter of every question asked
};

// QApplication for a window program: set up by startaProgram (Swedish
// dialogs, name and version); a data file that cannot be opened, wherever it
// happens, is shown in a message box naming the file (ui/kit/filfel.h), then
// ends the program with the fatal file message and status 1.
class VerktygApp : public QApplication {
public:
  VerktygApp(int &argc, char **argv);
  bool notify(QObject *o, QEvent *e) override;
};

} // namespace ui
