/*
 * Loads libnm at run time with dlopen and fills a LibNm table with its functions through dlsym.
 * The table is handed out only when the library opened and every listed name resolved; otherwise
 * callers get null. LoadLibNm does this once and gives the same result to every caller.
 */
#include "networks/LibNm.h"

#include <dlfcn.h>

namespace tavlo {

namespace {

template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
    // Function is the member's function-pointer type; a name dlsym cannot find leaves the member
    // null and yields false.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Each member resolved under its own name, so that a name and its type cannot drift apart.
#define TAVLO_RESOLVE(function) Resolve(library, #function, api.function)

bool ResolveAll(void* library, LibNm& api) {
    // && stops at the first missing name, so later members stay null and any one gap fails the
    // whole load.
    return TAVLO_RESOLVE(nm_client_new_async) && TAVLO_RESOLVE(nm_client_new_finish) &&
           TAVLO_RESOLVE(nm_client_get_nm_running) && TAVLO_RESOLVE(nm_client_get_connections) &&
           TAVLO_RESOLVE(nm_client_get_active_connections) && TAVLO_RESOLVE(nm_client_get_connection_by_path) &&
           TAVLO_RESOLVE(nm_active_connection_get_connection) && TAVLO_RESOLVE(nm_active_connection_get_state) &&
           TAVLO_RESOLVE(nm_object_get_path) && TAVLO_RESOLVE(nm_connection_get_path) &&
           TAVLO_RESOLVE(nm_connection_get_connection_type) && TAVLO_RESOLVE(nm_connection_get_setting_wireless) &&
           TAVLO_RESOLVE(nm_connection_get_setting_wireless_security) &&
           TAVLO_RESOLVE(nm_setting_wireless_get_ssid) && TAVLO_RESOLVE(nm_setting_wireless_get_hidden) &&
           TAVLO_RESOLVE(nm_setting_wireless_security_get_key_mgmt) &&
           TAVLO_RESOLVE(nm_setting_wireless_security_get_wep_tx_keyidx) &&
           TAVLO_RESOLVE(nm_setting_wireless_security_get_wep_key_type) &&
           TAVLO_RESOLVE(nm_remote_connection_get_secrets_async) &&
           TAVLO_RESOLVE(nm_remote_connection_get_secrets_finish) && TAVLO_RESOLVE(nm_settings_error_quark) &&
           TAVLO_RESOLVE(nm_agent_manager_error_quark) && TAVLO_RESOLVE(nm_secret_agent_error_quark);
}

#undef TAVLO_RESOLVE

const LibNm* Load() {
    // Never closed: libnm registers GObject types, which cannot be unregistered.
    void* library = dlopen(TAVLO_LIBNM_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static LibNm api{};
    // On failure the library stays open and the partly filled table is never returned.
    if (!ResolveAll(library, api)) return nullptr;
    return &api;
}

}  // namespace

const LibNm* LoadLibNm() {
    // A function-local static is initialised once, even across threads, so a failed load is not
    // tried again.
    static const LibNm* const api = Load();
    return api;
}

}  // namespace tavlo
