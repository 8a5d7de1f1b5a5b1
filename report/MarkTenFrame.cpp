/*
 * Builds the results window of one test, judges its rows, and prints or saves what it shows. The
 * constructor makes the labels from the layout tables with placeholder text, and loading then
 * writes the verdicts and stamps the name, date and time. The labels are the only store of the
 * results: judging, saving and printing all work from their current text, so whatever changes a
 * label changes the saved file and the printed page too. Saving and printing each end by putting
 * up their outcome and taking down messages of earlier attempts that no longer hold.
 */
#include "report/MarkTenFrame.h"

#include "app/Clock.h"
#include "app/Message.h"
#include "app/ProgramFolder.h"
#include "assets/Twips.h"
#include "report/ReportPrinter.h"
#include "report/ResultsFile.h"
#include "report/SaveComplete.h"

#include <QPainter>

using namespace ReportLayout;

namespace {

// The length is passed along because a string_view need not end in a null character.
QString name(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Placeholder text that a row label holds until a result replaces it. With 24 rows, the answer
// column reads Question1 to Question23 and then Question23 again, while the question and verdict
// columns run on to Question24.
QString designCaption(Column column, int row)
{
    switch (column) {
    case Column::Cans:
    case Column::Time:
        return QStringLiteral("0");
    case Column::Ans:
        // the design's last answer placeholder repeats the row above
        return QStringLiteral("Question%1").arg(row == Rows ? Rows - 1 : row);
    case Column::Q:
    case Column::Correct:
        break;
    }
    return QStringLiteral("Question%1").arg(row);
}

// The messages of a save besides "Results Saved".
const QString kSaveFailedMessage = QStringLiteral("SaveFailedMessage");
const QString kSavedWithDiskErrorMessage = QStringLiteral("SavedWithDiskErrorMessage");

// Takes down the messages of earlier saves but the one named: they would say what this save
// did not.
void closeSaveMessagesBut(QWidget* report, const QString& kept = QString())
{
    // The default for kept is a null string, which equals neither name, so a call without it
    // closes both messages.
    for (const QString& message : {kSaveFailedMessage, kSavedWithDiskErrorMessage})
        if (message != kept)
            closeMessage(report, message);
}

// Puts up a message of this save in place of an earlier save's, "Results Saved" among them.
void showSaveMessage(QWidget* report, const QString& name, const QString& title,
                     const QString& text)
{
    // "Results Saved" is a window of its own and not a named message, so it has to be closed
    // separately.
    closeWindow<SaveComplete>();
    closeSaveMessagesBut(report, name);
    showMessage(report, name, QMessageBox::Warning, title, text);
}

// A one-pixel outline covering the box's first and last pixel on each side.
void outlineBox(QPainter& p, const Box& b, const QColor& ink)
{
    // QRect's right() and bottom() are the last pixels inside the box: with top 10 and height 5,
    // bottom() is 14. The outline therefore stays within the box's own size.
    const QRect box(px(b.left), px(b.top), px(b.width), px(b.height));
    p.fillRect(box.left(), box.top(), box.width(), 1, ink);
    p.fillRect(box.left(), box.bottom(), box.width(), 1, ink);
    p.fillRect(box.left(), box.top(), 1, box.height(), ink);
    p.fillRect(box.right(), box.top(), 1, box.height(), ink);
}

} // namespace

MarkTenFrame::MarkTenFrame()
    : Window(QStringLiteral("Here Are Your Results"), ClientWidth, ClientHeight,
             TitleButtons::Close)
{
    setBackgroundColor(Qt::white);

    std::array<QLabel*, HeaderLabels.size()> header{};
    for (std::size_t i = 0; i < HeaderLabels.size(); ++i) {
        const HeaderLabel& h = HeaderLabels[i];
        header[i] = makeLabel(this, name(h.name), name(h.caption), h.left, h.top, h.width,
                              HeaderLabelHeight, {});
    }
    // The members are matched to the table by position alone. Reordering or inserting an entry in
    // HeaderLabels needs the same change here, or a member will point at another label without any
    // compile error.
    StudentNamELBL = header[0];
    DateLBL = header[1];
    TimeLBL = header[2];
    MyTime = header[3];
    Label1 = header[4];
    NumberCorrect = header[5];
    ScoreLBL = header[6];
    Label3 = header[7];
    TotalLBL = header[8];

    std::array<QLabel*, Headings.size()> headings{};
    for (std::size_t i = 0; i < Headings.size(); ++i) {
        const Heading& h = Headings[i];
        headings[i] = makeLabel(this, name(h.name), name(h.caption), h.left, HeadingTop, h.width,
                                HeadingHeight,
                                {.underline = true,
                                 .alignment = h.centred ? Qt::AlignHCenter : Qt::AlignLeft});
    }
    // Matched by position in Headings, as the header labels are.
    Label4 = headings[0];
    YourAns = headings[1];
    Label5 = headings[2];
    Label6 = headings[3];
    Label2 = headings[4];

    // Rows count from 1 in names and positions but from 0 in m_rows. A column left out of
    // AllColumns would keep null pointers here, and rowLabel would hand them out.
    for (int row = 1; row <= Rows; ++row)
        for (Column c : AllColumns)
            m_rows[int(c)][row - 1] = makeLabel(
                this, name(columnPlace(c).name) + QString::number(row), designCaption(c, row),
                rowLabelLeft(c, row), rowLabelTop(c, row), rowLabelWidth(c, row), RowLabelHeight,
                {.alignment = Qt::AlignHCenter});

    SaveResults = new Image(this, QStringLiteral("SaveResults"), {ArtId::SaveResultsButton},
                            ButtonLeft, SaveResultsTop, ButtonWidth, ButtonHeight);
    PrintResults = new Image(this, QStringLiteral("PrintResults"), {ArtId::PrintResultsButton},
                             ButtonLeft, PrintResultsTop, ButtonWidth, ButtonHeight);
    ExitButton = new Image(this, QStringLiteral("ExitButton"), {ArtId::ExitButton}, ButtonLeft,
                           ExitButtonTop, ButtonWidth, ButtonHeight);

    // These three carry values for saving and for the print job's name. StampReport hides them, so
    // their places in the button column don't show in the loaded report.
    StudentNameTXT = makeTextBox(this, QStringLiteral("StudentNameTXT"), QString(), ButtonLeft,
                                 3000, 1815, 285, programFont(12, true));
    Date2LBL = makeLabel(this, QStringLiteral("Date2LBL"), QString(), ButtonLeft, 3480, 1455, 255,
                         {.transparent = false});
    TimeLBL2 = makeLabel(this, QStringLiteral("TimeLBL2"), QStringLiteral("Time"), ButtonLeft,
                         3840, 1455, 255, {.pointSize = 8.25, .bold = false, .transparent = false});

    connect(SaveResults, &Image::clicked, this, &MarkTenFrame::SaveResults_Click);
    connect(PrintResults, &Image::clicked, this, &MarkTenFrame::PrintResults_Click);
    connect(ExitButton, &Image::clicked, this, &MarkTenFrame::ExitButton_Click);
}

// Row must be from 1 to Rows; nothing checks it, and row 0 would index before the start of the
// array.
QLabel* MarkTenFrame::rowLabel(Column column, int row) const
{
    return m_rows[int(column)][row - 1];
}

void MarkTenFrame::paintDesign(QPainter& p)
{
    // The lines are filled one pixel wide rather than stroked, so that the printed page, which
    // the window draws, shows them as wide and where the window does: a stroked hairline prints
    // as thin as the printer can make it, and half a pixel off.
    const QColor ink = palette().color(QPalette::WindowText);
    // The grid is a pixel wider than the window while it is printed, and nothing else cuts it
    // at the window's edge on a printed page.
    p.setClipRect(rect());
    for (const Box& b : {HeaderBox, HeadingBand})
        outlineBox(p, b, ink);
    for (int row = 1; row <= Rows; ++row)
        outlineBox(p, {0, stripeTop(row), StripeWidth, StripeHeight}, ink);
    // A QRect made from two points includes both, so equal x values give a line one pixel wide
    // that reaches the bottom pixel itself.
    for (int x : ColumnLineXs)
        p.fillRect(QRect(QPoint(px(x), px(ColumnLineTop)), QPoint(px(x), px(ColumnLineBottom))),
                   ink);
}

void MarkTenFrame::Form_Load()
{
    SeeCorrect();
    // The test ending gives the pupil's name once the report is open (OpenReportFor).
    StampReport(StudentNameTXT->text());
}

void MarkTenFrame::StampReport(const QString& pupilName)
{
    StudentNameTXT->setText(pupilName);
    DateLBL->setText(QStringLiteral("Date: ") + ReportDateText());
    // The date without its "Date: " prefix, which is the form SaveResults_Click reads.
    Date2LBL->setText(ReportDateText());
    Date2LBL->hide();
    StudentNameTXT->hide();
    TimeLBL2->hide();
    TimeLBL2->setText(ReportTimeText());
}

void MarkTenFrame::SeeCorrect()
{
    // Answers are compared as text, not as numbers: "7" and "07" would be Incorrect.
    for (int row = 1; row <= Rows; ++row) {
        const bool same = rowLabel(Column::Cans, row)->text() == rowLabel(Column::Ans, row)->text();
        rowLabel(Column::Correct, row)->setText(same ? QStringLiteral("Correct")
                                                     : QStringLiteral("Incorrect"));
    }
    // A row without a question has no verdict. This must follow the first loop, where two empty
    // answers compare equal and would leave the row marked Correct.
    for (int row = 1; row <= Rows; ++row)
        if (rowLabel(Column::Q, row)->text().isEmpty())
            rowLabel(Column::Correct, row)->setText(QString());
}

void MarkTenFrame::ExitButton_Click() { close(); }

void MarkTenFrame::setButtonsVisible(bool visible)
{
    SaveResults->setVisible(visible);
    PrintResults->setVisible(visible);
    ExitButton->setVisible(visible);
}

void MarkTenFrame::PrintResults_Click()
{
    // The printer draws this window, so the buttons are hidden and the width changed before
    // printing. Both are put back before the outcome is examined, so the window is restored
    // whichever way printing went.
    setButtonsVisible(false);
    setFixedWidth(px(PrintingClientWidth));
    const PrintOutcome printed = reportPrinter().print(
        *this, QStringLiteral("Results - ") + StudentNameTXT->text());
    setButtonsVisible(true);
    setFixedWidth(px(ClientWidth));
    // All outcomes share one message name, so a successful print takes down the message left by an
    // earlier attempt.
    const QString message = QStringLiteral("PrintFailedMessage");
    switch (printed.kind) {
    case PrintOutcome::Kind::Printed:
        closeMessage(this, message);
        break;
    case PrintOutcome::Kind::NotPrinted:
        showMessage(this, message, QMessageBox::Warning, QStringLiteral("Not Printed"),
                    QStringLiteral("The results could not be printed: ") + printed.words);
        break;
    case PrintOutcome::Kind::PerhapsPrinted:
        showMessage(this, message, QMessageBox::Information, QStringLiteral("Look At The Printer"),
                    printed.words);
        break;
    }
}

void MarkTenFrame::SaveResults_Click()
{
    // Date and time come from the stamp, not from the clock, so saving the same report again later
    // still gives the time it was stamped.
    ResultsReport report{
        .pupilName = StudentNameTXT->text(),
        .dateText = Date2LBL->text(),
        .timeText = TimeLBL2->text(),
        .totalSeconds = MyTime->text(),
        .score = ScoreLBL->text(),
        .outOf = TotalLBL->text(),
        .rows = {},
    };
    // The report is indexed by row first and column second, the reverse of m_rows.
    for (int row = 1; row <= Rows; ++row)
        for (Column c : AllColumns)
            report.rows[row - 1][int(c)] = rowLabel(c, row)->text();

    QString diskError;
    // An empty return means the file was written. A disk error is considered only then, so an
    // outright failure is the one reported when both are set.
    const QString failure = WriteResultsFile(ProgramFolder(), ResultsFileName(report),
                                             ResultsFileContents(report), &diskError);
    if (!failure.isEmpty()) {
        showSaveMessage(this, kSaveFailedMessage, QStringLiteral("Not Saved"),
                        QStringLiteral("The results were not saved: ") + failure);
    } else if (!diskError.isEmpty()) {
        showSaveMessage(this, kSavedWithDiskErrorMessage, QStringLiteral("Saved With A Disk Error"),
                        QStringLiteral("The results were written, but the disk reported an error "
                                       "while making them last (%1). Save them again to be sure "
                                       "they are kept.")
                            .arg(diskError));
    } else {
        closeSaveMessagesBut(this);
        openWindow<SaveComplete>();
    }
}

// The year is padded to four digits, so 987 becomes 0987; the day is not padded. The four texts go
// into one arg call, which never searches an inserted name for further place markers.
QString ReportDateText(const QDate& date, const QLocale& locale)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(locale.dayName(date.dayOfWeek(), QLocale::LongFormat),
             locale.monthName(date.month(), QLocale::LongFormat), QString::number(date.day()),
             QString::number(date.year()).rightJustified(4, QLatin1Char('0')));
}

QString ReportDateText() { return ReportDateText(currentDateTime().date()); }

QString ReportTimeText(const QTime& time)
{
    // Hours 0 and 12 both leave remainder 0 and are shown as 12: 00:05 gives "12-05 AM", 12:05
    // gives "12-05 PM" and 13:05 gives "01-05 PM".
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1-%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString ReportTimeText() { return ReportTimeText(currentDateTime().time()); }
