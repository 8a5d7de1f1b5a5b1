#include "report/SaveComplete.h"

SaveComplete::SaveComplete()
    : Window(QStringLiteral("Results Saved"), 7710, 5745, TitleButtons::Close)
{
}
