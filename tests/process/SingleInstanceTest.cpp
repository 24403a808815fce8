// The built program started as a user starts it: one copy at a time, status 255 on every path.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const char kTitle[] = "Tavlo v1.0.1";

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

// Windows of the program that are mapped on this X server.
std::vector<std::string> ProgramWindows() {
    std::vector<std::string> ids;
    std::string out = Shell(std::string("xdotool search --onlyvisible --name '^") + kTitle + "$' 2>/dev/null");
    for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        ids.push_back(out.substr(start, end - start));
    return ids;
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

class Program {
public:
    Program(const fs::path& runtime, const fs::path& home, std::vector<std::string> args = {},
            const char* locale = nullptr) {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            setenv("HOME", home.c_str(), 1);
            if (locale) setenv("LANG", locale, 1);
            std::vector<char*> argv{const_cast<char*>(TAVLO_BINARY)};
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(TAVLO_BINARY, argv.data());
            _exit(127);
        }
    }
    ~Program() {
        if (!status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The exit status once the process has ended within the limit.
    std::optional<int> Status(std::chrono::milliseconds limit = 15s) {
        WaitFor([&] {
            int raw = 0;
            if (!status_ && waitpid(pid_, &raw, WNOHANG) == pid_) status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1000;
            return status_.has_value();
        }, limit);
        return status_;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

class SingleInstance : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavlo-instance-XXXXXX";
        root_ = mkdtemp(pattern);
        fs::create_directories(runtime());
        fs::create_directories(home());
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path runtime() const { return root_ / "run"; }
    fs::path home() const { return root_ / "home"; }
    fs::path lock() const { return runtime() / kTitle; }

    // Started and showing its dialog.
    std::unique_ptr<Program> StartShown(std::vector<std::string> args = {}, const char* locale = nullptr) {
        auto program = std::make_unique<Program>(runtime(), home(), std::move(args), locale);
        EXPECT_TRUE(WaitFor([&] { return ProgramWindows().size() == 1; })) << "no window";
        return program;
    }
    // The window manager's close request, as the close box sends it. Asked again while the window
    // stays: a search that meets a window being destroyed (the second copy's) can come back empty,
    // and a key sent before openbox has the window active goes nowhere.
    void CloseWindow() {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        bool asked = false;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<std::string> ids = ProgramWindows();
            if (ids.empty() && asked) return;
            for (const std::string& id : ids)
                Shell("xdotool windowactivate --sync " + id + " key --clearmodifiers alt+F4");
            asked = asked || !ids.empty();
            WaitFor([] { return ProgramWindows().empty(); }, asked ? 2s : 100ms);
        }
    }

    fs::path root_;
};

TEST_F(SingleInstance, SecondStartEndsAtOnceWithoutAWindow) {
    auto first = StartShown();
    EXPECT_TRUE(fs::exists(lock())) << "the lock lives in XDG_RUNTIME_DIR";
    EXPECT_FALSE(fs::exists(home() / kTitle)) << "and not in the home folder";

    Program second(runtime(), home());
    EXPECT_EQ(second.Status(5s), 255);
    EXPECT_EQ(ProgramWindows().size(), 1u);
    EXPECT_FALSE(first->Status(0ms).has_value()) << "the first one keeps running";

    CloseWindow();
    EXPECT_EQ(first->Status(), 255);
    EXPECT_FALSE(fs::exists(lock()));

    auto third = StartShown({"--unknown-option", "some", "words"});  // a new start runs; arguments ignored
    CloseWindow();
    EXPECT_EQ(third->Status(), 255);
}

TEST_F(SingleInstance, ASecondStartInAnotherLanguageFindsTheFirst) {
    // The title names the lock and is the same in every language.
    const struct { const char* first; const char* second; } cases[] = {
        {"en_US.UTF-8", "zh_CN.UTF-8"}, {"zh_TW.UTF-8", "en_US.UTF-8"}, {"C.UTF-8", "zh_TW.UTF-8"},
    };
    for (const auto& c : cases) {
        auto first = StartShown({}, c.first);
        Program second(runtime(), home(), {}, c.second);
        EXPECT_EQ(second.Status(5s), 255) << c.first << " then " << c.second;
        EXPECT_EQ(ProgramWindows().size(), 1u) << c.first << " then " << c.second;
        CloseWindow();
        EXPECT_EQ(first->Status(), 255) << c.first;
    }
}

TEST_F(SingleInstance, ExitButtonEndsWithStatus255) {
    auto program = StartShown();
    const std::string id = ProgramWindows().front();
    // The Exit button sits at (448, 305) in the client area, about 90 x 34 on GTK.
    Shell("xdotool windowactivate --sync " + id + " mousemove --window " + id + " 480 320 click 1");
    EXPECT_EQ(program->Status(), 255);
}

TEST_F(SingleInstance, ALockLeftByAKilledProcessDoesNotBlock) {
    {
        auto killed = StartShown();
        kill(killed->pid(), SIGKILL);
        killed->Status();
    }
    ASSERT_TRUE(fs::exists(lock())) << "the killed process left its lock behind";
    auto next = StartShown();
    CloseWindow();
    EXPECT_EQ(next->Status(), 255);
}

TEST_F(SingleInstance, WithoutARuntimeFolderTheLockGoesHome) {
    fs::remove_all(runtime());
    auto program = StartShown();
    EXPECT_TRUE(fs::exists(home() / kTitle));
    CloseWindow();
    EXPECT_EQ(program->Status(), 255);
}

}  // namespace
