#pragma once

#include <array>
#include <string_view>

// The fixed design of the results report, in twips.
namespace ReportLayout {

constexpr int Rows = 24;

// The five columns of a report row, in the order every step visits them.
enum class Column { Q, Ans, Cans, Correct, Time };
constexpr int Columns = 5;
constexpr std::array<Column, Columns> AllColumns{Column::Q, Column::Ans, Column::Cans,
                                                 Column::Correct, Column::Time};

constexpr int RowLabelHeight = 255;

struct ColumnPlace
{
    std::string_view name; // the labels are this name followed by the row number
    int left;
    int width;
    // The first rows of some columns stand wider and further left.
    int wideRows;
    int wideLeft;
    int wideWidth;
};

constexpr std::array<ColumnPlace, Columns> ColumnPlaces{{
    {"Q", 120, 1575, 0, 0, 0},
    {"Ans", 2280, 1575, 0, 0, 0},
    {"Cans", 4320, 1575, 2, 4080, 2055},
    {"Correct", 6600, 1575, 3, 6240, 2175},
    {"Time", 8760, 1575, 2, 8520, 2055},
}};

constexpr std::array<int, Rows> RowTops{1275, 1590, 1950, 2300, 2670, 3070, 3430, 3800,
                                        4170, 4520, 4880, 5260, 5600, 5920, 6280, 6640,
                                        7000, 7360, 7720, 8080, 8440, 8800, 9160, 9530};

struct TopException
{
    Column column;
    int row;
    int top;
};

constexpr std::array<TopException, 3> TopExceptions{{
    {Column::Cans, 15, 6285},
    {Column::Cans, 23, 9165},
    {Column::Time, 23, 9120},
}};

constexpr const ColumnPlace& columnPlace(Column c) { return ColumnPlaces[static_cast<int>(c)]; }

// row counts from 1
constexpr int rowLabelLeft(Column c, int row)
{
    const ColumnPlace& p = columnPlace(c);
    return row <= p.wideRows ? p.wideLeft : p.left;
}

constexpr int rowLabelWidth(Column c, int row)
{
    const ColumnPlace& p = columnPlace(c);
    return row <= p.wideRows ? p.wideWidth : p.width;
}

constexpr int rowLabelTop(Column c, int row)
{
    for (const TopException& e : TopExceptions)
        if (e.column == c && e.row == row)
            return e.top;
    return RowTops[row - 1];
}

// The grid: rectangles and lines drawn one pixel wide, in the window-text colour.
struct Box
{
    int left, top, width, height;
};

constexpr Box HeaderBox{0, 0, 10575, 735};   // Shape2
constexpr Box HeadingBand{0, 720, 10575, 495}; // Shape1
constexpr int StripeWidth = 10575;
constexpr int StripeHeight = 375;

// Stripes overlap by one line, so the table shows single lines between rows.
constexpr int stripeTop(int row) { return 1200 + 360 * (row - 1); }

constexpr std::array<int, 4> ColumnLineXs{2160, 4080, 6120, 8520}; // Line1 .. Line4
constexpr int ColumnLineTop = 720;
constexpr int ColumnLineBottom = 9840;

// The header labels with their design captions; all are 255 high and left-aligned.
struct HeaderLabel
{
    std::string_view name;
    std::string_view caption;
    int left, top, width;
};

constexpr int HeaderLabelHeight = 255;
constexpr std::array<HeaderLabel, 9> HeaderLabels{{
    {"StudentNamELBL", "Student Name:", 120, 120, 5055},
    {"DateLBL", "Date:", 120, 480, 5055},
    {"TimeLBL", "Time To Complete:", 5880, 120, 2295},
    {"MyTime", "Seconds", 8160, 120, 855},
    {"Label1", "Seconds", 9360, 120, 1095},
    {"NumberCorrect", "Number Correct:", 5880, 480, 1935},
    {"ScoreLBL", "0", 8160, 480, 495},
    {"Label3", "OUT OF", 8760, 480, 975},
    {"TotalLBL", "23", 9840, 480, 495},
}};

struct Heading
{
    std::string_view name;
    std::string_view caption;
    int left, width;
    bool centred;
};

constexpr int HeadingTop = 840;
constexpr int HeadingHeight = 375;
constexpr std::array<Heading, Columns> Headings{{
    {"Label4", "Question Asked:", 120, 1935, false},
    {"YourAns", "Your Answer:", 2280, 1695, true},
    {"Label5", "Correct Answer:", 4125, 1935, true},
    {"Label6", "Correct Or Incorrect:", 6120, 2415, true},
    {"Label2", "Time To Answer:", 8595, 1935, true},
}};

// The right column: the three picture buttons and the hidden copies.
constexpr int ButtonLeft = 10680;
constexpr int ButtonWidth = 1890;
constexpr int ButtonHeight = 1320;
constexpr int SaveResultsTop = 120;
constexpr int PrintResultsTop = 1560;
constexpr int ExitButtonTop = 8040;

// Client widths of the window while its page is printed and otherwise: the printed part
// ends where the column of buttons begins.
constexpr int PrintingClientWidth = 10680 - 60 - 60;
constexpr int ClientWidth = 12600;
constexpr int ClientHeight = 9855;

} // namespace ReportLayout
