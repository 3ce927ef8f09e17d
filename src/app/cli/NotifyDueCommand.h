#pragma once
// `sakanova-cli notify-due [--data-dir DIR] [--now YYYY-MM-DDTHH:MM:SS]`: delivers the
// reminders of a data folder that came due after the game quit, once each. Meant for a user
// timer; while the game runs it delivers its own and this does nothing.
namespace sakanova::cli {

int RunNotifyDue(int argc, char** argv);

}  // namespace sakanova::cli
