#pragma once
// Runs the built sakanova-cli and captures its exit code, standard output and standard
// error; and a throw-away data folder per test.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sakanova::test {

struct CliResult {
    int code = -1;
    std::string out;
    std::string err;
};

// `args` and `envPrefix` are shell words, e.g. "save dump --data-dir /tmp/x" and
// "SAKANOVA_SAVE_KEY=short".
inline CliResult RunCli(const std::string& args, const std::string& envPrefix = "") {
    char errPath[] = "/tmp/sakanova-cli-err-XXXXXX";
    int fd = mkstemp(errPath);
    if (fd >= 0) close(fd);
    std::string cmd = envPrefix + " " + SAKANOVA_CLI_PATH + " " + args + " 2>" + errPath;
    CliResult r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream e(errPath);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    std::remove(errPath);
    return r;
}

class TempDir {
  public:
    TempDir() {
        char tmpl[] = "/tmp/sakanova-test-XXXXXX";
        char* d = mkdtemp(tmpl);
        path = d ? d : "/tmp/sakanova-test-failed";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }

    std::string path;
};

// Starts sakanova-cli with `args` (its output thrown away) and returns its process id, for
// tests that signal, kill or race a running game.
inline pid_t SpawnCli(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<std::string> all = {SAKANOVA_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(SAKANOVA_CLI_PATH, argv.data());
    _exit(127);
}

}  // namespace sakanova::test
