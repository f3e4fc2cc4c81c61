// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print look, put on for an image print and taken off again.
#include "shell/output/printlook.h"

#include <QApplication>

namespace calcora {

PrintLook::PrintLook(Form& form, const PrintSet& set) : form_(form) {
    // Hiding the control with the focus moves the focus away: it comes back afterwards.
    if (QWidget* f = QApplication::focusWidget(); f && form.isAncestorOf(f)) focus_ = f;
    background_ = form.palette();
    autoFill_ = form.autoFillBackground();
    for (std::string_view name : set.hidden) {
        QWidget* w = form.control(name);
        if (w->isVisible()) {
            w->hide();
            hidden_.push_back(w);
        }
    }
    for (std::string_view name : set.blackLabels) {
        QLabel* l = form.label(name);
        labels_.emplace_back(l, l->palette());
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    for (const auto& [box, label] : set.textAsLabel) {
        // The box's text as plain text in a label where the box stands, the box itself hidden.
        QLineEdit* b = form.textBox(box);
        QLabel* l = form.label(label);
        asLabels_.emplace_back(l, l->text(), l->isVisible());
        form.setCaption(label, b->text());
        l->show();
        if (b->isVisible()) {
            b->hide();
            hidden_.push_back(b);
        }
    }
    for (std::string_view name : set.blackLines) {
        lines_.emplace_back(name, form.ownLineColor(name));
        form.setLineColor(name, Qt::black);
    }
    // On paper the lines that follow the screen's text colour are black.
    windowLines_ = form.windowLineColor();
    form.setWindowLineColor(Qt::black);
    QPalette p = form.palette();
    p.setColor(QPalette::Window, Qt::white);
    form.setPalette(p);
    form.setAutoFillBackground(true);
}

PrintLook::~PrintLook() {
    form_.setPalette(background_);
    form_.setAutoFillBackground(autoFill_);
    for (auto& [label, palette] : labels_) label->setPalette(palette);
    for (auto& [name, color] : lines_) form_.setLineColor(name, color);
    form_.setWindowLineColor(windowLines_);
    for (auto& [label, text, shown] : asLabels_) {
        form_.setCaption(label->objectName().toStdString(), text);
        label->setVisible(shown);
    }
    for (QWidget* w : hidden_) w->show();
    if (focus_ && focus_->isVisible()) focus_->setFocus(Qt::OtherFocusReason);
}

}  // namespace calcora
