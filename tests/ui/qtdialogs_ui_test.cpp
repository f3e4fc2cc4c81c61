// The real Qt input box and file-save dialog behind the dialogs interface.
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "support/fixture.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Runs `answer` on the modal dialog as soon as it shows. A dialog that is still open two
// seconds after its answer, or that never shows within five, is rejected, so that a fault
// fails the test instead of leaving it waiting for a person.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> answer) {
    struct State {
        bool answered = false;
        QPointer<QDialog> dialog;
        int ticks = 0;
    };
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto state = std::make_shared<State>();
    QObject::connect(timer, &QTimer::timeout, [timer, answer, state] {
        ++state->ticks;
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!state->answered) {
            if (auto* d = qobject_cast<Dialog*>(modal)) {
                state->answered = true;
                state->dialog = d;
                state->ticks = 0;
                answer(d);
                return;
            }
        }
        const bool closed = state->answered && (state->dialog.isNull() || modal != state->dialog.data());
        const bool stuck = !closed && state->ticks > (state->answered ? 200 : 500);
        if (stuck && modal) {
            ADD_FAILURE() << "a dialog stayed open: " << modal->windowTitle().toStdString();
            modal->reject();
        }
        if (closed || stuck) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

class QtDialogs : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        setDialogs(nullptr);  // the real dialogs
    }
};

TEST_F(QtDialogs, InputBoxShowsPromptAndTitleAndReturnsTheText) {
    QString prompt, title;
    whenShown<QInputDialog>([&](QInputDialog* d) {
        prompt = d->labelText();
        title = d->windowTitle();
        d->setTextValue("2.5");
        d->accept();
    });
    EXPECT_EQ(dialogs().inputBox(frame, "Enter Radius Value", "Circle", ""), "2.5");
    EXPECT_EQ(prompt, "Enter Radius Value");
    EXPECT_EQ(title, "Circle");
}

TEST_F(QtDialogs, InputBoxCancelReturnsEmptyText) {
    whenShown<QInputDialog>([](QInputDialog* d) {
        d->setTextValue("7");
        d->reject();
    });
    EXPECT_EQ(dialogs().inputBox(frame, "Enter Psi Value: ", "Psi<>Pa", ""), "");
}

TEST_F(QtDialogs, SaveDialogWritesTheChosenFileAndRemembersIt) {
    ChildWindow* util = open("Util");
    type(util->text("Text1"), "255");
    const QString path = dir.filePath("real.txt");
    whenShown<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(path);
        static_cast<QDialog*>(d)->accept();
    });
    util->saveAs();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Hexadecimal:  FF\r\n"));

    QString offered;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        offered = d->selectedFiles().value(0);
        d->reject();
    });
    util->saveAs();
    EXPECT_EQ(offered, path);
}

TEST_F(QtDialogs, SaveDialogOffersOneFileTypeThatListsEveryFile) {
    for (const char* name : {"notes", "old.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList types, listed;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        auto* combo = d->findChild<QComboBox*>("fileTypeCombo");
        for (int i = 0; combo && i < combo->count(); ++i) types << combo->itemText(i);
        d->setDirectory(dir.path());
        auto* view = d->findChild<QListView*>("listView");
        for (int wait = 0; view && wait < 200 && view->model()->rowCount(view->rootIndex()) < 2; ++wait) QTest::qWait(10);
        for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r)
            listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
        d->reject();
    });
    open("Linear")->saveAs();
    EXPECT_EQ(types, QStringList({"Text (*.*)"}));
    listed.sort();
    EXPECT_EQ(listed, QStringList({"notes", "old.txt"}));
}

}  // namespace
