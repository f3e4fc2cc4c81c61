// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A built form seen through one of its control sets: lookups by handle return the
// control's own widget type, and handlers hook to handles of the kinds that take them.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <string_view>
#include <type_traits>

#include "shell/core/handles.h"
#include "shell/forms/form.h"

namespace calcora {

template <Kind K>
struct WidgetOf;
template <>
struct WidgetOf<Kind::Label> {
    using type = QLabel;
};
template <>
struct WidgetOf<Kind::TextBox> {
    using type = QLineEdit;
};
template <>
struct WidgetOf<Kind::Button> {
    using type = QPushButton;
};
template <>
struct WidgetOf<Kind::Option> {
    using type = QRadioButton;
};

// The form a control set belongs to, where it names one.
template <class Set>
concept OwnForm = requires {
    std::string_view(Set::form);
};

template <class Set>
class FormView {
public:
    // A set that names its form is seen only on that form: any other is a programming
    // error that ends the program, as an unknown control name does.
    explicit FormView(Form& form) : form_(&form) {
        if constexpr (OwnForm<Set>) {
            if (form.def().name != Set::form)
                qFatal("form %s seen as form %.*s", form.def().name.c_str(), int(Set::form.size()), Set::form.data());
        }
    }

    Form& form() const { return *form_; }

    template <Kind K>
    typename WidgetOf<K>::type* operator[](Control<Set, K> c) const {
        if constexpr (K == Kind::Label) return form_->label(c.name);
        else if constexpr (K == Kind::TextBox) return form_->textBox(c.name);
        else if constexpr (K == Kind::Button) return form_->button(c.name);
        else return form_->option(c.name);
    }

    QString caption(Control<Set, Kind::Label> c) const { return form_->caption(c.name); }
    void setCaption(Control<Set, Kind::Label> c, const QString& text) const { form_->setCaption(c.name, text); }
    void setCaption(Control<Set, Kind::Label> c, std::string_view text) const { form_->setCaption(c.name, text); }

    // A click works for buttons, options and clickable labels; a change for text boxes.
    template <Kind K>
    requires(K != Kind::TextBox) void onClick(Control<Set, K> c, std::function<void()> handler) const {
        form_->onClick(c.name, std::move(handler));
    }
    void onChange(Control<Set, Kind::TextBox> c, std::function<void(const QString&)> handler) const {
        form_->onChange(c.name, std::move(handler));
    }

private:
    Form* form_;
};

}  // namespace calcora
