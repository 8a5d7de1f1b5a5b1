#include "report/MarkTenFrame.h"

MarkTenFrame::MarkTenFrame()
    : Window(QStringLiteral("Here Are Your Results"), 12600, 9855, TitleButtons::Close)
{
}
