// The Linux source against Debian's own NetworkManager, which with-network-manager.sh starts on a
// private bus over the keyfiles of connections/. The test runs as an ordinary user (setpriv), as
// Tavlo does on a desktop: NetworkManager then asks polkit (python3-dbusmock's stand-in, told here
// what to allow) before it gives a secret, where a root caller would always be let through.
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "networks/SavedNetworkSource.h"

namespace {

using tavlo::ListOutcome;
using tavlo::NetworkList;
using tavlo::SavedNetwork;
using tavlo::SecretOutcome;
using tavlo::SecretResult;
using tavlo::Security;
using tavlo::Unusable;

// A guard against a hang, far above any answer's time (libnm gives up on a call after 25 s).
constexpr auto kGuard = std::chrono::seconds(60);

// Iterates the default main context, as wxGTK's loop does, until done() or the guard.
template <typename Done>
bool IterateUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + kGuard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        g_main_context_iteration(nullptr, TRUE);
    }
    return true;
}

// Lets the loop run a while (for what must not happen): every source ready within it is run.
void IterateFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(5000);
    }
}

NetworkList ListNow(tavlo::SavedNetworkSource& source) {
    std::optional<NetworkList> answer;
    int calls = 0;
    source.List([&](NetworkList list) {
        ++calls;
        answer = std::move(list);
    });
    EXPECT_FALSE(answer) << "done ran inside List";
    EXPECT_TRUE(IterateUntil([&] { return answer.has_value(); })) << "no answer to List";
    IterateFor(std::chrono::milliseconds(50));
    EXPECT_EQ(calls, 1);
    return answer.value_or(NetworkList{});
}

SecretResult ReadNow(tavlo::SavedNetworkSource& source, const SavedNetwork& network) {
    std::optional<SecretResult> answer;
    int calls = 0;
    source.ReadSecret(network, [&](SecretResult result) {
        ++calls;
        answer = std::move(result);
    });
    EXPECT_FALSE(answer) << "done ran inside ReadSecret";
    EXPECT_TRUE(IterateUntil([&] { return answer.has_value(); })) << "no answer to ReadSecret";
    IterateFor(std::chrono::milliseconds(50));
    EXPECT_EQ(calls, 1);
    return answer.value_or(SecretResult{});
}

// Tells the polkit stand-in what to answer; its reply, or null.
GVariant* CallPolkitMock(const char* method, GVariant* parameters) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
    EXPECT_TRUE(bus) << error->message;
    if (!bus) return nullptr;
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.PolicyKit1",
                                                  "/org/freedesktop/PolicyKit1/Authority",
                                                  "org.freedesktop.DBus.Mock", method, parameters, nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    EXPECT_TRUE(reply) << error->message;
    g_object_unref(bus);
    return reply;
}

void PolkitAllows(bool allowed) {
    if (GVariant* reply = CallPolkitMock("AllowUnknown", g_variant_new("(b)", allowed))) g_variant_unref(reply);
}

void PolkitHangs(bool hang) {
    if (GVariant* reply = CallPolkitMock("SimulateHang", g_variant_new("(b)", hang))) g_variant_unref(reply);
    if (hang) return;
    if (GVariant* reply = CallPolkitMock("ReleaseHangingCalls", nullptr)) g_variant_unref(reply);
}

bool PolkitHasHangingCall() {
    gboolean hanging = FALSE;
    if (GVariant* reply = CallPolkitMock("HaveHangingCalls", nullptr)) {
        g_variant_get(reply, "(b)", &hanging);
        g_variant_unref(reply);
    }
    return hanging;
}


// The keyring agent of secret-agent.py, for as long as it lives.
class SecretAgent {
public:
    SecretAgent(const std::string& uuid, const std::string& psk) {
        const char* script = std::getenv("TAVLO_SECRET_AGENT");
        const char* python = std::getenv("TAVLO_PYTHON");
        EXPECT_TRUE(script && python) << "TAVLO_SECRET_AGENT and TAVLO_PYTHON name the agent";
        if (!script || !python) return;
        std::vector<const char*> argv = {python, script, uuid.c_str(), psk.c_str(), nullptr};
        GError* error = nullptr;
        int out = -1;
        const bool started = g_spawn_async_with_pipes(nullptr, const_cast<char**>(argv.data()), nullptr,
                                                      G_SPAWN_DEFAULT, nullptr, nullptr, &pid_, nullptr,
                                                      &out, nullptr, &error);
        EXPECT_TRUE(started) << (error ? error->message : "");
        if (!started) return;
        // "ready" once NetworkManager has registered it.
        GIOChannel* channel = g_io_channel_unix_new(out);
        g_io_channel_set_close_on_unref(channel, TRUE);
        gchar* line = nullptr;
        g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr);
        EXPECT_STREQ(line, "ready\n");
        g_free(line);
        g_io_channel_unref(channel);
    }
    ~SecretAgent() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            g_spawn_close_pid(pid_);
            // NetworkManager forgets an agent when its bus name goes away.
            IterateFor(std::chrono::milliseconds(300));
        }
    }

private:
    GPid pid_ = 0;
};

const std::string kChineseName = "\xE5\xAE\xB6\xE9\x87\x8C\xE7\x9A\x84\xE7\xBD\x91\xE7\xBB\x9C";  // 家里的网络
const std::string kKeyringUuid = "7a1f0c52-2b1e-4d0e-9a51-0c3c0d7b0009";

class NetworkManagerSource : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(geteuid(), 0u) << "run as an ordinary user: NetworkManager lets root past polkit";
        PolkitAllows(true);
        PolkitHangs(false);
        source_ = tavlo::MakeSavedNetworkSource();
        list_ = ListNow(*source_);
        ASSERT_EQ(list_.outcome, ListOutcome::Listed) << list_.detail;
    }

    const SavedNetwork& Named(const std::string& ssid) {
        static const SavedNetwork none;
        for (const SavedNetwork& network : list_.networks)
            if (network.ssid == ssid) return network;
        ADD_FAILURE() << "no network named " << ssid;
        return none;
    }

    std::unique_ptr<tavlo::SavedNetworkSource> source_;
    NetworkList list_;
};

struct ListedCase {
    std::string ssid;
    Security security;
    bool hidden;
    Unusable unusable;
};

TEST_F(NetworkManagerSource, ListsEverySavedWirelessConnectionAndNothingElse) {
    const ListedCase cases[] = {
        {kChineseName, Security::WpaPsk, false, Unusable::None},
        {"Loft WPA3", Security::Sae, false, Unusable::None},
        {"Garden", Security::Sae, false, Unusable::None},
        {"OldRouter", Security::Wep, false, Unusable::None},
        {"Cafe Free", Security::Open, false, Unusable::None},
        {"Attic", Security::WpaPsk, true, Unusable::None},
        {"Office", Security::WpaPsk, false, Unusable::Enterprise},
        {"RawKey", Security::WpaPsk, false, Unusable::None},
        {"Keyring Net", Security::WpaPsk, false, Unusable::None},
        {"Tiny WEP", Security::Wep, false, Unusable::None},
        // Given as bytes with a BEL inside: listed as the bytes are; the page judges the name.
        {"Zone\x07Net", Security::WpaPsk, false, Unusable::None},
    };
    // The wired connection saved beside them is not listed.
    EXPECT_EQ(list_.networks.size(), std::size(cases));
    for (const ListedCase& c : cases) {
        const SavedNetwork& network = Named(c.ssid);
        EXPECT_EQ(network.security, c.security) << c.ssid;
        EXPECT_EQ(network.hidden, c.hidden) << c.ssid;
        EXPECT_EQ(network.unusable, c.unusable) << c.ssid;
        EXPECT_FALSE(network.current) << c.ssid << ": nothing is connected in the test's namespace";
        EXPECT_EQ(network.handle.rfind("/org/freedesktop/NetworkManager/Settings/", 0), 0u) << c.ssid;
    }
}

struct SecretCase {
    std::string ssid;
    SecretOutcome outcome;
    std::string password;
};

TEST_F(NetworkManagerSource, ReadsTheSavedPasswordWhenPolkitAllows) {
    const SecretCase cases[] = {
        {kChineseName, SecretOutcome::Read, "a\\b;c,d\"e:f\\;,\":"},
        {"Loft WPA3", SecretOutcome::Read,
         "SeventyCharactersOfSaePassword-0123456789-abcdefghijklmnopqrstuvwxyz!!"},
        {"Garden", SecretOutcome::Read, "garden-sae-pass"},
        {"OldRouter", SecretOutcome::Read, "Thirteen-Chrs"},  // wep-tx-keyidx=1 picks wep-key1
        {"Cafe Free", SecretOutcome::Read, ""},
        {"Attic", SecretOutcome::Read, "attic-password"},
        {"RawKey", SecretOutcome::Read, "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"},
        {"Tiny WEP", SecretOutcome::Read, "abcde"},
        // Agent-owned, and no agent registered: NetworkManager answers without the psk.
        {"Keyring Net", SecretOutcome::NotStored, ""},
    };
    for (const SecretCase& c : cases) {
        const SecretResult result = ReadNow(*source_, Named(c.ssid));
        EXPECT_EQ(result.outcome, c.outcome) << c.ssid << ": " << result.detail;
        EXPECT_EQ(result.password, c.password) << c.ssid;
    }
    EXPECT_EQ(ReadNow(*source_, Named("Loft WPA3")).password.size(), 70u);
}

TEST_F(NetworkManagerSource, KeyringHeldPasswordComesFromTheUsersAgent) {
    SecretAgent agent(kKeyringUuid, "from-the-keyring");
    const SecretResult result = ReadNow(*source_, Named("Keyring Net"));
    EXPECT_EQ(result.outcome, SecretOutcome::Read) << result.detail;
    EXPECT_EQ(result.password, "from-the-keyring");
    // The agent keeps only that one: a saved password is still NetworkManager's own.
    EXPECT_EQ(ReadNow(*source_, Named("Attic")).password, "attic-password");
}

TEST_F(NetworkManagerSource, PolkitRefusalIsRefusedWithNoPassword) {
    PolkitAllows(false);
    for (const char* ssid : {"Attic", "OldRouter", "Loft WPA3"}) {
        const SecretResult result = ReadNow(*source_, Named(ssid));
        EXPECT_EQ(result.outcome, SecretOutcome::Refused) << ssid << ": " << result.detail;
        EXPECT_TRUE(result.password.empty()) << ssid;
    }
    // An open network has nothing to ask polkit for.
    EXPECT_EQ(ReadNow(*source_, Named("Cafe Free")).outcome, SecretOutcome::Read);
}

TEST_F(NetworkManagerSource, ConnectionGoneOrChangedSinceTheListIsNotRead) {
    // What the listed network's handle finds by the time its password is asked for.
    const struct {
        const char* what;
        std::string handle;
        SecretOutcome outcome;
    } cases[] = {
        {"deleted", "/org/freedesktop/NetworkManager/Settings/999", SecretOutcome::NotStored},
        // Saved again as an enterprise network: the page words the reason, the system gives none.
        {"now enterprise", Named("Office").handle, SecretOutcome::Changed},
    };
    for (const auto& c : cases) {
        SavedNetwork stale = Named("Attic");
        stale.handle = c.handle;
        const SecretResult result = ReadNow(*source_, stale);
        EXPECT_EQ(result.outcome, c.outcome) << c.what << ": " << result.detail;
        EXPECT_TRUE(result.password.empty()) << c.what;
        EXPECT_TRUE(result.detail.empty()) << c.what << ": " << result.detail;
    }
}

TEST_F(NetworkManagerSource, ConnectionSavedAgainUnderAnotherNameOrSecurityIsChanged) {
    // The list said name and security; the connection under the same path says otherwise now.
    const struct {
        const char* connection;
        std::string listedSsid;
        Security listedSecurity;
    } cases[] = {
        {"Attic", "Attic2", Security::WpaPsk},
        {"Attic", "Attic", Security::Sae},
        {"OldRouter", "OldRouter", Security::Open},  // nothing to ask polkit for, as listed
    };
    for (const auto& c : cases) {
        SavedNetwork listed = Named(c.connection);
        listed.ssid = c.listedSsid;
        listed.security = c.listedSecurity;
        const SecretResult result = ReadNow(*source_, listed);
        EXPECT_EQ(result.outcome, SecretOutcome::Changed) << c.listedSsid << ": " << result.detail;
        EXPECT_TRUE(result.password.empty()) << c.listedSsid;
    }
}

TEST_F(NetworkManagerSource, ListAgainAnswersFromTheSameClient) {
    const NetworkList again = ListNow(*source_);
    ASSERT_EQ(again.outcome, ListOutcome::Listed);
    EXPECT_EQ(again.networks.size(), list_.networks.size());
}

TEST_F(NetworkManagerSource, DestroyedSourceRunsNoCallbackOfARequestStillWaiting) {
    PolkitHangs(true);
    bool secretCalled = false, listCalled = false;
    source_->ReadSecret(Named("Attic"), [&](SecretResult) { secretCalled = true; });
    source_->List([&](NetworkList) { listCalled = true; });  // answered from the loop, later
    auto fresh = tavlo::MakeSavedNetworkSource();
    fresh->List([&](NetworkList) { listCalled = true; });  // still making its client
    // GDBus sends from its own thread: wait, without running the loop, until the request is with
    // polkit, so that its answer is still to come when the sources go.
    for (int i = 0; i < 500 && !PolkitHasHangingCall(); ++i) g_usleep(10000);
    EXPECT_TRUE(PolkitHasHangingCall());
    source_.reset();
    fresh.reset();
    PolkitHangs(false);
    IterateFor(std::chrono::milliseconds(1000));
    EXPECT_FALSE(secretCalled);
    EXPECT_FALSE(listCalled);
}

// libnm gives up on a call after 25 s: this case takes that long.
TEST_F(NetworkManagerSource, PolkitThatNeverAnswersTimesOut) {
    PolkitHangs(true);
    const SecretResult result = ReadNow(*source_, Named("Attic"));
    PolkitHangs(false);
    EXPECT_EQ(result.outcome, SecretOutcome::TimedOut) << result.detail;
    EXPECT_TRUE(result.password.empty());
}

// Run with with-network-manager.sh --no-daemon (a bus, no NetworkManager), and with no bus at all.
TEST(NoNetworkManager, ListAndSecretSayThereIsNoService) {
    auto source = tavlo::MakeSavedNetworkSource();
    EXPECT_EQ(ListNow(*source).outcome, ListOutcome::NoService);
    SavedNetwork network;
    network.handle = "/org/freedesktop/NetworkManager/Settings/1";
    EXPECT_EQ(ReadNow(*source, network).outcome, SecretOutcome::NoService);
    // Asked again, it answers again (the page's 刷新).
    EXPECT_EQ(ListNow(*source).outcome, ListOutcome::NoService);
}

}  // namespace
