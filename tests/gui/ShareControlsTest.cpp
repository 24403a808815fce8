// The hidden-network box, Copy and Print: where they are, when they work, and what they hand on:
// the code on the clipboard and the printed card, read back by both decoders and measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/filefn.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/PrintCard.h"
#include "qr/SymbolPicture.h"
#include "tests/support/Decoders.h"
#include "tests/support/DialogFixture.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#endif

namespace {

using tavlo::test::DialogFixture;

class ShareControls : public DialogFixture {
protected:
    void Toggle(wxCheckBox* box, bool value) {
        box->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(value);
        box->HandleWindowEvent(event);
    }
    void Type(wxTextCtrl* field, const wxString& text) { field->SetValue(text); }

    std::optional<std::string> PreviewText() {
        return tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(PreviewImage(), 30));
    }
};

std::string Text(const char* ssid, const char* password, int type, bool hidden) {
    return tavlo::EncoderBytes(
        tavlo::ComposeNetworkText(wxString::FromUTF8(ssid), wxString::FromUTF8(password), type, hidden));
}

TEST_F(ShareControls, NewControlsComeAfterTheOthersInTheStripUnderThePage) {
    const struct { wxWindow* control; long id; const char* name; const wchar_t* label; wxPoint at96; } rows[] = {
        {dialog->hiddenBox, TavloDialog::ID_CHECKBOX1, "ID_CHECKBOX1", L"隐藏网络", {12, 312}},
        {dialog->copyButton, TavloDialog::ID_BUTTON3, "ID_BUTTON3", L"复制", {120, 305}},
        {dialog->printButton, TavloDialog::ID_BUTTON4, "ID_BUTTON4", L"打印…", {225, 305}},
    };
    long previous = TavloDialog::ID_BUTTON2;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.control, nullptr);
        EXPECT_EQ(r.id, previous + 1);  // drawn after every identifier of the first layout
        previous = r.id;
        EXPECT_EQ(r.control->GetId(), r.id);
        EXPECT_EQ(r.control->GetName(), r.name);
        EXPECT_EQ(r.control->GetParent(), dialog.get());
        EXPECT_EQ(r.control->GetLabel(), wxString(r.label));
        EXPECT_EQ(r.control->GetPosition(), dialog->DipPoint(r.at96.x, r.at96.y));
        EXPECT_TRUE(r.control->IsShown());
        EXPECT_TRUE(r.control->IsEnabled());
        // Under the page, left of Save, within the window.
        EXPECT_GT(r.control->GetRect().GetTop(), dialog->notebook->GetRect().GetBottom());
        EXPECT_LT(r.control->GetRect().GetRight(), dialog->saveButton->GetRect().GetLeft());
        EXPECT_LE(r.control->GetRect().GetBottom(), dialog->GetClientSize().y - 1);
    }
    EXPECT_FALSE(dialog->hiddenBox->GetValue());
}

TEST_F(ShareControls, CopyAndPrintAreEnabledExactlyWhenSaveIs) {
    const struct { const char* step; std::function<void()> act; bool enabled; } steps[] = {
        {"at start", [] {}, true},
        {"SSID emptied", [&] { Type(dialog->ssidField, ""); }, false},
        {"hidden ticked while the SSID is empty", [&] { Toggle(dialog->hiddenBox, true); }, false},
        {"SSID back", [&] { Type(dialog->ssidField, "home"); }, true},
        {"password too short", [&] { Type(dialog->passwordField, "1234567"); }, false},
        {"password long enough", [&] { Type(dialog->passwordField, "12345678"); }, true},
        {"About page", [&] { dialog->notebook->SetSelection(1); }, false},
        {"Generate page", [&] { dialog->notebook->SetSelection(0); }, true},
        {"hidden unticked", [&] { Toggle(dialog->hiddenBox, false); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(dialog->saveButton->IsEnabled(), s.enabled);
        EXPECT_EQ(dialog->copyButton->IsEnabled(), s.enabled);
        EXPECT_EQ(dialog->printButton->IsEnabled(), s.enabled);
    }
}

TEST_F(ShareControls, HiddenBoxAndWpa3ChangeTheLiveCodeAndNothingElse) {
    const struct { int type; bool hidden; } rows[] = {{3, true}, {3, false}, {1, true}, {1, false}, {2, true}, {0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << (r.hidden ? " hidden" : ""));
        ChooseType(r.type);
        Toggle(dialog->hiddenBox, r.hidden);
        EXPECT_EQ(PreviewText(), Text("youSSID", "myNetSecret", r.type, r.hidden));
        EXPECT_TRUE(dialog->ssidValid && dialog->passwordValid);
        EXPECT_FALSE(dialog->ssidMarker->IsShown() || dialog->passwordMarker->IsShown());
    }
    // With an input not acceptable, the box leaves the preview blank and the marker up.
    Type(dialog->passwordField, "short");
    Toggle(dialog->hiddenBox, false);
    EXPECT_TRUE(tavlo::test::IsAllWhite(PreviewImage()));
    EXPECT_TRUE(dialog->passwordMarker->IsShown());
    EXPECT_FALSE(dialog->passwordValid);
}

TEST_F(ShareControls, CopyPutsTheSavedPictureOnTheClipboard) {
    const struct { int size; int type; bool hidden; } rows[] = {{200, 3, true}, {400, 1, false}, {1000, 2, true}};
    wxRadioButton* buttons[] = {dialog->size200, dialog->size400, dialog->size800, dialog->size1000};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.size);
        for (wxRadioButton* b : buttons) {
            if (b->GetLabel() == wxString::Format("%d*%d", r.size, r.size)) ChooseSize(b);
        }
        ASSERT_EQ(dialog->saveSize, r.size);
        ChooseType(r.type);
        Toggle(dialog->hiddenBox, r.hidden);
        Click(dialog->copyButton);

        wxBitmapDataObject copied;
        {
            wxClipboardLocker clipboard;
            ASSERT_TRUE(!!clipboard);
            ASSERT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
            ASSERT_TRUE(wxTheClipboard->GetData(copied));
        }
        const wxImage picture = copied.GetBitmap().ConvertToImage();
        const std::string expected = Text("youSSID", "myNetSecret", r.type, r.hidden);
        const wxImage saved = tavlo::MakeSavedPicture(*tavlo::EncodeSymbol(expected), r.size);
        ASSERT_EQ(picture.GetSize(), saved.GetSize());
        EXPECT_EQ(0, std::memcmp(picture.GetData(), saved.GetData(), size_t(r.size) * r.size * 3)) << "pixels differ";
        EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(picture, 20)), expected);
        EXPECT_EQ(tavlo::test::ZbarBytes(tavlo::test::WithWhiteSurround(picture, 20)), expected);
    }
}

// What a card measures on a page: the code found by its dark pixels above the text.
struct Measured {
    wxRect code;           // bounding box of the dark pixels above the text
    bool quietZoneWhite = false;
    bool textInked = false;
};

wxRect DarkBox(const wxImage& page, const wxRect& within) {
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
    const unsigned char* rgb = page.GetData();
    for (int y = within.y; y <= within.GetBottom(); ++y) {
        for (int x = within.x; x <= within.GetRight(); ++x) {
            if (rgb[(size_t(y) * page.GetWidth() + x) * 3] < 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// The card printed onto a white bitmap at dpi, as a printer of that resolution gets it.
wxImage RenderCard(tavlo::CardPrintout& card, int dpi, wxSize paperMm) {
    const wxSize paper(int(std::lround(paperMm.x / 25.4 * dpi)), int(std::lround(paperMm.y / 25.4 * dpi)));
    wxBitmap page(paper, 24);
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    card.SetDC(&dc);
    card.SetPPIScreen(96, 96);
    card.SetPPIPrinter(dpi, dpi);
    card.SetPageSizePixels(paper.x, paper.y);
    card.SetPaperRectPixels(wxRect(paper));
    card.SetPageSizeMM(paperMm.x, paperMm.y);
    card.OnPreparePrinting();
    card.OnBeginPrinting();
    card.OnBeginDocument(1, 1);
    card.OnPrintPage(1);
    card.OnEndDocument();
    card.OnEndPrinting();
    card.SetDC(nullptr);
    dc.SelectObject(wxNullBitmap);
    return page.ConvertToImage();
}

TEST_F(ShareControls, PrintedCardHasAFiveCentimetreCodeOnWholeDots) {
    const char* ssid = "Caf\xC3\xA9;Net";
    const char* password = "pa,ss:word";
    const std::string text = Text(ssid, password, 3, true);
    const tavlo::ModuleMatrix symbol = *tavlo::EncodeSymbol(text);
    for (int dpi : {300, 600}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        tavlo::CardPrintout card(symbol, wxString::FromUTF8(ssid), wxString::FromUTF8(password));
        const wxImage page = RenderCard(card, dpi, wxSize(105, 148));  // A6
        const tavlo::CardLayout& layout = card.Layout();
        const wxRect above(0, 0, page.GetWidth(), layout.textTop);
        const wxRect code = DarkBox(page, above);
        const double edgeMm = tavlo::DotsToMm(code.width, dpi);
        std::printf("%d dpi: code %d x %d dots = %.2f mm, %d dots a module\n", dpi, code.width, code.height, edgeMm,
                    layout.moduleDots);
        EXPECT_NEAR(edgeMm, 50.0, 1.0);
        EXPECT_EQ(code, layout.symbol);
        // Every module is whole dots: each dot shows its module's colour, no grey anywhere.
        size_t wrong = 0;
        const unsigned char* rgb = page.GetData();
        for (int y = 0; y < code.height; ++y) {
            for (int x = 0; x < code.width; ++x) {
                const bool dark = symbol.IsDark(x / layout.moduleDots, y / layout.moduleDots);
                const unsigned char v = rgb[(size_t(code.y + y) * page.GetWidth() + code.x + x) * 3];
                wrong += v != (dark ? 0 : 255);
            }
        }
        EXPECT_EQ(wrong, 0u);
        // The quiet zone is white and four modules wide, and so is nothing else above the text.
        EXPECT_EQ(layout.quietZone.x, code.x - 4 * layout.moduleDots);
        EXPECT_EQ(DarkBox(page, wxRect(0, 0, page.GetWidth(), code.y)), wxRect());
        // Centred across the sheet within a dot.
        EXPECT_NEAR(code.x, page.GetWidth() - code.GetRight() - 1, 1);
        // Both lines inked below the code, within the sheet.
        const wxRect textBand = DarkBox(page, wxRect(0, layout.textTop, page.GetWidth(), page.GetHeight() - layout.textTop));
        EXPECT_GT(textBand.height, 0);
        EXPECT_GT(textBand.x, 0);
        EXPECT_LT(textBand.GetRight(), page.GetWidth() - 1);
        // The quiet zone as cut out of the page is all a scanner needs.
        const wxImage cut = page.GetSubImage(layout.quietZone);
        EXPECT_EQ(tavlo::test::ZxingBytes(cut), text);
        EXPECT_EQ(tavlo::test::ZbarBytes(cut), text);
    }
}

#ifdef __WXGTK__
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The printout through GTK's printing to a PDF file, as the print dialog's "Print to File" does,
// with the toolkit's printer device context on GTK's print context: GTK's export action writes the
// file itself, with no printer backend to be found first.
struct PdfJob {
    tavlo::CardPrintout* card;
    wxPrintData data;
    bool printed = false;
};

void BeginPdf(GtkPrintOperation* operation, GtkPrintContext*, gpointer) { gtk_print_operation_set_n_pages(operation, 1); }

void DrawPdfPage(GtkPrintOperation*, GtkPrintContext* context, gint, gpointer user) {
    PdfJob* job = static_cast<PdfJob*>(user);
    static_cast<wxGtkPrintNativeData*>(job->data.GetNativeData())->SetPrintContext(context);
    wxPrinterDC dc(job->data);
    if (!dc.IsOk()) return;
    job->card->SetDC(&dc);
    job->card->SetPPIScreen(96, 96);
    job->card->SetPPIPrinter(dc.GetResolution(), dc.GetResolution());
    int w = 0, h = 0;
    dc.GetSize(&w, &h);
    job->card->SetPageSizePixels(w, h);
    job->card->SetPaperRectPixels(wxRect(0, 0, w, h));
    dc.StartPage();
    job->printed = job->card->OnPrintPage(1);
    dc.EndPage();
    job->card->SetDC(nullptr);
}

bool PrintToPdf(tavlo::CardPrintout& card, const wxString& pdf, int dpi) {
    PdfJob job{&card, wxPrintData()};
    job.data.SetQuality(dpi);  // the device's dots per inch
    GtkPrintOperation* operation = gtk_print_operation_new();
    GtkPageSetup* setup = gtk_page_setup_new();
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size_and_default_margins(setup, a4);
    gtk_print_operation_set_default_page_setup(operation, setup);
    gtk_print_operation_set_export_filename(operation, pdf.utf8_str());
    g_signal_connect(operation, "begin-print", G_CALLBACK(BeginPdf), &job);
    g_signal_connect(operation, "draw-page", G_CALLBACK(DrawPdfPage), &job);
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, nullptr);
    g_object_unref(operation);
    g_object_unref(setup);
    gtk_paper_size_free(a4);
    return result == GTK_PRINT_OPERATION_RESULT_APPLY && job.printed;
}

TEST_F(ShareControls, CardPrintedToPdfThroughGtkMeasuresAndReads) {
    const char* ssid = "Caf\xC3\xA9;Net";
    const char* password = "pa,ss:word";
    Type(dialog->ssidField, wxString::FromUTF8(ssid));
    Type(dialog->passwordField, wxString::FromUTF8(password));
    ChooseType(3);
    Toggle(dialog->hiddenBox, true);
    const std::string text = Text(ssid, password, 3, true);

    const wxString folder = wxFileName::CreateTempFileName("tavlo-print-");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxMkdir(folder));
    const wxString pdf = folder + "/card.pdf";
    tavlo::CardPrintout card(*tavlo::EncodeSymbol(tavlo::EncoderBytes(dialog->CurrentNetworkText())),
                             dialog->ssidField->GetValue(), dialog->passwordField->GetValue());
    ASSERT_TRUE(PrintToPdf(card, pdf, 600));
    ASSERT_TRUE(wxFileExists(pdf));
    std::printf("%d dots a module on the printer's device\n", card.Layout().moduleDots);

    const int dpi = 600;
    const std::string base = std::string(folder.utf8_str()) + "/page";
    Shell("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + std::string(pdf.utf8_str()) + "' '" + base + "'");
    wxImage page;
    ASSERT_TRUE(page.LoadFile(wxString::FromUTF8(base + ".png"), wxBITMAP_TYPE_PNG));
    // A4 at 600 dpi.
    EXPECT_NEAR(page.GetWidth(), 4961, 2);
    // The code: the dark box of the page's top part, down to where the card says the text starts.
    // The device and the rendering both have 600 dots an inch: the text starts as far below the
    // code's top on the page as the card put it.
    const int top = DarkBox(page, wxRect(wxPoint(0, 0), page.GetSize())).y;
    const tavlo::CardLayout& layout = card.Layout();
    const wxRect code = DarkBox(page, wxRect(0, 0, page.GetWidth(), top + layout.textTop - layout.symbol.y));
    const double edgeMm = code.width * 25.4 / dpi;
    std::printf("PDF at %d dpi: code %d x %d px = %.2f x %.2f mm at %d,%d\n", dpi, code.width, code.height, edgeMm,
                code.height * 25.4 / dpi, code.x, code.y);
    EXPECT_NEAR(edgeMm, 50.0, 1.0);
    EXPECT_NEAR(code.height * 25.4 / dpi, 50.0, 1.0);
    const int quiet = 4 * layout.moduleDots;
    const wxRect zone(code.x - quiet, code.y - quiet, code.width + 2 * quiet, code.height + 2 * quiet);
    EXPECT_EQ(DarkBox(page, wxRect(zone.x, zone.y, zone.width, quiet - 1)), wxRect()) << "quiet zone above";
    EXPECT_EQ(DarkBox(page, wxRect(zone.x, zone.y, quiet - 1, zone.height)), wxRect()) << "quiet zone left";
    EXPECT_EQ(DarkBox(page, wxRect(code.GetRight() + 2, zone.y, quiet - 2, zone.height)), wxRect()) << "quiet zone right";
    EXPECT_EQ(DarkBox(page, wxRect(zone.x, code.GetBottom() + 2, zone.width, quiet - 2)), wxRect()) << "quiet zone below";
    const wxImage cut = page.GetSubImage(zone);
    EXPECT_EQ(tavlo::test::ZxingBytes(cut), text);
    EXPECT_EQ(tavlo::test::ZbarBytes(cut), text);

    const std::string words = Shell("pdftotext -enc UTF-8 '" + std::string(pdf.utf8_str()) + "' -");
    std::printf("pdftotext: %s\n", words.c_str());
    EXPECT_NE(words.find("网络名称：" + std::string(ssid)), std::string::npos);
    EXPECT_NE(words.find("密码：" + std::string(password)), std::string::npos);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}
#endif

}  // namespace
