// Installs "Tavlo test printer" in the Wine prefix the Windows tests run in: Wine's PostScript
// driver with the tests' own PPD, printing to a file, made the default printer. A prefix without a
// print server has no printer at all, and the toolkit's print preview then has no page to show.
// Usage: tavlo_add_test_printer PPD_FILE (a Windows path). Running it again changes nothing.
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace {

const wchar_t kPrinter[] = L"Tavlo test printer";
const wchar_t kDriver[] = L"Wine PostScript Driver";

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fwprintf(stderr, L"usage: tavlo_add_test_printer PPD_FILE\n");
        return 2;
    }
    // The driver reads its PPD from the system's driver folder, under the name the driver names.
    wchar_t folder[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(folder), sizeof folder, &needed)) {
        fwprintf(stderr, L"no printer driver folder (error %lu)\n", GetLastError());
        return 1;
    }
    CreateDirectoryW(folder, nullptr);
    const std::wstring ppd = std::wstring(folder) + L"\\tavlo-test-printer.ppd";
    if (!CopyFileW(argv[1], ppd.c_str(), FALSE)) {
        fwprintf(stderr, L"cannot copy %ls (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<wchar_t*>(kDriver);
    driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
    driver.pDataFile = const_cast<wchar_t*>(L"tavlo-test-printer.ppd");
    driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<LPBYTE>(&driver), APD_COPY_NEW_FILES)) {
        fwprintf(stderr, L"cannot add the driver (error %lu)\n", GetLastError());
        return 1;
    }
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<wchar_t*>(kPrinter), &printer, nullptr)) {
        PRINTER_INFO_2W info{};
        info.pPrinterName = const_cast<wchar_t*>(kPrinter);
        info.pPortName = const_cast<wchar_t*>(L"FILE:");
        info.pDriverName = const_cast<wchar_t*>(kDriver);
        info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
        info.pDatatype = const_cast<wchar_t*>(L"RAW");
        info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
        printer = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
        if (!printer) {
            fwprintf(stderr, L"cannot add the printer (error %lu)\n", GetLastError());
            return 1;
        }
    }
    ClosePrinter(printer);
    if (!SetDefaultPrinterW(kPrinter)) {
        fwprintf(stderr, L"cannot make the printer the default (error %lu)\n", GetLastError());
        return 1;
    }
    return 0;
}
