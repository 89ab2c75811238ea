// A drive list over a folder list: the working folder of a tool window. The
// drives are the mounted volumes; a double-click on a folder enters it.
#pragma once

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

namespace verktyg {

class Mappvaljare : public QWidget {
public:
  Mappvaljare(QWidget *parent, const QString &enhetsnamn, const QString &listnamn)
      : QWidget(parent) {
    enheter = new QComboBox(this);
    enheter->setObjectName(enhetsnamn);
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
      if (v.isValid() && v.isReady()) enheter->addItem(v.rootPath());
    mappar = new QListWidget(this);
    mappar->setObjectName(listnamn);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(enheter);
    l->addWidget(mappar);
    QObject::connect(enheter, &QComboBox::activated, this,
                     [this](int i) { valj(enheter->itemText(i)); });
    QObject::connect(mappar, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) {
      valj(QDir::cleanPath(QDir(mapp_).absoluteFilePath(it->text())));
    });
  }

  // Shows `mapp` and its subfolders, then tells vidByte.
  void valj(const QString &mapp) {
    mapp_ = QDir(mapp).absolutePath();
    int enhet = -1, langst = -1; // the volume the folder lies on
    for (int i = 0; i < enheter->count(); ++i) {
      const QString rot = enheter->itemText(i);
      if (mapp_.startsWith(rot) && rot.size() > langst) enhet = i, langst = int(rot.size());
    }
    if (enhet >= 0) enheter->setCurrentIndex(enhet);
    mappar->clear();
    QDir d(mapp_);
    if (!d.isRoot()) mappar->addItem("..");
    mappar->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    if (vidByte) vidByte(mapp_);
  }
  QString mapp() const { return mapp_; }

  std::function<void(const QString &)> vidByte;
  QComboBox *enheter;
  QListWidget *mappar;

private:
  QString mapp_;
};

} // namespace verktyg
