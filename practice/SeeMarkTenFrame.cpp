#include "practice/SeeMarkTenFrame.h"

SeeMarkTenFrame::SeeMarkTenFrame()
    : Window(QStringLiteral("Would You Like To See Your Results Before You Go?"), 6975, 5145, TitleButtons::Close)
{
}
