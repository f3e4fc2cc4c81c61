// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One run of Calcora: the windows it can open by form name and those open, the frame they open
// in, the desktop dialogs it asks through, the printing it prints with, what Exit does, and the
// element card. The program's entry point makes one; each test makes its own. Each window is made
// with it, and the frame learns of the windows it opens by listening to it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/formtable.h"
#include "shell/windows/childwindow.h"

namespace calcora {

class Dialogs;
class MainFrame;
class Printing;

// Makes a window of the form in the session from the form's table, which the window shares.
using WindowFactory = std::function<ChildWindow*(Session&, std::shared_ptr<const FormDef>)>;
// Makes the form's table; the session calls it once, when the form is first opened.
using TableMaker = std::function<FormDef()>;

class Session : public QObject {
    Q_OBJECT
public:
    // Asks through `dialogs` and prints with `printing` (not owned; a test's), or through the Qt
    // dialogs and the real printing where they are nullptr.
    explicit Session(Dialogs* dialogs = nullptr, Printing* printing = nullptr);
    ~Session() override;  // unloads the card if it is still loaded
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Registers the form `formName` ("Linear", "Util"): its table and the factory of its window;
    // once per form, before the frame opens. The table made must carry that name.
    void registerWindow(std::string formName, TableMaker table, WindowFactory factory);
    // Registers a form whose table is made already, under the table's own name.
    void registerWindow(FormDef table, WindowFactory factory);
    // Every registered form name, in the order of registration.
    std::vector<std::string> registeredForms() const { return order_; }

    // Creates the window if it is not open (placement, then its own load step) and shows it;
    // a window already open comes to the front and becomes the active one, restored if it was
    // minimised, with its state, size and position unchanged and no load step run again.
    // Returns nullptr for a form not registered, or while there is no frame.
    ChildWindow* openWindow(std::string_view formName);
    // The window a partner writes into by name (a table for its value-entry dialog): the open
    // window, left where it is, or, if it was closed, a new one opened as openWindow opens it.
    ChildWindow* partnerWindow(std::string_view formName);
    // The open window of that form, or nullptr.
    ChildWindow* findWindow(std::string_view formName) const;

    // The frame the windows open in: the frame tells the session when it is made and when it goes,
    // and places each window the session opens (windowOpened).
    MainFrame* frame() const { return frame_; }
    void attach(MainFrame* frame);
    void detach(MainFrame* frame);  // also unloads the card, which stands over the frame

    // The zoom of every window, in per cent (a step of kZoomSteps): a window opened takes it,
    // and a change rescales every open window and the card, places and sizes included, so
    // that going back to a zoom puts each back pixel for pixel. It lasts for the run.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    void zoomReset();  // back to 100 %

    // Every modal interaction with the desktop.
    Dialogs& dialogs();
    // Where printed documents are delivered (a printer or a file the print dialog chose).
    Printing& printing();

    // Ends the program at once (Exit, closing the frame): the event loop ends, unless a test
    // has given its own handler.
    void exitProgram();
    void setExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }

    // The element card while it is loaded, else nullptr. It is a window of its own, owned by the
    // session from setCard on. Its one way to go is unloadCard, whether its title bar closed it,
    // another card takes its place (setCard) or the frame or the session goes: the session lets go
    // of it at once and it is deleted once the event that unloaded it has run (at once when the
    // frame or the session goes), since the click that unloads it may still run in it.
    QWidget* card() const { return card_.get(); }
    void setCard(QWidget* card);
    void unloadCard();

signals:
    // A window was made, at the session's zoom, and wants its place, its load step and showing.
    void windowOpened(ChildWindow* window);
    // The zoom changed: every open window is to be rescaled.
    void zoomChanged(int percent);

private:
    struct Registered {
        TableMaker makeTable;
        WindowFactory factory;
        std::shared_ptr<const FormDef> table;  // made on the first opening, shared by every window since
    };
    ChildWindow* create(std::string_view formName);

    std::map<std::string, Registered, std::less<>> forms_;
    std::vector<std::string> order_;
    std::map<std::string, QPointer<ChildWindow>, std::less<>> open_;
    MainFrame* frame_ = nullptr;
    Dialogs* givenDialogs_;
    Printing* givenPrinting_;
    std::unique_ptr<Printing> ownPrinting_;  // made on first use; the Qt dialogs ask it
    std::unique_ptr<Dialogs> qtDialogs_;     // made on first use
    std::function<void()> exitHandler_;
    struct DeleteLater {
        void operator()(QWidget* card) const { card->deleteLater(); }
    };
    std::unique_ptr<QWidget, DeleteLater> card_;
    void unloadCardNow();
    int zoom_ = 100;
};

}  // namespace calcora
