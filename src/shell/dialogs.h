// Every modal interaction with the desktop goes through this interface: the
// input box, the file-save dialog, the print dialog and the printer. The Qt
// implementation is the default; tests install a scripted one.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace calcora {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The typed text, or an empty text on Cancel.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The chosen file name, or nothing on Cancel. filter is in "Text (*.*)|*.*|" form.
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& filter,
                                                const QString& lastName) = 0;
    // The number of copies, or nothing on Cancel; the printer chosen is the one printed on.
    virtual std::optional<int> printDialog(QWidget* parent) = 0;
    // One print job of one image at its physical size. False when printing failed.
    virtual bool printImage(const QImage& image, const QSizeF& sizeInInches) = 0;
    // One print document of lines of text in the printer's default font.
    virtual bool printLines(const QStringList& lines) = 0;
};

Dialogs& dialogs();
// Installs another implementation (tests); nullptr restores the Qt one. Not owned.
void setDialogs(Dialogs* replacement);

}  // namespace calcora
