// The Windows source of saved networks against a wlanapi.dll: the stand-in in the system folder
// (WlanDouble.*, run with WINEDLLOVERRIDES=wlanapi=n), Wine's own and none at all (WlanSystem.*, run
// with wlanapi=b and wlanapi=d). The answers come through the toolkit's queue, as on the page.
// WlanPageTest.cpp drives the page of Tavlo.exe over the same three.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/msw/wrapwin.h>
#include <wx/thread.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "networks/SavedNetworkSource.h"

using namespace std::chrono_literals;

namespace {

using tavlo::ListOutcome;
using tavlo::NetworkList;
using tavlo::SavedNetwork;
using tavlo::SavedNetworkSource;
using tavlo::SecretOutcome;
using tavlo::SecretResult;
using tavlo::Security;
using tavlo::Unusable;

// A listed network's handle is an interface GUID string with the profile name right after it, so
// tests build expected handles by joining the two, e.g. kFirstInterface + "HomeNet".
const char kFirstInterface[] = "{5A1F0C11-2B3C-4D5E-8F90-A1B2C3D4E5F6}";
const char kSecondInterface[] = "{0BADF00D-1234-5678-9ABC-DEF012345678}";

// The stand-in's folder of one case (see WlanApiDouble.cpp).
void UseProfiles(const char* folder) {
    // Each byte of the fixtures folder and of the case folder becomes one wide character by
    // itself, and each '/' becomes '\', so "a/b" and "saved" give L"a\\b\\saved".
    std::wstring path;
    for (const char* c = TAVLO_WLAN_FIXTURES; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    path += L'\\';
    for (const char* c = folder; *c; ++c) path += static_cast<wchar_t>(*c);
    // Tests call this again after the source exists and expect the next List or ReadSecret to use
    // the new folder.
    SetEnvironmentVariableW(L"TAVLO_WLAN_PROFILES", path.c_str());
}

// A count the stand-in keeps; -1 where the loaded wlanapi.dll is not the stand-in.
long StandInCount(const char* name) {
    // GetModuleHandleW only looks for a DLL already loaded, so this never loads wlanapi.dll;
    // before the first List it gives null and the count is -1.
    const HMODULE module = GetModuleHandleW(L"wlanapi.dll");
    if (!module) return -1;
    // A wlanapi.dll without this export gives null from GetProcAddress, and the count is -1.
    const auto count = reinterpret_cast<LONG (*)()>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return count ? count() : -1;
}

// Counts the callback's runs rather than flagging one, so a second answer shows as calls == 2.
template <class Result>
struct Answer {
    int calls = 0;
    bool onGuiThread = false;
    Result result;
};

// The do-while processes the queue at least once even for a zero time. Answers are posted to the
// GUI thread's queue, so without this pumping no callback runs.
void RunQueueFor(std::chrono::milliseconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    do {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
}

// Runs the GUI thread's queue until the answer has come, then a little longer, long enough for a
// second answer to show.
template <class Result>
void WaitForAnswer(const Answer<Result>& answer) {
    // The 10 s limit makes a missing answer fail the call-count check instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (answer.calls == 0 && std::chrono::steady_clock::now() < deadline) RunQueueFor(10ms);
    // The extra 50 ms lets a duplicate answer arrive before the caller checks calls.
    RunQueueFor(50ms);
}

template <class Result>
auto Record(Answer<Result>& answer) {
    // Captures the Answer by reference, so it must live until the source answers or is destroyed.
    return [&answer](Result result) {
        ++answer.calls;
        answer.onGuiThread = wxIsMainThread();
        answer.result = std::move(result);
    };
}

// Turns the queued answer into a plain return: starts List, pumps the queue, expects exactly one
// call, and returns the last result.
NetworkList List(SavedNetworkSource& source) {
    Answer<NetworkList> answer;
    source.List(Record(answer));
    WaitForAnswer(answer);
    EXPECT_EQ(answer.calls, 1);
    return answer.result;
}

// Works like List, but for one network's key; the ssid goes in the failure message.
SecretResult ReadSecret(SavedNetworkSource& source, const SavedNetwork& network) {
    Answer<SecretResult> answer;
    source.ReadSecret(network, Record(answer));
    WaitForAnswer(answer);
    EXPECT_EQ(answer.calls, 1) << network.ssid;
    return answer.result;
}

// Returns a pointer into list, valid only while list lives; the first match wins, and nullptr
// means the ssid was not listed.
const SavedNetwork* Find(const NetworkList& list, const std::string& ssid) {
    for (const SavedNetwork& network : list.networks)
        if (network.ssid == ssid) return &network;
    return nullptr;
}

const std::string kChinese = "\xE5\xAE\xB6\xE9\x87\x8C\xE7\x9A\x84\xE7\xBD\x91\xE7\xBB\x9C";  // 家里的网络

// The ssid and profileName are kept apart because they can differ (the "Zone\x07Net" row). The
// expected handle is built from profileName.
struct Listed {
    std::string ssid;
    std::string profileName;
    Security security;
    bool hidden;
    bool current;
    Unusable unusable;
};

// Holds 13 rows, and only HomeNet is current. The list test expects exactly this many networks, so
// any broken profile in the folder must be left out.
const Listed kSaved[] = {
    {"HomeNet", "HomeNet", Security::WpaPsk, false, true, Unusable::None},
    {"Studio SAE", "Studio SAE", Security::Sae, false, false, Unusable::None},
    {"WPA3 Mixed", "WPA3 Mixed", Security::WpaPsk, false, false, Unusable::None},  // WPA3 in transition mode
    {"Old Router", "Old Router", Security::Wep, false, false, Unusable::None},
    {"Cafe Free", "Cafe Free", Security::Open, false, false, Unusable::None},
    {"Hidden Lab", "Hidden Lab", Security::WpaPsk, true, false, Unusable::None},
    {"Office", "Office", Security::WpaPsk, false, false, Unusable::None},
    {"Corp", "Corp", Security::WpaPsk, false, false, Unusable::Enterprise},
    {kChinese, kChinese, Security::WpaPsk, false, false, Unusable::None},
    {"Raw Key", "Raw Key", Security::WpaPsk, false, false, Unusable::None},
    {"Airport", "Airport", Security::Open, false, false, Unusable::Owe},
    {"Tiny WEP", "Tiny WEP", Security::Wep, false, false, Unusable::None},
    // Given in hex with a BEL inside: listed as the bytes are; the page judges the name.
    {"Zone\x07Net", "Zone Net", Security::WpaPsk, false, false, Unusable::None},
};

class WlanDouble : public testing::Test {
protected:
    // Points the DLL at the "saved" folder before making the source. The check requires that
    // making the source does not load wlanapi.dll.
    void SetUp() override {
        UseProfiles("saved");
        source_ = tavlo::MakeSavedNetworkSource();
        EXPECT_EQ(GetModuleHandleW(L"wlanapi.dll"), nullptr) << "loaded before the first List";
    }
    // Whatever a case did, every client handle and every piece of the system's memory went back.
    void TearDown() override {
        if (!source_) return;  // the stand-in went with it
        EXPECT_EQ(StandInCount("TavloWlanOpenHandles"), 0);
        EXPECT_EQ(StandInCount("TavloWlanOutstandingMemory"), 0);
    }
    std::unique_ptr<SavedNetworkSource> source_;
};

TEST_F(WlanDouble, ListsEverySavedProfileWithoutAskingForAKey) {
    const NetworkList list = List(*source_);
    ASSERT_NE(StandInCount("TavloWlanPlainTextRequests"), -1) << "the stand-in wlanapi.dll was not the one loaded";
    ASSERT_EQ(list.outcome, ListOutcome::Listed) << list.detail;
    EXPECT_EQ(list.networks.size(), std::size(kSaved)) << "the broken profile is left out, every other one listed";
    for (const Listed& expected : kSaved) {
        const SavedNetwork* network = Find(list, expected.ssid);
        ASSERT_NE(network, nullptr) << expected.ssid;
        EXPECT_EQ(network->security, expected.security) << expected.ssid;
        EXPECT_EQ(network->hidden, expected.hidden) << expected.ssid;
        EXPECT_EQ(network->current, expected.current) << expected.ssid;
        EXPECT_EQ(network->unusable, expected.unusable) << expected.ssid;
        // For example, the HomeNet row expects kFirstInterface followed by "HomeNet".
        EXPECT_EQ(network->handle, kFirstInterface + expected.profileName) << expected.ssid;
    }
    // Listing must not request any key in plain text; only ReadSecret may raise this count.
    EXPECT_EQ(StandInCount("TavloWlanPlainTextRequests"), 0) << "the list asked for a key in plain text";
}

struct Key {
    std::string ssid;
    SecretOutcome outcome;
    std::string password;
};

// Not every listed network is here: Corp, Airport and the Zone row are never read. Cafe Free is
// read with an empty password, and Office ends in NeedsAdmin with none.
const Key kKeys[] = {
    {"HomeNet", SecretOutcome::Read, "a\\;b,c\"d:e & more"},
    {"Studio SAE", SecretOutcome::Read, "SAE-0123456789-abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWXYZ70"},
    {"Old Router", SecretOutcome::Read, "abcdefghijklm"},
    {"WPA3 Mixed", SecretOutcome::Read, "mixed-mode-pass"},
    {"Cafe Free", SecretOutcome::Read, ""},
    {"Hidden Lab", SecretOutcome::Read, "hidden-lab-1"},
    {"Office", SecretOutcome::NeedsAdmin, ""},
    {kChinese, SecretOutcome::Read, "\xE5\xAF\x86\xE7\xA0\x81" "1234abcd"},
    {"Raw Key", SecretOutcome::Read, "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF"},
    {"Tiny WEP", SecretOutcome::Read, "abcde"},
};

TEST_F(WlanDouble, ReadsTheKeyOfTheOneNetworkUsed) {
    const NetworkList list = List(*source_);
    ASSERT_EQ(list.outcome, ListOutcome::Listed) << list.detail;
    ASSERT_EQ(StandInCount("TavloWlanPlainTextRequests"), 0);
    // Each ReadSecret must make exactly one plain-text request, even the NeedsAdmin and open ones.
    // After the third key the count must be 3.
    long requests = 0;
    for (const Key& expected : kKeys) {
        const SavedNetwork* network = Find(list, expected.ssid);
        ASSERT_NE(network, nullptr) << expected.ssid;
        const SecretResult key = ReadSecret(*source_, *network);
        EXPECT_EQ(key.outcome, expected.outcome) << expected.ssid << ": " << key.detail;
        EXPECT_EQ(key.password, expected.password) << expected.ssid;
        EXPECT_EQ(StandInCount("TavloWlanPlainTextRequests"), ++requests) << expected.ssid;
    }
}

TEST_F(WlanDouble, AnswersLaterOnTheGuiThreadAndOnlyOnce) {
    Answer<NetworkList> list;
    source_->List(Record(list));
    // Zero here proves the answer was posted to the queue rather than called inside List.
    EXPECT_EQ(list.calls, 0) << "the list's answer came inside List";
    WaitForAnswer(list);
    EXPECT_EQ(list.calls, 1);
    EXPECT_TRUE(list.onGuiThread);
    ASSERT_FALSE(list.result.networks.empty());

    Answer<SecretResult> key;
    source_->ReadSecret(list.result.networks.front(), Record(key));
    // The same holds for ReadSecret: the answer must wait for the queue.
    EXPECT_EQ(key.calls, 0) << "the key's answer came inside ReadSecret";
    WaitForAnswer(key);
    EXPECT_EQ(key.calls, 1);
    EXPECT_TRUE(key.onGuiThread);
}

TEST_F(WlanDouble, DestroyingTheSourceDropsItsAnswers) {
    const NetworkList list = List(*source_);
    ASSERT_FALSE(list.networks.empty());
    Answer<NetworkList> again;
    Answer<SecretResult> key;
    source_->List(Record(again));
    source_->ReadSecret(list.networks.front(), Record(key));
    // Both requests are still pending when the source goes. TearDown then returns early because
    // source_ is null.
    source_.reset();
    // Pumps well past the wait a normal answer needs; a dropped answer must never run its
    // callback.
    RunQueueFor(300ms);
    EXPECT_EQ(again.calls, 0);
    EXPECT_EQ(key.calls, 0);
}

TEST_F(WlanDouble, NoInterfaceMeansNoServiceAndNoProfileIsAsked) {
    // Switches the folder on the existing source. With no interface, List reports NoService and
    // never asks for a profile.
    UseProfiles("no-interface");
    const NetworkList list = List(*source_);
    EXPECT_EQ(list.outcome, ListOutcome::NoService);
    EXPECT_TRUE(list.networks.empty());
    EXPECT_EQ(StandInCount("TavloWlanProfileCalls"), 0);
}

struct SystemCase {
    const char* folder;
    ListOutcome outcome;
};

// Runs both folders on one source in turn. A stopped service gives NoService, while nothing saved
// is still Listed, only empty.
TEST_F(WlanDouble, TheServiceStoppedOrNothingSaved) {
    for (const SystemCase& c : {SystemCase{"service-stopped", ListOutcome::NoService},
                                SystemCase{"empty", ListOutcome::Listed}}) {
        UseProfiles(c.folder);
        const NetworkList list = List(*source_);
        EXPECT_EQ(list.outcome, c.outcome) << c.folder << ": " << list.detail;
        EXPECT_TRUE(list.networks.empty()) << c.folder;
    }
}

TEST_F(WlanDouble, AProfileOnTwoInterfacesIsOneNetworkConnectedOnEither) {
    // In this folder Cafe Free is saved on both interfaces and HomeNet is saved too, which must
    // give two networks, not three.
    UseProfiles("two-interfaces");
    const NetworkList list = List(*source_);
    ASSERT_EQ(list.outcome, ListOutcome::Listed) << list.detail;
    ASSERT_EQ(list.networks.size(), 2u);
    const SavedNetwork* cafe = Find(list, "Cafe Free");
    const SavedNetwork* home = Find(list, "HomeNet");
    ASSERT_TRUE(cafe && home);
    EXPECT_TRUE(cafe->current);
    // Cafe Free is current and its handle names the second interface; HomeNet is not current and
    // names the first.
    EXPECT_EQ(cafe->handle, std::string(kSecondInterface) + "Cafe Free");
    EXPECT_FALSE(home->current);
    EXPECT_EQ(home->handle, std::string(kFirstInterface) + "HomeNet");
    // HomeNet's key is read through its first-interface handle.
    const SecretResult key = ReadSecret(*source_, *home);
    EXPECT_EQ(key.outcome, SecretOutcome::Read) << key.detail;
    EXPECT_EQ(key.password, "a\\;b,c\"d:e & more");
}

TEST_F(WlanDouble, AKeyRefusedOrForAnotherNetworkIsNeverGiven) {
    const NetworkList list = List(*source_);
    const SavedNetwork* home = Find(list, "HomeNet");
    ASSERT_NE(home, nullptr);

    // The profile's SSID or security is no longer the one listed: saved again since the list.
    SavedNetwork renamed = *home;
    renamed.ssid = "HomeNet-5G";
    SavedNetwork resecured = *home;
    resecured.security = tavlo::Security::Sae;
    SavedNetwork unknown = *home;
    // This handle names a real interface but a profile name that does not exist, so the system's
    // error comes back in detail.
    unknown.handle = std::string(kFirstInterface) + "Nobody";
    SavedNetwork madeUp = *home;
    // A handle with no interface GUID in front must be turned down as Changed, with no detail.
    madeUp.handle = "HomeNet";
    // A profile gone is the system's error, told in its own words; a changed one and a handle the
    // list never gave are the program's own reasons, which the page words.
    const struct {
        SavedNetwork network;
        SecretOutcome outcome;
        bool systemDetail;
    } cases[] = {{renamed, SecretOutcome::Changed, false},
                 {resecured, SecretOutcome::Changed, false},
                 {unknown, SecretOutcome::Failed, true},
                 {madeUp, SecretOutcome::Changed, false}};
    for (const auto& c : cases) {
        const SecretResult key = ReadSecret(*source_, c.network);
        EXPECT_EQ(key.outcome, c.outcome) << c.network.handle << ": " << key.detail;
        EXPECT_TRUE(key.password.empty()) << c.network.handle;
        // Detail is filled only where the system gave an error; Changed outcomes leave it empty
        // for the page to word.
        EXPECT_EQ(!key.detail.empty(), c.systemDetail) << c.network.handle << ": " << key.detail;
    }

    UseProfiles("keys-refused");
    const SecretResult refused = ReadSecret(*source_, *home);
    EXPECT_EQ(refused.outcome, SecretOutcome::Refused) << refused.detail;
    EXPECT_TRUE(refused.password.empty());
}

// Wine's own wlanapi.dll (no interface) or none at all: the list says there is no service.
TEST(WlanSystem, NoWirelessServiceIsSaid) {
    UseProfiles("saved");
    std::unique_ptr<SavedNetworkSource> source = tavlo::MakeSavedNetworkSource();
    const NetworkList list = List(*source);
    EXPECT_EQ(list.outcome, ListOutcome::NoService) << list.detail;
    EXPECT_TRUE(list.networks.empty());
    EXPECT_EQ(StandInCount("TavloWlanOpenHandles"), -1) << "the stand-in was loaded";
    // Wine's own DLL was loaded and answered (no interface), or none was there to load.
    wchar_t expected[16] = {};
    // The buffer starts zeroed, so an unset variable leaves an empty string. Anything other than
    // "present" means no DLL may be loaded.
    GetEnvironmentVariableW(L"TAVLO_WLAN_SYSTEM_DLL", expected, 16);
    EXPECT_EQ(GetModuleHandleW(L"wlanapi.dll") != nullptr, std::wstring(expected) == L"present");
}

}  // namespace
