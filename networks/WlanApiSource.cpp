// The saved networks of Windows, through the Native Wifi API. wlanapi.dll is loaded at the first
// List, not at start-up: Windows Server without its wireless feature has no such DLL, and the
// program must start there all the same.
// wx first: its headers bring in winsock2.h, which must come before windows.h.
#include <wx/app.h>
#include <wx/msw/wrapwin.h>

#include <wlanapi.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "networks/SavedNetworkSource.h"
#include "networks/WlanProfile.h"

namespace tavlo {
namespace {

// WlanGetProfile's flag for the key in plain text (the system's WLAN_PROFILE_GET_PLAINTEXT_KEY),
// which MinGW-w64's wlanapi.h does not define. Windows honours it for an administrator only; any
// other caller gets the key protected, with no error.
constexpr DWORD kPlainTextKeyFlag = 4;

// Open a client of the Vista and later API.
constexpr DWORD kClientVersion = 2;

// What the Native Wifi API may answer besides success that means "no wireless service here": the
// WLAN AutoConfig service stopped or absent.
bool MeansNoService(DWORD error) { return error == ERROR_SERVICE_NOT_ACTIVE || error == ERROR_SERVICE_DISABLED; }

// Bounds for text that comes from the system: a profile is a few kilobytes.
constexpr size_t kMaxProfileChars = 512 * 1024;

// The entry points used, with their types from MinGW-w64's wlanapi.h. Its WLAN_INTERFACE_INFO_LIST
// declares InterfaceInfo[] with no element where the system's header declares InterfaceInfo[1], so
// sizeof of the list differs between the two: the list is only ever read here through
// InterfaceInfo[i] (the same offset in both) and never sized. WLAN_PROFILE_INFO_LIST and
// WLAN_CONNECTION_ATTRIBUTES are declared as the system's header declares them.
struct WlanApi {
    decltype(&::WlanOpenHandle) openHandle = nullptr;
    decltype(&::WlanCloseHandle) closeHandle = nullptr;
    decltype(&::WlanEnumInterfaces) enumInterfaces = nullptr;
    decltype(&::WlanGetProfileList) getProfileList = nullptr;
    decltype(&::WlanGetProfile) getProfile = nullptr;
    decltype(&::WlanQueryInterface) queryInterface = nullptr;
    decltype(&::WlanFreeMemory) freeMemory = nullptr;
};

template <class Function>
bool Resolve(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

std::string Utf8(const wchar_t* text, size_t length) {
    if (length == 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(length), nullptr, 0,
                                         nullptr, nullptr);
    if (size <= 0) return {};
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(length), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::optional<std::wstring> Wide(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                                         nullptr, 0);
    if (size <= 0) return std::nullopt;
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

// The system's own text for an error code, as the status line shows it.
std::string ErrorText(DWORD error) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string text = message ? Utf8(message, length) : std::string();
    if (message) LocalFree(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    // The number alone needs no translation; the page puts its own words before it.
    const std::string code = std::to_string(static_cast<unsigned long>(error));
    return text.empty() ? code : text + " (" + code + ")";
}

// A network's handle: the interface's GUID in its registry form, then the profile's name.
std::string HandleOf(const GUID& guid, const std::string& profileName) {
    char text[40];
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                  guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return std::string(text) + profileName;
}

bool ParseHandle(const std::string& handle, GUID& guid, std::wstring& profileName) {
    static const char kShape[] = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    constexpr size_t kLength = sizeof kShape - 1;
    if (handle.size() <= kLength) return false;
    unsigned char bytes[16];
    size_t count = 0;
    for (size_t i = 0; i < kLength; ++i) {
        if (kShape[i] != 'X') {
            if (handle[i] != kShape[i]) return false;
            continue;
        }
        const char c = handle[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return false;
        if (count % 2 == 0) bytes[count / 2] = static_cast<unsigned char>(digit << 4);
        else bytes[count / 2] |= static_cast<unsigned char>(digit);
        ++count;
    }
    guid.Data1 = (static_cast<unsigned long>(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    guid.Data2 = static_cast<unsigned short>((bytes[4] << 8) | bytes[5]);
    guid.Data3 = static_cast<unsigned short>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i) guid.Data4[i] = bytes[8 + i];
    const std::optional<std::wstring> name = Wide(handle.substr(kLength));
    if (!name || name->empty() || name->size() >= WLAN_MAX_NAME_LENGTH) return false;
    profileName = *name;
    return true;
}

class WlanApiSource final : public SavedNetworkSource {
public:
    ~WlanApiSource() override {
        *alive_ = false;
        // A reader still asking the service holds the module's functions: it ends first.
        for (std::thread& reader : readers_) reader.join();
        if (module_) FreeLibrary(module_);
    }

    void List(std::function<void(NetworkList)> done) override {
        Deliver([done, list = ReadList()] { done(list); });
    }

    void ReadSecret(const SavedNetwork& network, std::function<void(SecretResult)> done) override {
        if (!Load()) {
            SecretResult none;
            none.outcome = SecretOutcome::NoService;
            Deliver([done, none] { done(none); });
            return;
        }
        // The key is read on a thread of its own, as the service may be slow to answer: the
        // dialog keeps answering meanwhile. Loaded above, the module and its functions are only
        // read from then on, by both threads.
        wxCHECK_RET(wxTheApp, "the saved networks are read in a running application only");
        readers_.emplace_back([this, network, done, alive = alive_] {
            SecretResult key = ReadKey(network);
            wxTheApp->CallAfter([alive, done, key = std::move(key)] {
                if (*alive) done(key);
            });
        });
    }

private:
    // A client handle, closed however the reading ends.
    struct Client {
        const WlanApi& api;
        HANDLE handle = nullptr;
        ~Client() {
            if (handle) api.closeHandle(handle, nullptr);
        }
    };

    template <class Memory>
    struct Freed {
        const WlanApi& api;
        Memory* memory = nullptr;
        ~Freed() {
            if (memory) api.freeMemory(memory);
        }
    };

    // done runs on the GUI thread after the caller has returned, and never once the source is gone.
    template <class Call>
    void Deliver(Call call) {
        wxCHECK_RET(wxTheApp, "the saved networks are read in a running application only");
        std::shared_ptr<bool> alive = alive_;
        wxTheApp->CallAfter([alive, call] {
            if (*alive) call();
        });
    }

    bool Load() {
        if (module_) return true;
        // The system folder only: never the program's own folder (a download folder, an unpacked
        // zip, where anyone may have put a wlanapi.dll), the current folder or PATH.
        HMODULE module = LoadLibraryExW(L"wlanapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!module) return false;
        WlanApi api;
        if (!Resolve(module, "WlanOpenHandle", api.openHandle) || !Resolve(module, "WlanCloseHandle", api.closeHandle) ||
            !Resolve(module, "WlanEnumInterfaces", api.enumInterfaces) ||
            !Resolve(module, "WlanGetProfileList", api.getProfileList) ||
            !Resolve(module, "WlanGetProfile", api.getProfile) ||
            !Resolve(module, "WlanQueryInterface", api.queryInterface) ||
            !Resolve(module, "WlanFreeMemory", api.freeMemory)) {
            FreeLibrary(module);
            return false;
        }
        module_ = module;
        api_ = api;
        return true;
    }

    // 0 on success, else the error; the client is open on success.
    DWORD Open(Client& client) {
        DWORD negotiated = 0;
        return api_.openHandle(kClientVersion, nullptr, &negotiated, &client.handle);
    }

    // The profile's XML as UTF-8; the system's copy is wiped before it is freed, as it may hold a key.
    std::optional<std::string> Profile(HANDLE client, const GUID& interfaceGuid, const wchar_t* name, DWORD flags,
                                       DWORD& error) {
        wchar_t* xml = nullptr;
        DWORD access = 0;
        error = api_.getProfile(client, &interfaceGuid, name, nullptr, &xml, &flags, &access);
        if (error != ERROR_SUCCESS || !xml) return std::nullopt;
        const size_t length = wcsnlen(xml, kMaxProfileChars);
        std::optional<std::string> text;
        if (length < kMaxProfileChars) {
            std::string utf8 = Utf8(xml, length);
            if (!utf8.empty()) text = std::move(utf8);  // empty: no profile, or no UTF-16 text
        }
        SecureZeroMemory(xml, length * sizeof(wchar_t));
        api_.freeMemory(xml);
        return text;
    }

    // The profile connected on the interface now, if any.
    std::wstring ConnectedProfile(HANDLE client, const GUID& interfaceGuid) {
        DWORD size = 0;
        Freed<void> data{api_};
        WLAN_OPCODE_VALUE_TYPE type{};
        const DWORD error = api_.queryInterface(client, &interfaceGuid, wlan_intf_opcode_current_connection, nullptr,
                                                &size, &data.memory, &type);
        if (error != ERROR_SUCCESS || !data.memory || size < sizeof(WLAN_CONNECTION_ATTRIBUTES)) return {};
        const auto* connection = static_cast<const WLAN_CONNECTION_ATTRIBUTES*>(data.memory);
        if (connection->isState != wlan_interface_state_connected) return {};
        return std::wstring(connection->strProfileName, wcsnlen(connection->strProfileName, WLAN_MAX_NAME_LENGTH));
    }

    NetworkList ReadList() {
        NetworkList list;
        if (!Load()) {
            list.outcome = ListOutcome::NoService;
            return list;
        }
        auto failed = [&list](ListOutcome outcome, DWORD error) {
            list.outcome = MeansNoService(error) ? ListOutcome::NoService : outcome;
            if (list.outcome == ListOutcome::Failed) list.detail = ErrorText(error);
            return list;
        };
        Client client{api_};
        DWORD error = Open(client);
        if (error != ERROR_SUCCESS) return failed(ListOutcome::Failed, error);
        Freed<WLAN_INTERFACE_INFO_LIST> interfaces{api_};
        error = api_.enumInterfaces(client.handle, nullptr, &interfaces.memory);
        if (error != ERROR_SUCCESS) return failed(ListOutcome::Failed, error);
        // No wireless interface: nothing to list, and the profile functions are not to be asked.
        if (!interfaces.memory || interfaces.memory->dwNumberOfItems == 0) {
            list.outcome = ListOutcome::NoService;
            return list;
        }

        // A profile saved for every interface (as Windows saves one made by a user for all) is one
        // network to the user: listed once, connected if it is connected on any interface.
        std::map<std::wstring, size_t> byName;
        for (DWORD i = 0; i < interfaces.memory->dwNumberOfItems; ++i) {
            const GUID guid = interfaces.memory->InterfaceInfo[i].InterfaceGuid;
            const std::wstring connected = ConnectedProfile(client.handle, guid);
            Freed<WLAN_PROFILE_INFO_LIST> profiles{api_};
            error = api_.getProfileList(client.handle, &guid, nullptr, &profiles.memory);
            if (error != ERROR_SUCCESS) return failed(ListOutcome::Failed, error);
            if (!profiles.memory) continue;
            for (DWORD p = 0; p < profiles.memory->dwNumberOfItems; ++p) {
                const wchar_t* name = profiles.memory->ProfileInfo[p].strProfileName;
                const std::wstring wideName(name, wcsnlen(name, WLAN_MAX_NAME_LENGTH));
                const std::string utf8Name = Utf8(wideName.data(), wideName.size());
                if (wideName.empty() || wideName.size() >= WLAN_MAX_NAME_LENGTH || utf8Name.empty()) continue;
                // Without the plain-text flag: the list never holds a key, not even for a moment.
                DWORD profileError = 0;
                const std::optional<std::string> xml = Profile(client.handle, guid, wideName.c_str(), 0, profileError);
                // A profile removed since the list was made, or one this reader cannot take, is left out.
                if (!xml) continue;
                const std::optional<WlanProfile> profile = ReadWlanProfile(*xml);
                if (!profile) continue;
                SavedNetwork network = profile->network;
                network.handle = HandleOf(guid, utf8Name);
                network.current = !connected.empty() && connected == wideName;
                const auto known = byName.find(wideName);
                if (known == byName.end()) {
                    byName.emplace(wideName, list.networks.size());
                    list.networks.push_back(std::move(network));
                } else if (network.current) {
                    list.networks[known->second] = std::move(network);
                }
            }
        }
        list.outcome = ListOutcome::Listed;
        return list;
    }

    SecretResult ReadKey(const SavedNetwork& network) {
        SecretResult result;
        GUID guid{};
        std::wstring name;
        if (!ParseHandle(network.handle, guid, name)) {
            result.outcome = SecretOutcome::Changed;  // not a handle the list gave
            return result;
        }
        if (!Load()) {
            result.outcome = SecretOutcome::NoService;
            return result;
        }
        Client client{api_};
        DWORD error = Open(client);
        std::optional<std::string> xml;
        if (error == ERROR_SUCCESS) xml = Profile(client.handle, guid, name.c_str(), kPlainTextKeyFlag, error);
        if (error != ERROR_SUCCESS) {
            result.outcome = MeansNoService(error)          ? SecretOutcome::NoService
                             : error == ERROR_ACCESS_DENIED ? SecretOutcome::Refused
                                                            : SecretOutcome::Failed;
            if (result.outcome == SecretOutcome::Failed) result.detail = ErrorText(error);
            return result;
        }
        std::optional<WlanProfile> profile = xml ? ReadWlanProfile(*xml) : std::nullopt;
        if (xml) SecureZeroMemory(xml->data(), xml->size());
        if (!profile) {
            // What the parser found wrong is a developer's matter: the user is told it is unreadable.
            result.outcome = SecretOutcome::Unreadable;
            return result;
        }
        // The profile may have been saved again since the list was read: a key for another network
        // must not be put beside this one's name.
        if (profile->network.ssid != network.ssid || profile->network.security != network.security) {
            result.outcome = SecretOutcome::Changed;
            return result;
        }
        return std::move(profile->key);
    }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    HMODULE module_ = nullptr;
    WlanApi api_;
    std::vector<std::thread> readers_;  // each key read, joined when the source goes
};

}  // namespace

std::unique_ptr<SavedNetworkSource> MakeSavedNetworkSource() { return std::make_unique<WlanApiSource>(); }

}  // namespace tavlo
