/*
 * Drives notify-due against a small schedule file, with --now standing in for the clock so that
 * results do not depend on the day. The first test covers reminders that are not yet due and input
 * that is refused. The other two are built only with the fake server macro and need
 * dbus-run-session: one delivers to a fake server, the other runs on a bus without one. The
 * schedule file carries the delivered flag from one run to the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::TempDir;

// A file that cannot be opened reads as an empty string, so a missing output file shows up as a
// failed comparison.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A schedule as the game leaves it when it quits at 2027-05-10 20:00: two reminders.
void WriteSchedule(const TempDir& dir) {
    // The first fireMs, 1810036800000, is 2027-05-11 12:00:00 UTC; the second is 21600000 ms
    // later, at 18:00. The tests choose their --now values around the first.
    dir.Write("notifications.json", R"({"notifications":[
  {"channel":"Channel_0","title":"Sakanova🍣","text":"noon text","intent":"Type00",
   "fireMs":1810036800000,"color":[0,0.6,1,1],"delivered":false},
  {"channel":"Channel_3","title":"Sakanova🍣","text":"evening text","intent":"Type03",
   "fireMs":1810058400000,"color":[0,0.6,1,1],"delivered":false}]})");
}

TEST(CliNotifyDue, NothingIsDueBeforeItsTimeAndBadInputIsRefusedWithoutTouchingTheFile) {
    TempDir dir;
    WriteSchedule(dir);
    std::string before = Read(dir.File("notifications.json"));
    // One second before the first reminder, so both are still to come.
    auto early = RunCli("notify-due --data-dir " + dir.path + " --now 2027-05-11T11:59:59");
    EXPECT_EQ(early.code, 0) << early.err;
    EXPECT_NE(early.out.find("0 delivered, 0 failed, 2 still to come"), std::string::npos) << early.out;
    EXPECT_EQ(Read(dir.File("notifications.json")), before);

    // A time that cannot be parsed exits with 2, whereas the damaged schedule below exits with 1.
    // Reminders are counted from 1 in that message.
    EXPECT_EQ(RunCli("notify-due --data-dir " + dir.path + " --now yesterday").code, 2);
    dir.Write("notifications.json", R"({"notifications":[{"channel":5}]})");
    auto damaged = RunCli("notify-due --data-dir " + dir.path + " --now 2027-05-12T00:00:00");
    EXPECT_EQ(damaged.code, 1);
    EXPECT_NE(damaged.err.find("reminder 1 is damaged"), std::string::npos) << damaged.err;
    EXPECT_EQ(Read(dir.File("notifications.json")), R"({"notifications":[{"channel":5}]})");
}

#ifdef SAKANOVA_FAKE_NOTIFY_SERVER
// On a session bus of the test's own, with a stand-in notification server: a due reminder is
// shown once, with its title, text and intent data, and the next run shows nothing again.
TEST(CliNotifyDue, DueRemindersAreShownOnTheSessionBusOnceEach) {
    if (std::system("command -v dbus-run-session >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no dbus-run-session";
    TempDir dir;
    WriteSchedule(dir);
    std::string shown = dir.File("shown.txt");
    std::string cli = SAKANOVA_CLI_PATH;
    // The script polls up to 100 times, 0.05 s apart, for the server's ready line, so the first
    // delivery does not race its start. The command's exit code is appended to first.txt because
    // the script's own status comes from the last wait, that is, from the server.
    std::string script =
        std::string(SAKANOVA_FAKE_NOTIFY_SERVER) + " " + shown + " & server=$!; " +
        "for i in $(seq 100); do grep -q ready " + shown + " 2>/dev/null && break; sleep 0.05; done; " + cli +
        " notify-due --data-dir " + dir.path + " --now 2027-05-11T12:00:00 > " + dir.File("first.txt") +
        " 2>&1; echo $? >> " + dir.File("first.txt") + "; " + cli + " notify-due --data-dir " + dir.path +
        " --now 2027-05-11T12:30:00 > " + dir.File("second.txt") + " 2>&1; kill $server; wait $server";
    // The script is passed in single quotes so that $!, $? and $(seq 100) are expanded by the
    // shell inside the bus session; it must therefore contain no single quote itself.
    int rc = std::system(("dbus-run-session -- sh -c '" + script + "'").c_str());
    ASSERT_EQ(rc, 0) << Read(dir.File("first.txt"));
    std::string first = Read(dir.File("first.txt"));
    EXPECT_NE(first.find("delivered Type00 on Channel_0: noon text"), std::string::npos) << first;
    // The lone 0 after the summary is the exit code echoed by the script.
    EXPECT_NE(first.find("1 delivered, 0 failed, 1 still to come\n0\n"), std::string::npos) << first;
    EXPECT_NE(Read(dir.File("second.txt")).find("0 delivered, 0 failed, 1 still to come"), std::string::npos)
        << Read(dir.File("second.txt"));
    // Both runs share this server, so a single entry after ready proves that the second run sent
    // nothing.
    EXPECT_EQ(Read(shown), "ready\nSakanova|Sakanova🍣|noon text|Type00\n");
    // The space after the colon sets this apart from the schedule as first written, which has
    // none.
    EXPECT_NE(Read(dir.File("notifications.json")).find("\"delivered\": true"), std::string::npos);
}

// Without a notification server the reminder is said to be undelivered and stays due.
TEST(CliNotifyDue, WithNoServerTheReminderStaysDueAndTheFailureIsSaid) {
    if (std::system("command -v dbus-run-session >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no dbus-run-session";
    TempDir dir;
    WriteSchedule(dir);
    // No script is needed here: dbus-run-session passes on the command's own exit status, which is
    // checked below.
    std::string cmd = "dbus-run-session -- " + std::string(SAKANOVA_CLI_PATH) + " notify-due --data-dir " +
                      dir.path + " --now 2027-05-11T12:00:00 > " + dir.File("out.txt") + " 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_NE(rc, 0);
    std::string out = Read(dir.File("out.txt"));
    EXPECT_NE(out.find("Type00 not delivered"), std::string::npos) << out;
    EXPECT_EQ(Read(dir.File("notifications.json")).find("\"delivered\": true"), std::string::npos);
}
#endif

}  // namespace
}  // namespace sakanova
