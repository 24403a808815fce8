// The hidden-network box and Copy clicked with the mouse as a user clicks them, the code read back
// from the Windows clipboard as any other program reads it (CF_DIB through the system's own calls,
// not the toolkit's) with the marks that keep it out of clipboard history, and Print opening our
// print-cards dialog, closed by a helper thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <optional>
#include <thread>
#include <vector>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"
#include "qr/Translation.h"
#include "tests/support/Decoders.h"
#include "tests/support/ShownDialogFixture.h"
#include "tests/windows/DialogWindows.h"

namespace {

using tavlo::test::ShownDialogFixture;

class ShareOnWindows : public ShownDialogFixture {
protected:
    void ClickOn(wxWindow* control) {
        wxUIActionSimulator mouse;
        const wxRect rect = control->GetScreenRect();
        mouse.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
        Settle();
        mouse.MouseClick();
        Settle();
    }
};

// The clipboard's CF_DIB as an RGB picture: bottom-up rows of 24 or 32 bits, as the system gives it.
std::optional<wxImage> ClipboardDib() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<wxImage> picture;
    if (HANDLE data = GetClipboardData(CF_DIB)) {
        const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data));
        if (header && (header->biBitCount == 24 || header->biBitCount == 32) && header->biCompression == BI_RGB) {
            const int width = header->biWidth, height = std::abs(header->biHeight);
            const int bytes = header->biBitCount / 8;
            const size_t stride = (size_t(width) * bytes + 3) & ~size_t(3);
            const auto* bits = reinterpret_cast<const unsigned char*>(header) + header->biSize;
            wxImage out(width, height, false);
            for (int y = 0; y < height; ++y) {
                const unsigned char* row = bits + stride * (header->biHeight > 0 ? height - 1 - y : y);
                for (int x = 0; x < width; ++x) out.SetRGB(x, y, row[x * bytes + 2], row[x * bytes + 1], row[x * bytes]);
            }
            picture = out;
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return picture;
}

// A registered format's data on the clipboard as a DWORD, as clipboard history reads it; empty where
// the format is not there.
std::optional<DWORD> ClipboardDword(const wchar_t* name) {
    const UINT format = RegisterClipboardFormatW(name);
    if (!format || !OpenClipboard(nullptr)) return std::nullopt;
    std::optional<DWORD> value;
    if (HANDLE data = GetClipboardData(format)) {
        if (GlobalSize(data) >= sizeof(DWORD)) {
            if (const void* bytes = GlobalLock(data)) {
                DWORD read;
                std::memcpy(&read, bytes, sizeof read);
                value = read;
                GlobalUnlock(data);
            }
        }
    }
    CloseClipboard();
    return value;
}

TEST_F(ShareOnWindows, HiddenWpa3CodeClickedOntoTheClipboardReadsBack) {
    ClickOn(dialog->hiddenBox);
    ASSERT_TRUE(dialog->hiddenBox->GetValue()) << "the click did not tick the box";
    ChooseType(3);
    const std::string text = tavlo::EncoderBytes(tavlo::ComposeNetworkText("youSSID", "myNetSecret", 3, true));
    EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(PreviewImage(), 30)), text);

    ChooseSize(dialog->size400);
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    ClickOn(dialog->copyButton);
    const std::optional<wxImage> copied = ClipboardDib();
    ASSERT_TRUE(copied) << "no 24/32-bit CF_DIB on the clipboard";
    const wxImage saved = tavlo::MakeSavedPicture(*tavlo::EncodeSymbol(text), 400);
    ASSERT_EQ(copied->GetSize(), saved.GetSize());
    EXPECT_EQ(0, std::memcmp(copied->GetData(), saved.GetData(), 400 * 400 * 3)) << "pixels differ from Save's";
    EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(*copied, 20)), text);
    EXPECT_EQ(tavlo::test::ZbarBytes(tavlo::test::WithWhiteSurround(*copied, 20)), text);

    // The code carries the password: clipboard history and the cloud clipboard are told to leave it
    // out. The first format counts by being there; the other two hold a DWORD 0.
    EXPECT_TRUE(ClipboardDword(L"ExcludeClipboardContentFromMonitorProcessing").has_value());
    EXPECT_EQ(ClipboardDword(L"CanIncludeInClipboardHistory"), std::optional<DWORD>(0));
    EXPECT_EQ(ClipboardDword(L"CanUploadToCloudClipboard"), std::optional<DWORD>(0));
}

// Visible top-level windows of this process other than `own`, of any class.
std::vector<HWND> WindowsOf(DWORD pid, HWND own) {
    struct Search { DWORD pid; HWND own; std::vector<HWND> found; } search{pid, own, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->pid && window != s->own && IsWindowVisible(window)) s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(ShareOnWindows, PrintOpensOurPrintCardsDialog) {
    // The click runs our dialog modally: a helper thread waits for it and closes it.
    std::atomic<bool> seen{false};
    std::wstring titles;
    const HWND own = static_cast<HWND>(dialog->GetHWND());
    std::thread helper([&] {
        const DWORD pid = GetCurrentProcessId();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            for (HWND d : WindowsOf(pid, own)) {
                if (!seen) {
                    wchar_t title[128] = {};
                    GetWindowTextW(d, title, 128);
                    titles = title;
                }
                seen = true;
                PostMessageW(d, WM_CLOSE, 0, 0);
            }
            if (seen && WindowsOf(pid, own).empty()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    Click(dialog->printButton);
    helper.join();
    EXPECT_TRUE(seen) << "no dialog came up";
    EXPECT_EQ(wxString(titles), tavlo::Tr(L"打印卡片"));
    // Closed: nothing changed.
    EXPECT_TRUE(dialog->printButton->IsEnabled());
    EXPECT_TRUE(dialog->saveButton->IsEnabled());
}

}  // namespace
