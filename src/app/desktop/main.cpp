// sakanova: the desktop game.
#include "app/desktop/DesktopApp.h"

int main(int argc, char** argv) {
    sakanova::desktop::DesktopApp app;
    return app.Run(argc, argv);
}
