#pragma once

#include "TestSupport.h"
#include "app/Clock.h"
#include "app/Window.h"
#include "practice/TenFrameAct.h"
#include "report/MarkTenFrame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QStringList>

// A practice window in the state a test leaves it in, filled through its controls, and the
// helpers the report tests share.
namespace ReportFixture {

using Column = ReportLayout::Column;

// One judged answer; every third one is wrong.
struct Record
{
    QString asked, answer, correct, verdict, seconds;
};

inline Record record(int k)
{
    const QString asked = QString::number(10 + (k * 7) % 71);
    const bool right = k % 3 != 0;
    const QString answer = right ? asked : QString::number(asked.toInt() + 1);
    return {asked, answer, asked, right ? QStringLiteral("Correct") : QStringLiteral("Incorrect"),
            QString::number(k % 9)};
}

inline int rightAnswers(int answers)
{
    int right = 0;
    for (int k = 1; k <= answers; ++k)
        right += record(k).verdict == QLatin1String("Correct");
    return right;
}

inline void addRecord(TenFrameAct* p, const Record& r)
{
    // in the order the judging appends them
    p->QuestionList->addItem(r.asked);
    p->TimeList->addItem(r.seconds);
    p->CorrectAns->addItem(r.correct);
    p->AnswerList->addItem(r.answer);
    p->CorrectList->addItem(r.verdict);
}

// The practice window right after its last judging: records 1..answers, the pool empty, the
// whole-test clock and the result pause running.
inline TenFrameAct* practiceAfter(int answers, const QString& pupil = QStringLiteral("Class"),
                                  const QString& testSize = QStringLiteral("24"))
{
    TenFrameAct* p = openWindow<TenFrameAct>();
    p->StudentNameTXT->setText(pupil);
    p->TotalQLBL->setText(testSize);
    p->Time->setText(QString::number(100 + answers));
    p->CorrectCountLBL->setText(QString::number(rightAnswers(answers)));
    p->NumCompleteTXT->setText(QString::number(answers));
    for (int k = 1; k <= answers; ++k)
        addRecord(p, record(k));
    p->TimeCounter->start();
    p->CorrectTimer->start();
    return p;
}

// The five captions of a row, in column order.
inline QStringList rowTexts(const MarkTenFrame* r, int row)
{
    QStringList texts;
    for (Column c : ReportLayout::AllColumns)
        texts << r->rowLabel(c, row)->text();
    return texts;
}

inline QStringList recordTexts(const Record& rec)
{
    return {QStringLiteral("Show: ") + rec.asked, rec.answer, rec.correct, rec.verdict, rec.seconds};
}

// Whether all five labels of a row are shown, or all hidden; anything else is a fault.
enum class RowShown { Yes, No, Mixed };
inline RowShown rowShown(const MarkTenFrame* r, int row)
{
    int shown = 0;
    for (Column c : ReportLayout::AllColumns)
        shown += !r->rowLabel(c, row)->isHidden();
    return shown == 5 ? RowShown::Yes : shown == 0 ? RowShown::No : RowShown::Mixed;
}

// What the report's print message tells: its title and, in brackets, its icon, on a line
// before its text; empty where no such message is up.
inline QString printMessage(const MarkTenFrame* r)
{
    const auto* box = r->findChild<QMessageBox*>(QStringLiteral("PrintFailedMessage"));
    if (!box || !box->isVisible())
        return QString();
    const QString icon = box->icon() == QMessageBox::Warning       ? QStringLiteral("warning")
                         : box->icon() == QMessageBox::Information ? QStringLiteral("information")
                                                                   : QStringLiteral("other icon");
    return box->windowTitle() + QStringLiteral(" [") + icon + QStringLiteral("]\n") + box->text();
}
// The message that the results were not printed, for the reason given: a warning.
inline QString notPrinted(const QString& why)
{
    return QStringLiteral("Not Printed [warning]\nThe results could not be printed: ") + why;
}
// A message that the page may have come out: told, not warned of.
inline QString lookAtThePrinter(const QString& text)
{
    return QStringLiteral("Look At The Printer [information]\n") + text;
}
// The message that the page may still come out, after what happened to it.
inline QString perhapsPrinted(const QString& what)
{
    return lookAtThePrinter(what + QStringLiteral(" It may still come out: look at the printer "
                                                  "before printing again."));
}
// The message of a page still going when the program stopped waiting for it.
inline QString stillGoing()
{
    return perhapsPrinted(QStringLiteral("The page had not all reached the print server when the "
                                         "program stopped waiting for it."));
}
// A message on one line, as a copy of a test tells it.
inline QString oneLine(QString text) { return text.replace(u'\n', u'|'); }

inline void fixClock(const QDateTime& at)
{
    setClockForTesting([at] { return at; });
}

inline void closeAll() { Windows::closeAll(); }

} // namespace ReportFixture
