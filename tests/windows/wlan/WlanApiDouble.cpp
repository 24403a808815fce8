// A stand-in wlanapi.dll for the tests: Wine's own reports no interface and aborts on the profile
// functions, so the saved networks come from profile XML files instead, as Windows would give them.
//
// TAVLO_WLAN_PROFILES names a folder (read at every WlanOpenHandle, so one test process can switch
// cases); in it:
//   *.xml             one profile each, its name the first <name> element (written without references)
//   connected         the name of the profile connected now (UTF-8, one line)
//   no-interface      the computer has no wireless interface
//   two-interfaces    two interfaces with the same profiles; "connected" is on the second
//   service-stopped   WlanOpenHandle answers as with the WLAN AutoConfig service stopped
//   keys-refused      a request for a key in plain text is refused (access denied)
//   slow-keys         a request for a key in plain text is answered after the milliseconds it holds
// Like Windows for a caller who does not ask for the plain-text key, a key saved unprotected is
// handed out protected unless the flag is given. A profile function asked about an interface that
// does not exist ends the process, as Wine's does.
#include <windows.h>
#include <wlanapi.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// WlanGetProfile's plain-text key flag (WLAN_PROFILE_GET_PLAINTEXT_KEY, which MinGW-w64's
// wlanapi.h does not define).
constexpr DWORD kPlainTextKeyFlag = 4;
constexpr DWORD kClientVersion = 2;

const GUID kInterfaces[2] = {{0x5A1F0C11, 0x2B3C, 0x4D5E, {0x8F, 0x90, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}},
                             {0x0BADF00D, 0x1234, 0x5678, {0x9A, 0xBC, 0xDE, 0xF0, 0x12, 0x34, 0x56, 0x78}}};
const HANDLE kClient = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x7A710));

// What the tests read back through the Tavlo* exports.
LONG openHandles = 0;
LONG outstandingMemory = 0;
LONG profileCalls = 0;
LONG plainTextRequests = 0;

std::wstring folder;

bool Exists(const wchar_t* leaf) {
    return GetFileAttributesW((folder + L"\\" + leaf).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadFile(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
    CloseHandle(file);
    return text;
}

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const size_t start = text.find(open);
    if (start == std::string::npos) return {};
    const size_t end = text.find(close, start + open.size());
    if (end == std::string::npos) return {};
    return text.substr(start + open.size(), end - start - open.size());
}

struct Profile {
    std::wstring name;
    std::string xml;
};

std::vector<Profile> Profiles() {
    std::vector<Profile> profiles;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*.xml").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return profiles;
    do {
        std::string xml = ReadFile(folder + L"\\" + found.cFileName);
        profiles.push_back({Wide(Between(xml, "<name>", "</name>")), std::move(xml)});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return profiles;
}

int InterfaceCount() {
    if (Exists(L"no-interface")) return 0;
    return Exists(L"two-interfaces") ? 2 : 1;
}

// The interface a profile function was asked about; anything else ends the process.
int InterfaceIndex(HANDLE client, const GUID* guid, const char* function) {
    const int count = InterfaceCount();
    for (int i = 0; client == kClient && guid && i < count; ++i)
        if (IsEqualGUID(*guid, kInterfaces[i])) return i;
    std::fprintf(stderr, "wlanapi stand-in: %s called for an interface that does not exist\n", function);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 86);
    return -1;
}

void* Allocate(size_t size) {
    void* memory = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
    if (memory) InterlockedIncrement(&outstandingMemory);
    return memory;
}

}  // namespace

extern "C" {

DWORD WINAPI WlanOpenHandle(DWORD version, PVOID, PDWORD negotiated, PHANDLE client) {
    wchar_t path[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"TAVLO_WLAN_PROFILES", path, MAX_PATH)) {
        std::fprintf(stderr, "wlanapi stand-in: TAVLO_WLAN_PROFILES names no folder\n");
        return ERROR_INVALID_PARAMETER;
    }
    folder = path;
    if (Exists(L"service-stopped")) return ERROR_SERVICE_NOT_ACTIVE;
    if (version != kClientVersion || !negotiated || !client) return ERROR_INVALID_PARAMETER;
    *negotiated = kClientVersion;
    *client = kClient;
    InterlockedIncrement(&openHandles);
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanCloseHandle(HANDLE client, PVOID) {
    if (client != kClient) return ERROR_INVALID_HANDLE;
    InterlockedDecrement(&openHandles);
    return ERROR_SUCCESS;
}

VOID WINAPI WlanFreeMemory(PVOID memory) {
    if (memory && HeapFree(GetProcessHeap(), 0, memory)) InterlockedDecrement(&outstandingMemory);
}

PVOID WINAPI WlanAllocateMemory(DWORD size) { return Allocate(size); }

DWORD WINAPI WlanEnumInterfaces(HANDLE client, PVOID, PWLAN_INTERFACE_INFO_LIST* list) {
    if (client != kClient || !list) return ERROR_INVALID_PARAMETER;
    const int count = InterfaceCount();
    // Sized as the system sizes it: the header, then one element per interface. (MinGW-w64 declares
    // InterfaceInfo[] with no element, the system's header InterfaceInfo[1]: sizeof the list is
    // no measure in either.)
    auto* interfaces = static_cast<PWLAN_INTERFACE_INFO_LIST>(
        Allocate(offsetof(WLAN_INTERFACE_INFO_LIST, InterfaceInfo) + count * sizeof(WLAN_INTERFACE_INFO)));
    interfaces->dwNumberOfItems = count;
    for (int i = 0; i < count; ++i) {
        interfaces->InterfaceInfo[i].InterfaceGuid = kInterfaces[i];
        wcscpy(interfaces->InterfaceInfo[i].strInterfaceDescription, L"Tavlo test wireless adapter");
        interfaces->InterfaceInfo[i].isState = wlan_interface_state_connected;
    }
    *list = interfaces;
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanQueryInterface(HANDLE client, const GUID* guid, WLAN_INTF_OPCODE opcode, PVOID, PDWORD size,
                                PVOID* data, PWLAN_OPCODE_VALUE_TYPE type) {
    const int index = InterfaceIndex(client, guid, "WlanQueryInterface");
    if (opcode != wlan_intf_opcode_current_connection || !size || !data) return ERROR_INVALID_PARAMETER;
    std::string connected = ReadFile(folder + L"\\connected");
    while (!connected.empty() && (connected.back() == '\n' || connected.back() == '\r')) connected.pop_back();
    if (connected.empty() || index != InterfaceCount() - 1) return ERROR_INVALID_STATE;  // not connected
    auto* attributes = static_cast<PWLAN_CONNECTION_ATTRIBUTES>(Allocate(sizeof(WLAN_CONNECTION_ATTRIBUTES)));
    attributes->isState = wlan_interface_state_connected;
    wcsncpy(attributes->strProfileName, Wide(connected).c_str(), WLAN_MAX_NAME_LENGTH - 1);
    *size = sizeof(WLAN_CONNECTION_ATTRIBUTES);
    *data = attributes;
    if (type) *type = wlan_opcode_value_type_query_only;
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanGetProfileList(HANDLE client, const GUID* guid, PVOID, PWLAN_PROFILE_INFO_LIST* list) {
    InterfaceIndex(client, guid, "WlanGetProfileList");
    InterlockedIncrement(&profileCalls);
    if (!list) return ERROR_INVALID_PARAMETER;
    const std::vector<Profile> profiles = Profiles();
    // WLAN_PROFILE_INFO_LIST is declared with ProfileInfo[1], as the system declares it.
    auto* infos = static_cast<PWLAN_PROFILE_INFO_LIST>(
        Allocate(offsetof(WLAN_PROFILE_INFO_LIST, ProfileInfo) + (profiles.size() + 1) * sizeof(WLAN_PROFILE_INFO)));
    infos->dwNumberOfItems = static_cast<DWORD>(profiles.size());
    for (size_t i = 0; i < profiles.size(); ++i)
        wcsncpy(infos->ProfileInfo[i].strProfileName, profiles[i].name.c_str(), WLAN_MAX_NAME_LENGTH - 1);
    *list = infos;
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanGetProfile(HANDLE client, const GUID* guid, LPCWSTR name, PVOID, LPWSTR* xml, DWORD* flags,
                            PDWORD access) {
    InterfaceIndex(client, guid, "WlanGetProfile");
    InterlockedIncrement(&profileCalls);
    if (!name || !xml) return ERROR_INVALID_PARAMETER;
    const bool plainText = flags && (*flags & kPlainTextKeyFlag);
    if (plainText) InterlockedIncrement(&plainTextRequests);
    if (plainText && Exists(L"keys-refused")) return ERROR_ACCESS_DENIED;
    if (plainText && Exists(L"slow-keys"))
        Sleep(static_cast<DWORD>(std::atoi(ReadFile(folder + L"\\slow-keys").c_str())));
    for (const Profile& profile : Profiles()) {
        if (profile.name != name) continue;
        std::string text = profile.xml;
        const std::string unprotected = "<protected>false</protected>";
        const size_t at = text.find(unprotected);
        if (!plainText && at != std::string::npos) {
            text.replace(at, unprotected.size(), "<protected>true</protected>");
            const size_t start = text.find("<keyMaterial>"), end = text.find("</keyMaterial>");
            if (start != std::string::npos && end != std::string::npos && end > start)
                text.replace(start + 13, end - start - 13, "01000000D08C9DDF0115D1118C7A00C04FC297EB0100000077");
        }
        const std::wstring wide = Wide(text);
        auto* copy = static_cast<wchar_t*>(Allocate((wide.size() + 1) * sizeof(wchar_t)));
        wcscpy(copy, wide.c_str());
        *xml = copy;
        if (flags) *flags = 0x2;  // WLAN_PROFILE_USER: saved for this user only
        if (access) *access = 0x20019;  // WLAN_READ_ACCESS
        return ERROR_SUCCESS;
    }
    return ERROR_NOT_FOUND;
}

// For the tests: what the program left open or unfreed, and what it asked for.
LONG TavloWlanOpenHandles() { return openHandles; }
LONG TavloWlanOutstandingMemory() { return outstandingMemory; }
LONG TavloWlanProfileCalls() { return profileCalls; }
LONG TavloWlanPlainTextRequests() { return plainTextRequests; }

}  // extern "C"
