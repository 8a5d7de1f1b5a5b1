#pragma once

#include "app/ControlFactory.h"
#include "app/Image.h"
#include "app/Window.h"

// What the program is for, who made its sounds, and the way to the maker's web site.
class About : public Window
{
    Q_OBJECT
public:
    About();

    void OkButton_Click();
    void WebsiteLink_Click();

    static QString WebsiteAddress();

    Image* TitleBanner;
    Image* WebsiteLink;
    Image* Image2;
    QLabel* Label1;
    Image* OkButton;
};
