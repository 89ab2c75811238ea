#include "ui/kit/valjare.h"

#include "store/files.h"
#include "ui/kit/filfel.h"
#include "ui/kit/program.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStorageInfo>
#include <algorithm>
#include <cstdlib>

namespace ui {

EnhetVal::EnhetVal(QWidget *parent) : QComboBox(parent) {
  for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady()) continue;
    QString text = v.rootPath();
    if (!v.displayName().isEmpty() && v.displayName() != v.rootPath())
      text += "  [" + v.displayName() + "]";
    addItem(text, v.rootPath());
  }
  connect(this, &QComboBox::activated, this, [this](int) { emit enhetBytt(rot()); });
}

QString EnhetVal::rot() const { return currentData().toString(); }

void EnhetVal::visaEnhetFor(const QString &mapp) {
  const QString ren = QDir::cleanPath(QDir(mapp).absolutePath());
  int bast = -1;
  qsizetype langd = -1;
  for (int i = 0; i < count(); ++i) {
    QString r = itemData(i).toString();
    bool under = ren == r || ren.startsWith(r.endsWith('/') ? r : r + '/');
    if (under && r.size() > langd) {
      bast = i;
      langd = r.size();
    }
  }
  if (bast >= 0) setCurrentIndex(bast);
}

MappVal::MappVal(QWidget *parent) : QTreeView(parent), modell_(new QFileSystemModel(this)) {
  modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modell_->setRootPath(QDir::rootPath());
  setModel(modell_);
  for (int c = 1; c < modell_->columnCount(); ++c)
    hideColumn(c);
  header()->hide();
  // The model reads folders in the background: open the tree down to the
  // current folder as its parents arrive.
  connect(modell_, &QFileSystemModel::directoryLoaded, this, [this](const QString &lastMapp) {
    if (folj_ && mapp_.startsWith(lastMapp)) visaMapp();
  });
  // It also sorts them late, which moves the rows again.
  connect(modell_, &QFileSystemModel::layoutChanged, this, [this] {
    if (folj_) scrollTo(modell_->index(mapp_), PositionAtCenter);
  });
  connect(this, &QTreeView::clicked, this, [this](const QModelIndex &i) {
    mapp_ = modell_->filePath(i);
    emit mappBytt(mapp_);
  });
}

void MappVal::setRot(const QString &rot) { setRootIndex(modell_->index(rot)); }

void MappVal::visaMapp() {
  QModelIndex i = modell_->index(mapp_);
  setCurrentIndex(i);
  for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
    expand(p);
  // After the view has laid out the rows just read.
  QMetaObject::invokeMethod(
      this, [this] { scrollTo(modell_->index(mapp_), PositionAtCenter); }, Qt::QueuedConnection);
}

void MappVal::mousePressEvent(QMouseEvent *e) {
  folj_ = false; // the user browses: stop bringing the folder back into view
  QTreeView::mousePressEvent(e);
}

void MappVal::wheelEvent(QWheelEvent *e) {
  folj_ = false;
  QTreeView::wheelEvent(e);
}

void MappVal::setMapp(const QString &mapp) {
  mapp_ = QDir::cleanPath(QDir(mapp).absolutePath());
  folj_ = true;
  visaMapp();
  emit mappBytt(mapp_);
}

FilVal::FilVal(QWidget *parent) : QListView(parent), modell_(new QFileSystemModel(this)) {
  modell_->setFilter(QDir::Files);
  modell_->setNameFilterDisables(false); // hide what the mask leaves out
  setModel(modell_);
}

void FilVal::setMask(const QString &mask) { modell_->setNameFilters(mask.split(';')); }

void FilVal::setMapp(const QString &mapp) {
  mapp_ = QDir::cleanPath(QDir(mapp).absolutePath());
  modell_->setRootPath(mapp_);
  setRootIndex(modell_->index(mapp_));
  modell_->sort(0);
}

void FilVal::setFlerval(bool flera) {
  setSelectionMode(flera ? ExtendedSelection : SingleSelection);
}

int FilVal::antal() const { return modell_->rowCount(rootIndex()); }

QString FilVal::namn(int rad) const {
  return modell_->fileName(modell_->index(rad, 0, rootIndex()));
}

QStringList FilVal::valda() const {
  // A list view selects column 0 only, so selectedRows() would see nothing.
  QModelIndexList valda;
  for (const QModelIndex &i : selectionModel()->selectedIndexes())
    if (i.column() == 0) valda << i;
  std::sort(valda.begin(), valda.end(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
  QStringList ut;
  for (const QModelIndex &i : valda)
    ut << modell_->filePath(i);
  return ut;
}

std::optional<QString> QtFilFragare::oppna(QWidget *parent, const QString &filter) {
  QString f = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
  if (f.isEmpty()) return std::nullopt;
  return f;
}

std::optional<QString> SkriptadFilFragare::oppna(QWidget *, const QString &f) {
  filter << f;
  if (svar.empty()) return std::nullopt;
  const bool finns = svar.front().has_value();
  const QString s = finns ? *svar.front() : QString();
  svar.pop_front();
  if (!finns) return std::nullopt;
  return s;
}

VerktygApp::VerktygApp(int &argc, char **argv) : QApplication(argc, argv) { startaProgram(*this); }

bool VerktygApp::notify(QObject *o, QEvent *e) {
  int status = 0;
  try {
    return QApplication::notify(o, e);
  } catch (const store::FileError &fel) {
    QtMeddelare qt;
    status = visaFilfel(Filfelhantering::meddelare ? *Filfelhantering::meddelare : qt, fel);
  } catch (const FilfelVisat &) {
    status = store::reportFileError();
  }
  if (Filfelhantering::avsluta)
    Filfelhantering::avsluta(status);
  else
    std::exit(status);
  return true;
}

} // namespace ui
