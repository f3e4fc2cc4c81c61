// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted stand-ins for the desktop's modal dialogs and for the printing:
// answers come from queues, and every question and every printout is recorded.
#pragma once

#include <QImage>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "shell/output/dialogs.h"
#include "shell/output/printing.h"

namespace calcora::testing {

struct AskedInput {
    QString prompt, title, defaultText;
};

struct Message {
    QString title, text;
};

struct PrintedImage {
    QImage image;
    QSizeF inches;
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers, taken in order; an exhausted queue answers Cancel.
    std::deque<std::optional<QString>> inputs;     // nullopt = Cancel (the input box returns "")
    std::deque<std::optional<QString>> saveNames;  // nullopt = Cancel
    std::deque<std::optional<int>> copies;         // nullopt = Cancel
    // Runs inside each input box, while it is "showing" (to look at the window then).
    std::function<void()> whileInputShows;

    // What was asked and printed.
    std::vector<AskedInput> asked;
    std::vector<QString> saveFilters, saveOffered;
    int printDialogs = 0;
    std::vector<QString> jobNames;  // one per print dialog
    std::vector<Message> messages;

    QString inputBox(QWidget*, const QString& prompt, const QString& title, const QString& def) override {
        asked.push_back({prompt, title, def});
        if (whileInputShows) whileInputShows();
        if (inputs.empty()) return {};
        const bool cancelled = !inputs.front().has_value();
        QString answer = cancelled ? QString() : *inputs.front();
        inputs.pop_front();
        return answer;
    }
    std::optional<QString> saveFileName(QWidget*, const QString& filter, const QString& lastName) override {
        saveFilters.push_back(filter);
        saveOffered.push_back(lastName);
        if (saveNames.empty() || !saveNames.front().has_value()) {
            if (!saveNames.empty()) saveNames.pop_front();
            return std::nullopt;
        }
        QString answer = *saveNames.front();
        saveNames.pop_front();
        return answer;
    }
    std::optional<PrintTarget> printDialog(QWidget*, const QString& jobName) override {
        ++printDialogs;
        jobNames.push_back(jobName);
        if (copies.empty()) return std::nullopt;
        auto answer = copies.front();
        copies.pop_front();
        if (!answer) return std::nullopt;
        PrintTarget target;
        target.copies = *answer;
        target.jobName = jobName;
        return target;
    }
    void message(QWidget*, const QString& title, const QString& text) override { messages.push_back({title, text}); }
};

// A printer that keeps what it is given.
class ScriptedPrinting : public Printing {
public:
    bool fails = false;  // every print fails, as a printer reporting an error

    std::vector<PrintedImage> images;  // one per printed copy
    std::vector<QStringList> documents;

    bool serviceAnswers() override { return true; }
    Failure printImage(const PrintTarget& target, const QImage& image, const QSizeF& inches) override {
        if (fails) return QString("The printer reported an error");
        for (int i = 0; i < target.copies; ++i) images.push_back({image, inches});
        return std::nullopt;
    }
    Failure printLines(const PrintTarget&, const QStringList& lines) override {
        if (fails) return QString("The printer reported an error");
        documents.push_back(lines);
        return std::nullopt;
    }
};

}  // namespace calcora::testing
