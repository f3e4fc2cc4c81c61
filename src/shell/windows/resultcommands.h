// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of a result window, attached to result windows only: File > Save As and
// File > Print as the form's table says, Ctrl+C, and a value label's copy menu.
#pragma once

#include <QMenu>
#include <QObject>

#include "shell/windows/childwindow.h"
#include "shell/windows/commondialog.h"

namespace calcora {

class ResultCommands : public QObject {
    Q_OBJECT
public:
    // Adds Save As and Print to the window's File menu, before its Close.
    explicit ResultCommands(ChildWindow& window);

    void saveAs();
    void print();
    // Lines of the form's export as text.
    QStringList exportLines() const;
    // The export lines to the clipboard, each ended by a line feed (Ctrl+C, "Copy All").
    void copyAll() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* resultAt(const QPoint& at) const;
    void showCopyMenu(QLabel* value, const QPoint& globalAt);
    void imagePrint(const PrintTarget& target);
    void linePrint(const PrintTarget& target);
    void tell(const QString& text);
    void announcePrinted(int copies) const;

    ChildWindow& window_;
    CommonDialog* fileDialog_;  // keeps the last file name while the window is open
};

}  // namespace calcora
