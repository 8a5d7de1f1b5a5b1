#include "practice/NoName.h"

NoName::NoName()
    : Window(QStringLiteral("No Name Entered"), 7800, 5550, TitleButtons::Close)
{
}
