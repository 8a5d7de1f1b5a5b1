// Waits until a pixel of a window is, or is no longer, a colour, polling with a deadline:
//   e2e_pixel <window id> <x> <y> is|not <#RRGGBB> <seconds>
// Prints the colour it found and exits 0, or exits 1 at the deadline or when the window is
// gone. Reads the pixel with XGetImage and grabs nothing: a tool that grabs the X server
// (ImageMagick's import) can leave the whole display waiting on a busy machine.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// A window that is gone is told by the call's result; the default handler would end the
// program instead.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

int channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long max = mask >> shift;
    return int(((pixel & mask) >> shift) * 255 / max);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7 || (std::strcmp(argv[4], "is") != 0 && std::strcmp(argv[4], "not") != 0)) {
        std::fprintf(stderr, "usage: e2e_pixel <window id> <x> <y> is|not <#RRGGBB> <seconds>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "e2e_pixel: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const bool wantSame = std::strcmp(argv[4], "is") == 0;
    const std::string colour = argv[5];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[6]));

    std::string found;
    do {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes)) {
            std::fprintf(stderr, "e2e_pixel: the window is gone\n");
            XCloseDisplay(display);
            return 1;
        }
        if (attributes.map_state == IsViewable) {
            if (XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap)) {
                const unsigned long pixel = XGetPixel(image, 0, 0);
                char text[8];
                std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(pixel, image->red_mask),
                              channel(pixel, image->green_mask), channel(pixel, image->blue_mask));
                XDestroyImage(image);
                found = text;
                if ((found == colour) == wantSame) {
                    std::printf("%s\n", found.c_str());
                    XCloseDisplay(display);
                    return 0;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    std::fprintf(stderr, "e2e_pixel: the pixel at %d,%d stayed %s %s (last %s)\n", x, y, argv[4],
                 colour.c_str(), found.empty() ? "unreadable" : found.c_str());
    XCloseDisplay(display);
    return 1;
}
