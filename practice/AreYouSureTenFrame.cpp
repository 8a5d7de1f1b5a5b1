#include "practice/AreYouSureTenFrame.h"

AreYouSureTenFrame::AreYouSureTenFrame()
    : Window(QStringLiteral("Are You Sure You Want To Quit?"), 6960, 5130, TitleButtons::Close)
{
}
